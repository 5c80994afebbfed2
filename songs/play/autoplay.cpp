/*
 * Plays player 1's lanes by sending key presses and releases to the game's input from a frame
 * hook. set_autoplay sets a flag and adds the hook on its first call; the hook then plays or
 * releases each lane. A key that is down is remembered in AutoplayState, so the key released is
 * the one that was pressed even if the button's key2 has changed since.
 */
#include "songs/play/autoplay.h"

#include <array>

#include "engine/game.h"
#include "engine/scenario/script.h"
#include "songs/chart.h"
#include "songs/play/lane_button.h"
#include "songs/play/long_note.h"
#include "songs/play/note.h"

namespace lf::songs {

namespace {

struct AutoplayState {
    bool on = false;
    bool hooked = false;
    // Lanes count from 1, so slot 0 stays unused.
    std::array<int, kLaneCount + 1> down{};  // the key each lane holds down, or 0
};

void release(Game& game, AutoplayState& s, int lane) {
    if (!s.down[lane]) return;
    game.input().key_up(s.down[lane]);
    s.down[lane] = 0;
}

// A note of this button that the coming step sees closest to the hit point.
bool note_due(Game& game, const obj_parentboton& button) {
    bool due = false;
    game.world().with<obj_nota>([&](obj_nota& n) {
        if (n.boton.id() != button.id() || n.acerto || n.alreves != kPlayer1) return;
        // Half a step of lead picks the nearest frame: with velocidad_y 8 and the point at 500, a
        // note is due from y 496.
        if (n.y + n.velocidad_y / 2 >= button.punto_sincronizacion_y) due = true;
    });
    return due;
}

void play_lane(Game& game, AutoplayState& s, int lane) {
    auto button = lane_button(game, lane, false);
    if (!button || !button->listo || !button->key2) {
        release(game, s, lane);
        return;
    }
    // A held key is dealt with before any new press. Without a tail in the held state it goes up
    // on the next frame, so one lane never releases and presses in the same call.
    if (s.down[lane]) {
        const obj_dura* tail = button->dura.get();
        if (!tail || tail->estado != kTailHeld) release(game, s, lane);
        return;
    }
    if (button->presionado == 0 && note_due(game, *button)) {
        s.down[lane] = button->key2;
        game.input().key_down(button->key2);
    }
}

void each_frame(Game& game) {
    AutoplayState& s = game.state<AutoplayState>();
    for (int lane = 1; lane <= kLaneCount; ++lane) {
        // The hook stays after autoplay is turned off, and this branch then lifts keys still down.
        if (s.on)
            play_lane(game, s, lane);
        else
            release(game, s, lane);
    }
}

}  // namespace

void set_autoplay(Game& game, bool on) {
    AutoplayState& s = game.state<AutoplayState>();
    s.on = on;
    // A second hook would run each lane twice per frame.
    if (s.hooked) return;
    s.hooked = true;
    game.add_frame_hook([&game] { each_frame(game); });
}

bool autoplay_on(Game& game) {
    return game.state<AutoplayState>().on;
}

void add_play_commands(ScriptRunner& runner, Game& game) {
    runner.add_command("autoplay",
                       [&game](const std::vector<std::string>& args) -> std::optional<std::string> {
                           if (args.size() != 1 || (args[0] != "on" && args[0] != "off"))
                               return "autoplay on|off";
                           set_autoplay(game, args[0] == "on");
                           return std::nullopt;
                       });
}

}  // namespace lf::songs
