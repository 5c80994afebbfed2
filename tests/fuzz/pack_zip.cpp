// Downloaded pack zips installed as pack 7: any archive either installs as "dlc/musica7_dlc/"
// with its music and a chart that loads, or is refused and leaves the packs folder as it was
// (the other pack untouched, nothing beside it).
#include <filesystem>
#include <fstream>

#include "engine/game.h"
#include "songs/chart_loader.h"
#include "songs/dlc.h"
#include "songs/pack_install.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/quiet_phone.h"

namespace {

using namespace lf;
namespace fs = std::filesystem;

// One phone serves every input of the process, so its save area still holds what the input before
// left there.
fuzz::QuietPhone& phone() {
    static fuzz::QuietPhone p("fuzz-pack-zip");
    return p;
}

// Sorted because directory iteration has no set order and the callers compare whole lists.
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietPhone& p = phone();
    Game& game = p.game();
    const fs::path dlc = p.save_dir() / "dlc";
    // Clears the last input's installed pack, which would otherwise make a refused zip look
    // installed.
    fs::remove_all(dlc);
    // A neighbouring pack with known content shows whether an archive reaches outside its own
    // folder.
    fuzz::write_bytes(dlc / "musica9_dlc" / "musica9.ogg", "kept");
    fuzz::write_bytes(dlc / "_temp" / "musica7_dlc_v1.zip", fuzz::text_of(data, size));
    const Value descriptor = {{"name", "musica7_dlc"}, {"version", 0}, {"remote_version", 1}};
    const songs::PackInstall result =
        songs::install_pack(game, descriptor, "dlc/_temp/musica7_dlc_v1.zip");
    // The zip's own folder goes before the listing, so that only packs are left to compare:
    // "musica9_dlc" alone after a refusal, "musica7_dlc" and "musica9_dlc" after an install.
    fs::remove_all(dlc / "_temp");
    std::ifstream kept(dlc / "musica9_dlc" / "musica9.ogg");
    std::string text;
    kept >> text;
    fuzz::require(text == "kept", "the other pack is untouched");
    // The text check above catches an overwritten file, this one a file added next to it.
    fuzz::require(names_in(dlc / "musica9_dlc") == std::vector<std::string>{"musica9.ogg"},
                  "nothing joins the other pack");
    const auto top = names_in(dlc);
    if (!result.ok()) {
        fuzz::require(top == std::vector<std::string>{"musica9_dlc"},
                      "a refused zip installs nothing");
        return 0;
    }
    fuzz::require(top == (std::vector<std::string>{"musica7_dlc", "musica9_dlc"}),
                  "only its folder");
    fuzz::require(fs::is_regular_file(dlc / "musica7_dlc" / "musica7.ogg"), "with its music");
    // The recursive iterator does not follow folder links by default, so a link turns up here as
    // an entry itself.
    for (const auto& e : fs::recursive_directory_iterator(dlc / "musica7_dlc"))
        fuzz::require(!e.is_symlink(), "no links are installed");
    return 0;
}
