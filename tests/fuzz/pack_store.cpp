// The song-pack store and the pack index as files: any content opens the store (a file it
// cannot use starts it empty), its installed descriptors are its own, and the index decodes
// or is refused.
#include "engine/game.h"
#include "songs/dlc.h"
#include "songs/json_file.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/quiet_phone.h"

namespace {

using namespace lf;

constexpr const char* kIndexFile = "dlc/dlc.json";

fuzz::QuietPhone& phone() {
    static fuzz::QuietPhone p("fuzz-pack-store");
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietPhone& p = phone();
    Game& game = p.game();
    const std::string_view input = fuzz::text_of(data, size);
    p.write_saved_map(songs::kDlcLocalFile, input);
    fuzz::write_bytes(p.save_dir() / kIndexFile, input);

    songs::dlc_system_init(game, "http://127.0.0.1:8787/dlc/cdz2/");
    const Value& store = songs::dlc_state(game)._dlc_json;
    fuzz::require(store.is_object() && store.contains("dlc"), "the store opens");
    const Value descriptors = songs::dlc_get_descriptors(game);
    fuzz::require(descriptors.is_null() || descriptors.is_array(), "descriptors are a list");
    for (const Value& descriptor : descriptors)
        fuzz::require(songs::dlc_is_installed(descriptor), "only installed packs are listed");

    songs::openJson(game, kIndexFile);
    return 0;
}
