#include "app/game_setup.h"

#include "compete/reference_scores.h"
#include "core/core_globals.h"
#include "core/intro_room.h"
#include "core/playerprefs.h"
#include "engine/game.h"
#include "social/account.h"
#include "songs/song_globals.h"

namespace lf {

namespace {

// Rooms whose screens come with later work; start-up already leads into them.
void add_plain_room(Game& game, const char* name) {
    if (game.rooms().exists(name)) return;
    RoomDef room;
    room.name = name;
    game.rooms().add(room);
}

void register_rooms(Game& game) {
    if (!game.rooms().exists(kFirstRoom)) game.rooms().add(core::intro_room());
    add_plain_room(game, "room_inicio");
    add_plain_room(game, "room_tutorial");
}

void register_hooks(Game& game) {
    social::register_startup_hooks(game);
    songs::register_startup_hooks(game);
    compete::register_startup_hooks(game);
}

}  // namespace

void setup_game(Game& game) {
    core::setup_core(game);
    register_hooks(game);
    register_rooms(game);
    game.start(kFirstRoom);
}

void add_game_commands(ScriptRunner& runner, Game& game) {
    runner.add_query("store", [&game](const std::string& key) -> std::optional<Value> {
        if (!core::playerprefs_has(game, key)) return std::nullopt;
        return core::playerprefs_get(game, key);
    });
    runner.add_query("global", [&game](const std::string& name) -> std::optional<Value> {
        if (auto v = core::global_value(game, name)) return v;
        return songs::global_value(game, name);
    });
}

}  // namespace lf
