/*
 * Freezes and releases play as a matched pair of calls. The driver's pausa is the state both sides
 * test first, so pausing twice or resuming twice does nothing. Between them they copy the flag to
 * notes, tails and lane buttons, stop or restart the music or its start timer, and keep hold of
 * the overlay so that resuming can close it.
 */
#include "songs/play/pause.h"

#include "core/analytics.h"
#include "core/audio.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "songs/play/lane_button.h"
#include "songs/play/long_note.h"
#include "songs/play/note.h"
#include "songs/play/pause_button.h"
#include "songs/play/play_driver.h"
#include "songs/play/play_state.h"
#include "ui/overlay.h"

namespace lf::songs {

namespace {

// The overlay this game's pause put up, so that resuming closes that one and not a message
// box's.
struct PauseOverlay {
    Ref<ui::obj_oscuro> oscuro;
};

void set_paused(Game& game, int pausa) {
    World& w = game.world();
    w.with<obj_nota>([pausa](obj_nota& n) { n.pausa = pausa; });
    w.with<obj_dura>([pausa](obj_dura& t) { t.pausa = pausa; });
    obj_creanotas* driver = play_driver(game);
    const bool over = driver && driver->endCancion;
    // Lane buttons stay disabled once the song is over.
    if (!over || pausa == 1)
        w.with<obj_parentboton>([pausa](obj_parentboton& b) { b.pausa = pausa; });
}

// Before the music has started there is nothing to pause but its alarm. The frames left are saved
// in time_pause and the alarm is set to -1: with 40 frames to go, resuming puts 40 back and the
// lead-in keeps its length.
void stop_music_or_timer(Game& game, obj_creanotas& driver) {
    if (!driver.music_started) {
        driver.time_pause = driver.alarm[kMusicStartAlarm];
        driver.alarm[kMusicStartAlarm] = -1;
        return;
    }
    auto& tema = core::sound_state(game).tema;
    if (tema && game.platform().audio().is_playing(*tema)) game.platform().audio().pause(*tema);
}

void restart_music_or_timer(Game& game, obj_creanotas& driver) {
    if (!driver.music_started) {
        // Nothing positive saved means no start was pending, so the alarm is left alone.
        if (driver.time_pause > 0) driver.alarm[kMusicStartAlarm] = driver.time_pause;
        driver.time_pause = -1;
        return;
    }
    auto& tema = core::sound_state(game).tema;
    // Acts just on music that is paused; a track that had ended or been stopped is not started
    // again here.
    if (tema && game.platform().audio().is_paused(*tema)) core::resumirSonido(game, *tema);
}

}  // namespace

bool play_paused(Game& game) {
    obj_creanotas* driver = play_driver(game);
    return driver && driver->pausa == 1;
}

void scr_pausar(Game& game, bool overlay) {
    obj_creanotas* driver = play_driver(game);
    // The test for an existing pause matters: a second pass would save the alarm's -1 over the
    // frames left in time_pause and put up another overlay in place of the one held.
    if (!driver || driver->pausa == 1) return;
    stop_music_or_timer(game, *driver);
    driver->pausa = 1;
    set_paused(game, 1);
    // The two flags differ for the pause button: pausa makes it refuse a request, while editing
    // still lets the menu open and just skips the second call to scr_pausar.
    game.world().with<obj_botonpausa>([overlay](obj_botonpausa& b) {
        if (overlay)
            b.pausa = 1;
        else
            b.editing = true;
    });
    if (overlay)
        game.state<PauseOverlay>().oscuro =
            game.world().create<ui::obj_oscuro>(0, 0, kPauseOverlayDepth);
}

// Pass the same overlay value as for the pause. With false the function returns before it reaches
// the overlay, which would then stay on screen.
void scr_reanudar(Game& game, bool overlay) {
    obj_creanotas* driver = play_driver(game);
    if (!driver || driver->pausa != 1) return;
    driver->pausa = 0;
    set_paused(game, 0);
    game.world().with<obj_botonpausa>([](obj_botonpausa& b) {
        b.pausa = 0;
        b.editing = false;
    });
    restart_music_or_timer(game, *driver);
    if (!overlay) return;
    auto& held = game.state<PauseOverlay>().oscuro;
    if (auto* oscuro = held.get()) oscuro->event_user(0);
    // Dropped so that a later resume does not signal an overlay already told to close.
    held = {};
}

void restart_song(Game& game) {
    // Looked up before the restart, since it picks which of the two analytics events is sent.
    const bool after_game_over = play_state(game).game_over.exists();
    core::scr_analytics_event(
        game, after_game_over ? "reiniciar_partida_post_game_over" : "reiniciar_partida_normal");
    core::detenerMusicaGameplay(game);
    game.world().room_restart();
}

}  // namespace lf::songs
