/*
 * Answers games-service requests from local options and files. The request methods return no
 * result: each outcome goes through reply onto a timeline, which update must drive for events to
 * come out. signed_in_ gates player info, saved games and the picture; it starts from the options,
 * and sign_in can set it but nothing clears it.
 */
#include "platform/services/games_service.h"

#include <algorithm>
#include <cstdint>

#include "platform/services/reply_types.h"
#include "platform/services/save_files.h"

namespace lf {

namespace {

// A 32 x 32 one-colour BMP, enough for the game to load and draw as the player's picture.
std::string picture_bmp() {
    // The file is 32 * 32 * 4 + 54 = 4150 bytes: a 14-byte file header, a 40-byte info header and
    // the pixels.
    const uint32_t side = 32, pixel_bytes = side * side * 4, header = 54;
    std::string bmp(header + pixel_bytes, '\0');
    auto put32 = [&](size_t at, uint32_t v) {
        // BMP numbers are little-endian; shifting the bytes out gives that order on any host.
        for (int i = 0; i < 4; ++i)
            bmp[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, header + pixel_bytes);
    put32(10, header);
    put32(14, 40);
    put32(18, side);
    put32(22, side);
    // The fields at 26 (planes) and 28 (bits per pixel) are two bytes wide; setting the low byte
    // is enough because the buffer starts as zeros.
    bmp[26] = 1;
    bmp[28] = 32;
    put32(34, pixel_bytes);
    // Stored low byte first, the value lands as D5 7B 3A FF, that is blue, green, red and a fourth
    // byte. Rows of four-byte pixels need no padding.
    for (uint32_t i = 0; i < side * side; ++i)
        put32(header + 4 * i, 0xFF3A7BD5);
    return bmp;
}

}  // namespace

// A disabled service ignores the signed_in option, so signed_in_ being true implies available().
// options_ is declared before signed_in_ and is therefore already filled when read here.
GamesService::GamesService(AsyncQueue& queue, GamesServiceOptions options, LogHook log)
    : replies_(queue),
      options_(std::move(options)),
      log_(std::move(log)),
      signed_in_(options_.enabled && options_.signed_in) {}

void GamesService::reply(const char* type, bool success, Value extra) {
    // Written after the caller's members, so type and success win over members of the same name in
    // extra.
    extra["type"] = type;
    extra["success"] = success;
    replies_.after(options_.reply_seconds, AsyncKind::Social, std::move(extra));
}

Value GamesService::owner() const {
    return Value{{"displayName", options_.player_name},
                 {"iconImageUri", kPictureUri},
                 {"playerId", options_.player_id}};
}

std::filesystem::path GamesService::saves_dir() const {
    return options_.save_dir / "games_service";
}

void GamesService::check_availability() {
    reply(reply::kGamesAvailable, true, Value{{"available", available()}});
}

void GamesService::is_authenticated() {
    // Success here means the service is there: enabled but signed out answers success true with
    // isAuthenticated false.
    reply(reply::kGamesAuthenticated, available(), Value{{"isAuthenticated", signed_in_}});
}

void GamesService::sign_in() {
    // A refused sign-in leaves signed_in_ as it was, so a player who is already signed in stays
    // so.
    if (available() && options_.sign_in_ok) signed_in_ = true;
    reply(reply::kGamesSignIn, available(), Value{{"isAuthenticated", signed_in_}});
}

void GamesService::player_info() {
    if (!signed_in_) {
        reply(reply::kGamesPlayer, false);
        return;
    }
    Value info = owner();
    info["playerId"] = options_.player_id;
    reply(reply::kGamesPlayer, true, std::move(info));
}

// On false the failure reply has already been sent, so the caller must return without replying
// again.
bool GamesService::ready_for_saves(const char* type) {
    if (signed_in_) return true;
    reply(type, false, Value{{"error", available() ? "not signed in" : "unavailable"}});
    return false;
}

void GamesService::saved_games_list(bool /*force_reload: the files are always read anew*/) {
    if (!ready_for_saves(reply::kGamesSavedList)) return;
    Value list = Value::array();
    std::error_code ec;
    // If the folder does not exist yet, ec ends the loop at once and the answer is a successful,
    // empty list.
    for (auto it = std::filesystem::directory_iterator(saves_dir(), ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        auto text = read_text_file(it->path());
        Value doc = text ? Value::parse(*text, nullptr, false) : Value();
        // Unreadable, broken or nameless files are skipped, so one bad file does not fail the
        // whole list.
        if (!doc.is_object() || !doc.contains("uniqueName")) continue;
        list.push_back(Value{{"uniqueName", doc["uniqueName"]},
                             {"description", doc.value("description", "")},
                             {"owner", doc.value("owner", owner())}});
    }
    // Directory order is unspecified; sorting by name gives the same list for the same files.
    std::sort(list.begin(), list.end(),
              [](const Value& a, const Value& b) { return a["uniqueName"] < b["uniqueName"]; });
    reply(reply::kGamesSavedList, true, Value{{"snapshots", std::move(list)}});
}

void GamesService::saved_game_open(const std::string& name) {
    if (!ready_for_saves(reply::kGamesSavedOpen)) return;
    // The name becomes part of a path, so it is checked before a file is touched. A rejected name
    // gets the same error as a missing game.
    auto text =
        is_safe_file_name(name) ? read_text_file(saves_dir() / (name + ".json")) : std::nullopt;
    Value doc = text ? Value::parse(*text, nullptr, false) : Value();
    if (!doc.is_object() || !doc.contains("data")) {
        reply(reply::kGamesSavedOpen, false, Value{{"error", "no such saved game"}});
        return;
    }
    // The metadata carries the requested name, not the uniqueName stored in the file.
    Value meta{{"uniqueName", name},
               {"description", doc.value("description", "")},
               {"owner", doc.value("owner", owner())}};
    reply(reply::kGamesSavedOpen, true,
          Value{{"data", doc.value("data", "")}, {"snapshotMetadata", std::move(meta)}});
}

void GamesService::saved_game_commit(const std::string& name, const std::string& description,
                                     const std::string& data) {
    if (!ready_for_saves(reply::kGamesSavedCommit)) return;
    // The limit counts the bytes of data alone: 3145728 pass, one more is refused before anything
    // is written.
    bool ok = is_safe_file_name(name) && data.size() <= kMaxSavedGameBytes;
    if (ok) {
        Value doc{
            {"uniqueName", name}, {"description", description}, {"owner", owner()}, {"data", data}};
        auto text = doc.dump(-1, ' ', false, Value::error_handler_t::replace);
        ok = write_text_file(saves_dir() / (name + ".json"), text);
    }
    if (!ok) log_to(log_, LogLevel::Warning, "games service: commit refused or not written");
    reply(reply::kGamesSavedCommit, ok);
}

void GamesService::picture_path(const std::string& uri) {
    if (!signed_in_ || uri != kPictureUri) {
        reply(reply::kGamesPicturePath, false);
        return;
    }
    // The picture shares the folder with the saved games; its .bmp extension keeps it out of
    // saved_games_list, which reads only .json.
    auto file = saves_dir() / "player_picture.bmp";
    bool ok = write_text_file(file, picture_bmp());
    reply(reply::kGamesPicturePath, ok, Value{{"path", ok ? file.string() : ""}});
}

}  // namespace lf
