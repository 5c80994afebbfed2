/*
 * Drives quick duels through the songs one after another. In the online room an alarm presses the
 * quick-duel button; in the play room another ends the song through a hook. Leaving the play room
 * only sets recien_jugado, and the next online room start turns that into a step of cur_song. The
 * duel code reads the current song through bot_duel_song.
 */
#include "core/testing_duel.h"

#include <string>

#include "core/core_globals.h"
#include "core/czoapi_transport.h"
#include "core/print.h"
#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::core {

namespace {

constexpr int kPressAlarm = 0, kEndAlarm = 1, kLaneAlarm = 2;
constexpr int kPressEvent = 10;

void press_every(World& w, const std::string& name) {
    // get() is checked for each reference because a press can remove instances that come later in
    // the loop.
    for (const Ref<Instance>& r : w.every<Instance>())
        if (Instance* inst = r.get(); inst && inst->object_name() == name)
            inst->event_user(kPressEvent);
}

}  // namespace

BotDuelHooks& bot_duel_hooks(Game& game) {
    return game.state<BotDuelHooks>();
}

void obj_botduelo_pruebas::on_create() {
    if (singleton()) return;
    print(game(), 1, "objeto creado");
    alarm[kPressAlarm] = kDuelPressFrames;
}

void obj_botduelo_pruebas::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    // The && stops at the first field the visitor refuses, so recien_jugado is then not visited.
    v.visit("cur_song", cur_song) && v.visit("recien_jugado", recien_jugado);
}

void obj_botduelo_pruebas::on_room_start() {
    image_alpha = 1;
    const std::string room = world().room_name();
    if (room == "room_cancion") {
        alarm[kEndAlarm] = kDuelEndFrames;
        alarm[kLaneAlarm] = kDuelLaneFrames;
        return;
    }
    if (room != "room_online") return;
    // Advancing here and not at the song's end keeps cur_song steady through the rooms in between,
    // and clearing the flag makes one played song count once.
    if (recien_jugado) {
        recien_jugado = false;
        ++cur_song;
    }
    if (cur_song > czoapi_globals(game()).cantidad_canciones) {
        print(game(), 1, "Fin de pruebas en canciones");
        destroy();
        return;
    }
    alarm[kPressAlarm] = kDuelPressFrames;
}

// Leaving a song counts it as played, whichever way it ended, so the next duel moves on.
void obj_botduelo_pruebas::on_room_end() {
    if (world().room_name() == "room_cancion") recien_jugado = true;
}

void obj_botduelo_pruebas::on_step() {
    const InputState& in = game().input();
    if (in.key_held('t')) print(game(), 1, "key down t");
    if (in.key_pressed('t')) print(game(), 1, "key press t");
    if (in.key_released('t')) print(game(), 1, "key up t");
}

void obj_botduelo_pruebas::on_alarm(int index) {
    Game& g = game();
    // Matches by object name, so in a room without that button the alarm has no effect.
    if (index == kPressAlarm) press_every(world(), "obj_aleatorio");
    if (index == kEndAlarm)
        if (auto& end = bot_duel_hooks(g).end_song) end(g);
    // The lane buttons take T only on a computer build, so on a phone the press is only told.
    if (index == kLaneAlarm) print(g, 1, "apretado boton");
}

void make_bot_duel_driver(Game& game) {
    Settings& s = game.platform().settings();
    if (!s.get_bool("testing", false) || !s.get_bool("testing_bot_duel", false)) return;
    // Checked up front so that a second call leaves the running driver and its song count alone.
    if (game.world().exists<obj_botduelo_pruebas>()) return;
    game.world().create<obj_botduelo_pruebas>(0, 0);
}

// Song 0 is a valid answer, so callers must test whether a value is present, not whether it is
// nonzero.
std::optional<int> bot_duel_song(Game& game) {
    auto driver = game.world().first<obj_botduelo_pruebas>();
    if (!driver) return std::nullopt;
    return driver->cur_song;
}

}  // namespace lf::core
