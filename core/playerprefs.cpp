#include "core/playerprefs.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "core/controllers.h"
#include "core/print.h"
#include "engine/game.h"
#include "platform/files/secured_map.h"
#include "platform/root/platform.h"

namespace lf::core {

namespace fs = std::filesystem;

namespace {

PlayerprefsState& state(Game& game) {
    return game.state<PlayerprefsState>();
}

std::string store_key(Game& game) {
    return game.platform().settings().get_text("store_secret_key", "");
}

std::optional<fs::path> store_path(Game& game) {
    return game.platform().files().path_for_write(state(game)._playerprefs_filename);
}

// An error about the file, naming it as the save area knows it: the full path says where the
// player's home is, and error lines are posted to the webhook.
std::string about_file(Game& game, const fs::path& path, const std::string& error) {
    const std::string full = path.string();
    if (error.compare(0, full.size(), full) != 0) return error;
    return state(game)._playerprefs_filename + error.substr(full.size());
}

// A file we cannot trust is kept aside for a look later, and the store starts empty.
void set_aside(Game& game, const fs::path& path, const std::string& error) {
    const std::string why = about_file(game, path, error);
    fs::path bad = path;
    bad += ".bad";
    std::error_code ec;
    fs::rename(path, bad, ec);
    print(game, 3,
          "playerprefs: " + why + "; kept as " + bad.filename().string() +
              (ec ? " (could not be moved: " + ec.message() + ")" : "") + ", starting empty");
}

Value load_map(Game& game) {
    auto path = store_path(game);
    std::error_code ec;
    if (!path || !fs::exists(*path, ec)) return Value::object();
    SecuredMapLoad loaded = load_secured_map(*path, store_key(game));
    if (loaded.map) return std::move(*loaded.map);
    set_aside(game, *path, loaded.error);
    return Value::object();
}

// The map, reloaded from the file when it was lost.
Value& map(Game& game) {
    playerprefs_get_instance(game);
    PlayerprefsState& s = state(game);
    if (!s._playerprefs_map) {
        print(game, 3, "playerprefs: the map was missing; reloading it from the file");
        s._playerprefs_map = load_map(game);
    }
    return *s._playerprefs_map;
}

// `report`: a failure is logged; not at exit, when the log's listeners may be gone.
void write_map(Game& game, const Value& m, bool report = true) {
    PlayerprefsState& s = state(game);
    if (!s._playerprefs_changes) return;
    auto path = store_path(game);
    std::string error;
    bool saved = false;
    try {
        saved = !path || save_secured_map(*path, m, store_key(game), &error);
    } catch (const std::exception& e) {  // a text the encoder refuses: runs outside any handler
        error = e.what();
    }
    if (!saved) {
        // Kept marked, so the next set tries the whole map again.
        if (report) print(game, 3, "playerprefs: not saved: " + about_file(game, *path, error));
        return;
    }
    s._playerprefs_changes = false;
}

// The sets since the last write; not through map(), which could make a controller at exit.
void flush(Game& game, bool report) {
    PlayerprefsState& s = state(game);
    if (!s.write_due || !s._playerprefs_map) return;
    s.write_due = false;
    write_map(game, *s._playerprefs_map, report);
}

}  // namespace

obj_playerprefs::~obj_playerprefs() {
    flush(game(), false);  // the game is ending
}

void obj_playerprefs::on_create() {
    if (singleton()) return;
    playerprefs_system_init(game());
}

void obj_playerprefs::on_destroy() {
    playerprefs_flush(game());
    print(game(), 3, "Objeto playerprefs eliminado.");
}

void obj_playerprefs::on_end_step() {
    if (game().input().suspended()) playerprefs_flush(game());
}

void obj_playerprefs::on_room_end() {
    playerprefs_flush(game());
}

Ref<obj_playerprefs> playerprefs_get_instance(Game& game) {
    World& w = game.world();
    if (auto found = held_controller<obj_playerprefs>(game)) return found;
    return w.create<obj_playerprefs>(0, 0);
}

Value playerprefs_get(Game& game, const std::string& key, const Value& def) {
    const Value& m = map(game);
    auto it = m.find(key);
    return it == m.end() ? def : *it;
}

bool playerprefs_has(Game& game, const std::string& key) {
    return map(game).contains(key);
}

void playerprefs_set(Game& game, const std::string& key, const Value& value) {
    Value& m = map(game);
    PlayerprefsState& s = state(game);
    s._playerprefs_changes = true;
    m[key] = value;
    s.write_due = true;
}

void playerprefs_delete(Game& game, const std::string& key) {
    Value& m = map(game);
    state(game)._playerprefs_changes = true;
    m.erase(key);
}

void playerprefs_delete_all(Game& game) {
    Value& m = map(game);
    state(game)._playerprefs_changes = true;
    m = Value::object();
}

void playerprefs_save(Game& game) {
    write_map(game, map(game));
}

void playerprefs_flush(Game& game) {
    flush(game, true);
}

void playerprefs_system_init(Game& game) {
    flush(game, true);  // sets not yet written go first: a reload must not lose them
    PlayerprefsState& s = state(game);
    s._playerprefs_filename = kPlayerprefsFile;
    s._playerprefs_changes = false;
    s.write_due = false;
    s._playerprefs_map = load_map(game);
    if (!s.writes_hooked) {
        s.writes_hooked = true;
        game.add_frame_hook([&game] { playerprefs_flush(game); });
    }
}

}  // namespace lf::core
