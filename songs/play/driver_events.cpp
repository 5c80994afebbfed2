// The play driver's create, step and user events: the lead-in, the spawning and the song's
// end, the pause it toggles and the rules the notes hand it.
#include <algorithm>

#include "core/audio.h"
#include "core/core_globals.h"
#include "core/print.h"
#include "engine/game.h"
#include "songs/chart_loader.h"
#include "songs/play/bonus_mode.h"
#include "songs/play/countdown.h"
#include "songs/play/game_over.h"
#include "songs/play/long_note.h"
#include "songs/play/pause.h"
#include "songs/play/pause_button.h"
#include "songs/play/play_driver.h"
#include "songs/play/play_globals.h"
#include "songs/play/play_request.h"
#include "songs/play/time_left.h"

namespace lf::songs {

namespace {

// With 120 seconds of music, notes may still spawn at 119.6, but at 119.8 only 0.2 is left and the
// ending is scheduled.
constexpr double kEndMargin = 0.3;  // seconds of music under which spawning stops

// The height of the named sprite, or the fallback when either the name or its sprite data is not
// found.
double sprite_height_of(Game& game, const char* name, double fallback) {
    if (auto index = game.sprites().find(name))
        if (const SpriteInfo* info = game.sprites().get(*index)) return info->height;
    return fallback;
}

void end_time_display(Game& game) {
    game.world().with<obj_tiemporestante>([](obj_tiemporestante& t) { t.fin = true; });
}

}  // namespace

void obj_creanotas::on_create() {
    Game& g = game();
    // Registered before the rest of the setup, so the driver is already in play_state when the
    // countdown below is created.
    play_state(g).driver = ref<obj_creanotas>();
    // Three counts of 60 frames. With reanuda false the countdown leaves the pause state alone
    // when it ends.
    world().create<obj_conteo>(kCanvasWidth / 2, kCanvasHeight / 2, -1000,
                               [](obj_conteo& c) { c.reanuda = false; });
    alarm[kMusicStartAlarm] = kLeadInFrames;
    dosJugadores = world().room_name() == "room_dosjugadores";
    velocidad = dosJugadores ? 0.7 : 1.6;
    velocidadEscala = sprite_height_of(g, "spr_dura_largo", 80);
    boton_height = sprite_height_of(g, "spr_nota", 76);
    start_background_fade();
    const PlayRequest request = play_request(g);
    editando = core::globals(g).editando;
    song = cargar_cancion_ini(*this, request.archivo);
    // Without a chart the counts below stay unset, and on_step stops at the same test in each
    // frame.
    if (!song) return;
    cantNotasTotal = song->notas.cantTotal;
    const bool hard = request.dificultad_string == "hard";
    cantespeciales = hard ? 15 : 12;
    cantidadModoRitmeo = hard ? 20 : 12;
    PlayGlobals& p = play_globals(g);
    p.time = 0;
    p.miss = 0;
    core::audio_position_init(g);
}

void obj_creanotas::on_step() {
    Game& g = game();
    PlayGlobals& p = play_globals(g);
    apply_background();
    // The frame's length in sixtieths of a second, kept within limits: 1/60 s gives 1, 1/120 s is
    // raised from 0.5 to 1, and 1/40 s is cut from 1.5 to 1.35.
    p.deltaT = std::clamp(g.clock().delta() * kFrameRate, 1.0, 1.35);
    if (g.input().suspended()) scr_pedir_pausa(g);
    if (!song) return;
    // Has to come before the pause test, or E could not start a stopped song again and no note
    // could be dragged.
    developer_keys();
    if (pausa == 1 || endCancion) return;
    advance_clock();
    // Checked only once the music has started. A length of 0 would fail the spawning test below
    // and look like the end of the song.
    if (music_started && segundos_totales <= 0) {
        core::print(g, 2, "error leyendo tiempo de cancion");
        world().room_goto("room_inicio");
        return;
    }
    // Recording: the music plays and the clock runs, with no note and no end.
    if (editando) {
        record_lanes(recording, g.input(), p.time);
        return;
    }
    if (segundos_totales - p.time > kEndMargin && cantNotasCreadas <= cantNotasTotal) {
        check_no_miss_marks(*this);
        spawn_next_note(*this);
    } else if (reproduciendo_cancion) {
        // Reached in each frame after the last spawn, but schedule_end clears
        // reproduciendo_cancion. Without that the end alarm would be set anew each frame and never
        // run out.
        schedule_end();
    }
}

void obj_creanotas::schedule_end() {
    end_time_display(game());
    world().with<obj_dura>([](obj_dura& tail) { tail.terminandoCancion = true; });
    alarm[kEndAlarm] = kEndDelayFrames;
    reproduciendo_cancion = false;
}

void obj_creanotas::on_user_event(int index) {
    if (index == 10) next_background_pass();
    if (index == kDiamondNoteHitEvent) diamond_note_hit(game());
    if (index == kLastBonusNoteEvent) last_bonus_note_gone(game());
    if (index == kSongLostEvent) scr_game_over(game());
    // Only event 0 goes on to toggle the pause; the others have been handled above.
    if (index != 0) return;
    if (play_paused(game()))
        scr_reanudar(game());
    else
        scr_pausar(game());
}

}  // namespace lf::songs
