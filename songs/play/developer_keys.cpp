// Developer keys of the play driver; they act only with a hardware keyboard attached.
#include <random>

#include "core/core_globals.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "songs/play/chart_adjusting.h"
#include "songs/play/pause.h"
#include "songs/play/play_display.h"
#include "songs/play/play_driver.h"
#include "songs/play/play_request.h"

namespace lf::songs {

namespace {

constexpr double kDivisorStep = 0.2;
constexpr double kLeadStep = 0.02;

// Removes the layer's glow if it has one, else gives it a random one. Rooms without the layer are
// left alone.
void toggle_glow(Game& game) {
    World& w = game.world();
    const int index = w.layer_index("LineaSincronizacion");
    if (index < 0) return;
    auto& glow = w.layers()[index].effects.glow;
    if (glow) {
        glow.reset();
        return;
    }
    std::uniform_real_distribution<double> radius(0, 1024), unit(0, 1);
    // Braces evaluate their values from left to right, so the radius is drawn from the generator
    // before the second value.
    glow = Glow{radius(game.rng().engine()), unit(game.rng().engine())};
}

}  // namespace

void obj_creanotas::developer_keys() {
    Game& g = game();
    if (!g.platform().device().hardware_keyboard_attached()) return;
    const InputState& in = g.input();
    if (in.key_pressed('m')) end_as_played();
    if (in.key_pressed('p')) g.platform().audio().set_master_gain(0);
    if (in.key_pressed(key::KpMinus)) divisorTiempoNotas -= kDivisorStep;
    if (in.key_pressed(key::KpPlus)) divisorTiempoNotas += kDivisorStep;
    if (in.key_pressed('g')) toggle_glow(g);
    // A frame with wheel_up at 1 and wheel_down at 0 takes 1.6 to 1.62. The wheel is left out
    // while the global editando is set.
    if (!core::globals(g).editando) velocidad += kLeadStep * (in.wheel_up() - in.wheel_down());
    if (core::globals(g).testing) editor_keys();
}

// endCancion makes on_step return before the clock and the spawning in this same frame; what
// follows is left to the end alarm.
void obj_creanotas::end_as_played() {
    world().with<obj_tiemporestante>([](obj_tiemporestante& t) { t.fin = true; });
    endCancion = true;
    alarm[kEndAlarm] = kEndDelayFrames;
}

// R writes what was recorded; E stops the song to adjust its notes and starts it again.
void obj_creanotas::editor_keys() {
    Game& g = game();
    const InputState& in = g.input();
    if (in.key_pressed('r')) {
        const PlayRequest request = play_request(g);
        write_recorded_chart(g, recording, request.numero_cancion, request.dificultad_string);
    }
    if (in.key_pressed('e')) {
        // The driver's own pausa decides the direction, so E also resumes a song that was stopped
        // some other way.
        if (pausa == 1) {
            scr_reanudar(g, false);
            editando = false;
        } else {
            editando = true;
            scr_pausar(g, false);
        }
    }
    // Both are needed: recording runs with editando set but the song not stopped, and an ordinary
    // pause during normal play leaves editando false.
    if (editando && pausa == 1) adjust_notes(*this);
}

}  // namespace lf::songs
