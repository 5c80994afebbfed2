#pragma once
// Games-service stand-in: unavailable unless enabled. When enabled it signs the player in,
// answers whether the player is authenticated, gives player info, keeps saved games as files
// in the save area (games_service/<name>.json) and turns the player's picture URI into a file
// path. Every call is answered with an AsyncKind::Social event {type, success, ...}; while
// disabled, or for a saved game before sign-in, the answer is a failure.
#include <filesystem>
#include <string>

#include "platform/log.h"
#include "platform/services/reply_timeline.h"

namespace lf {

struct GamesServiceOptions {
    std::filesystem::path save_dir;
    bool enabled = false;
    bool signed_in = false;  // already signed in at start (an earlier run's sign-in)
    bool sign_in_ok = true;  // a sign-in succeeds
    std::string player_name = "Player";
    std::string player_id = "local-player";  // the account's stable id
    double reply_seconds = 0.1;
};

inline constexpr size_t kMaxSavedGameBytes = 3 * 1024 * 1024;

class GamesService {
  public:
    GamesService(AsyncQueue& queue, GamesServiceOptions options, LogHook log);

    bool available() const { return options_.enabled; }
    bool signed_in() const { return signed_in_; }
    // The picture URI named in player info and saved-game owners.
    static constexpr const char* kPictureUri = "games-service://player/picture";

    // {available}: answered with success whether or not the service is there.
    void check_availability();
    void is_authenticated();
    void sign_in();
    void player_info();
    // {snapshots: [{uniqueName, description, owner: {displayName, iconImageUri}}]}
    void saved_games_list(bool force_reload);
    // {data (text), snapshotMetadata: {uniqueName, description, owner}}
    void saved_game_open(const std::string& name);
    void saved_game_commit(const std::string& name, const std::string& description,
                           const std::string& data);
    // {path}: a picture file in the save area.
    void picture_path(const std::string& uri);

    void update(double now) { replies_.update(now); }

  private:
    void reply(const char* type, bool success, Value extra = Value::object());
    bool ready_for_saves(const char* type);
    Value owner() const;
    std::filesystem::path saves_dir() const;

    ReplyTimeline replies_;
    GamesServiceOptions options_;
    LogHook log_;
    bool signed_in_ = false;
};

}  // namespace lf
