/*
 * Turns a downloaded zip into an installed pack by unpacking it to a temporary folder, inspecting
 * it there and renaming it into the packs folder. The stages after unpacking report through a text
 * that is empty on success, and install_pack runs each one only while that text is still empty.
 * The installed copy is therefore not touched until the new one has passed its checks.
 * restore_set_aside_packs covers a stop between the two renames: it relies on the aside folder
 * holding the older copy under the pack's own name.
 */
#include "songs/pack_install.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "core/print.h"
#include "engine/game.h"
#include "platform/files/ini_file.h"
#include "platform/files/zip_extract.h"
#include "platform/root/platform.h"
#include "songs/chart_loader.h"

namespace lf::songs {

namespace fs = std::filesystem;

namespace {

// These are relative to the save root, and sharing that root is what lets folders change place by
// a rename, which does not work across file systems.
constexpr const char* kPacksFolder = "dlc";
constexpr const char* kUnpackFolder = "dlc/_temp/unpacked";
constexpr const char* kAsideFolder = "dlc/_temp/previous";
constexpr const char* kDifficulties[] = {"easy", "normal", "hard"};

// The digits of a pack name ("musica12_dlc" gives 12), for a name that passed valid_pack_name.
std::optional<int> song_of(const std::string& name) {
    // "musica" takes 6 characters and "_dlc" takes 4, so a 12-character "musica12_dlc" yields 2
    // characters from position 6. A name shorter than 10 would wrap the unsigned length, hence the
    // need to validate the name first.
    const std::string digits = name.substr(6, name.size() - 10);
    // Nine digits fit a 32-bit int; a longer run could make std::stoi throw.
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    return std::stoi(digits);
}

void reached(Game& game, std::string_view step) {
    if (auto& hook = game.state<PackInstallSteps>().reached) hook(step);
}

fs::path save_path(Game& game, const std::string& relative) {
    return game.platform().files().save_root() / relative;
}

// What is wrong with the unpacked folder's top level: only the pack's own folder may be there.
std::string foreign_entry(const fs::path& unpacked, const std::string& name) {
    // A folder that cannot be opened gives an empty loop and sets ec, so the error is looked at
    // after the loop.
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(unpacked, ec)) {
        const std::string entry = item.path().filename().string();
        if (entry != name || !item.is_directory())
            return "entry \"" + entry + "\" is outside \"" + name + "/\"";
    }
    if (ec) return "the unpacked files cannot be listed";
    // An archive that unpacked to nothing passes the loop and is refused here.
    if (!fs::is_directory(unpacked / name)) return "no folder \"" + name + "/\"";
    return "";
}

// Only the signature that opens an Ogg stream is compared, nothing is decoded. A missing file or
// one under 4 bytes leaves the stream failed and gives false.
bool ogg_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    return in && std::string_view(magic, 4) == "OggS";
}

// The music and a chart that loads, or why the pack cannot be played.
std::string playable(const fs::path& folder, int song) {
    const std::string music = "musica" + std::to_string(song) + ".ogg";
    if (!ogg_file(folder / music)) return "no music \"" + music + "\"";
    // One chart that loads is enough, even beside broken ones. When none loads, the text names the
    // last chart that was found and refused, or stays "no chart" when no file opened.
    std::string refusal = "no chart";
    for (const char* difficulty : kDifficulties) {
        std::ifstream in(folder / chart_file_name(song, difficulty), std::ios::binary);
        if (!in) continue;
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        const ChartParse parsed = parse_chart(IniFile::parse(text));
        if (parsed.chart) return "";
        refusal = chart_file_name(song, difficulty) + ": " + parsed.refusal;
    }
    return refusal;
}

// Moves the checked folder into place; an older copy waits in the aside folder meanwhile.
std::string move_into_place(Game& game, const fs::path& checked, const std::string& name) {
    const fs::path target = save_path(game, std::string(kPacksFolder) + "/" + name);
    const fs::path aside = save_path(game, std::string(kAsideFolder) + "/" + name);
    std::error_code ec;
    // symlink_status looks at the entry itself, so a link whose target is gone still counts as an
    // old copy and is moved out of the way.
    const bool had_old = fs::exists(fs::symlink_status(target, ec));
    if (had_old) {
        fs::create_directories(aside.parent_path(), ec);
        // A leftover aside copy of this pack has to go first, because a folder cannot be renamed
        // onto one that has contents.
        fs::remove_all(aside, ec);
        fs::rename(target, aside, ec);
        if (ec) return "the installed copy cannot be set aside: " + ec.message();
    }
    reached(game, "set aside");
    fs::rename(checked, target, ec);
    if (ec) {
        // The message is built before the old copy goes back, since that second rename overwrites
        // ec.
        const std::string error = "the pack cannot be moved into place: " + ec.message();
        if (had_old) fs::rename(aside, target, ec);
        return error;
    }
    reached(game, "moved");
    // The old copy is deleted only once the new one stands in its place; until then it is the only
    // way back.
    if (had_old) fs::remove_all(aside, ec);
    return "";
}

}  // namespace

PackInstall install_pack(Game& game, const Value& descriptor, const std::string& zip_file) {
    const std::string name =
        descriptor.is_object() ? descriptor.value("name", std::string()) : std::string();
    const auto song = valid_pack_name(name) ? song_of(name) : std::nullopt;
    if (!song) return {0, "the pack name is not a pack name"};
    const fs::path unpacked = save_path(game, kUnpackFolder);
    std::error_code ec;
    // Files left from an earlier unpacking would otherwise be taken for entries of this pack.
    fs::remove_all(unpacked, ec);
    const ZipResult zip =
        extract_zip(save_path(game, zip_file), unpacked,
                    {.max_entries = kPackMaxEntries, .max_total_bytes = kPackMaxBytes});
    if (!zip.ok()) return {0, name + ": " + zip.error};
    reached(game, "unpacked");
    std::string problem = foreign_entry(unpacked, name);
    if (problem.empty()) problem = playable(unpacked / name, *song);
    if (problem.empty()) problem = move_into_place(game, unpacked / name, name);
    if (!problem.empty()) return {0, name + ": " + problem};
    return {zip.files, ""};
}

void restore_set_aside_packs(Game& game) {
    const fs::path aside = save_path(game, kAsideFolder);
    std::error_code ec;
    if (!fs::is_directory(aside, ec)) return;
    for (const auto& item : fs::directory_iterator(aside, ec)) {
        const std::string name = item.path().filename().string();
        const fs::path target = save_path(game, std::string(kPacksFolder) + "/" + name);
        // An existing target means the new copy had already arrived, so the aside copy is left
        // alone; the next install of that pack removes it.
        if (!valid_pack_name(name) || fs::exists(fs::symlink_status(target, ec))) continue;
        std::error_code moved;
        fs::rename(item.path(), target, moved);
        // A std::error_code is true on failure, so `moved` being true selects level 2 and the
        // "could not" text.
        core::print(game, moved ? 2 : 1,
                    "dlc: " + name +
                        (moved ? " could not be put back after an unfinished install"
                               : " put back after an unfinished install"));
    }
}

}  // namespace lf::songs
