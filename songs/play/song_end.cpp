// The end of a song: the results are stored and the end screen opens.
#include "core/audio.h"
#include "core/playerprefs.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "songs/play/end_screen.h"
#include "songs/play/lane_button.h"
#include "songs/play/pause_button.h"
#include "songs/play/play_display.h"
#include "songs/play/play_driver.h"
#include "songs/play/play_globals.h"
#include "songs/play/play_request.h"
#include "songs/song_state.h"

namespace lf::songs {

namespace {

constexpr double kEndFadeMs = 3000;

void fade_out_music(Game& game) {
    auto& tema = core::sound_state(game).tema;
    if (!tema) return;
    Audio& audio = game.platform().audio();
    if (audio.is_playing(*tema)) audio.set_gain(*tema, 0, kEndFadeMs);
}

// Lets go of every lane button and then sets its pause flag.
void release_buttons(Game& game) {
    game.world().with<obj_parentboton>([](obj_parentboton& b) {
        b.scr_boton_released();
        b.pausa = 1;
    });
}

// A best score is replaced only by a greater one.
bool store_best_score(Game& game, const std::string& cual, int score) {
    // Each value of `cual` has its own best score, stored under this prefix.
    const std::string key = "canciones_puntaje_max" + cual;
    const Value best = core::playerprefs_get(game, key, 0);
    // An equal score is no record, and since a missing entry reads as 0, a first score of 0 is not
    // stored either. A stored value that is not a number is simply replaced.
    if (best.is_number() && score <= best.get<double>()) return false;
    core::playerprefs_set(game, key, score);
    return true;
}

void open_end_screen(obj_creanotas& driver) {
    // At most one end screen: while the handle is live, another call does nothing.
    if (play_state(driver.game()).end_screen) return;
    // Two-player songs never announce a record.
    const bool record = !driver.dosJugadores && driver.pasorecord;
    driver.world().create<obj_fin>(kCanvasWidth / 2, kCanvasHeight / 2, -1000,
                                   [record](obj_fin& fin) { fin.pasorecord = record; });
}

}  // namespace

// Stores everything first and opens the end screen last, because open_end_screen reads the
// pasorecord decided here.
void obj_creanotas::end_song() {
    Game& g = game();
    const PlayRequest request = play_request(g);
    const PlayGlobals& p = play_globals(g);
    endCancion = true;
    // With fin set the time label shows "--:--" again and its checks stop, so no star can be given
    // after the end.
    world().with<obj_tiemporestante>([](obj_tiemporestante& t) { t.fin = true; });
    alarm[kResyncAlarm] = -1;
    fade_out_music(g);
    // Marked per song number, whatever the difficulty or score.
    core::playerprefs_set(g, "canciones_reproducida_" + std::to_string(request.numero_cancion), 1);
    set_fixture_score_yo(g, p.puntaje);
    for (auto& button : world().every<obj_botonpausa>())
        button->destroy();
    release_buttons(g);
    if (!dosJugadores && store_best_score(g, request.cual, p.puntaje)) {
        pasorecord = true;
        actualizarCancionEnJson(g, request.numero_cancion);
    }
    if (auto& tema = core::sound_state(g).tema) core::audio_position_delete(g, *tema);
    // Leaves the created count above the total: 300 notes give 302.
    cantNotasCreadas = cantNotasTotal + 2;
    // An instaplay song sets a one-frame alarm here instead of opening the end screen at once.
    if (request.instaplay)
        alarm[kDuelFinishAlarm] = 1;
    else
        open_end_screen(*this);
}

// The duel's own ending: the song is counted as finished, and only a multiplayer duel is also
// marked as finalised, before the end screen opens and the music stops.
void obj_creanotas::finish_duel_song() {
    Game& g = game();
    add_fixture_cancion_terminada(g);
    if (play_request(g).multiplayer) set_fixture_finalizado(g);
    open_end_screen(*this);
    core::detenerMusicaGameplay(g);
}

}  // namespace lf::songs
