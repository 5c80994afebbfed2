#include "songs/play/pause.h"

#include "core/audio.h"
#include "engine/game.h"
#include "engine/platform.h"
#include "songs/play/lane_button.h"
#include "songs/play/long_note.h"
#include "songs/play/note.h"
#include "songs/play/play_driver.h"

namespace lf::songs {

namespace {

void set_paused(Game& game, int pausa) {
    World& w = game.world();
    w.with<obj_nota>([pausa](obj_nota& n) { n.pausa = pausa; });
    w.with<obj_dura>([pausa](obj_dura& t) { t.pausa = pausa; });
    auto driver = w.first<obj_creanotas>();
    const bool over = driver && driver->endCancion;
    // Lane buttons stay disabled once the song is over.
    if (!over || pausa == 1)
        w.with<obj_parentboton>([pausa](obj_parentboton& b) { b.pausa = pausa; });
}

}  // namespace

bool play_paused(Game& game) {
    auto driver = game.world().first<obj_creanotas>();
    return driver && driver->pausa == 1;
}

void scr_pausar(Game& game) {
    auto driver = game.world().first<obj_creanotas>();
    if (!driver || driver->pausa == 1) return;
    driver->pausa = 1;
    if (!driver->music_started) {
        driver->time_pause = driver->alarm[kMusicStartAlarm];
        driver->alarm[kMusicStartAlarm] = -1;
    }
    auto& tema = core::sound_state(game).tema;
    if (game.has_platform() && tema && game.platform().audio().is_playing(*tema))
        game.platform().audio().pause(*tema);
    set_paused(game, 1);
}

void scr_reanudar(Game& game) {
    auto driver = game.world().first<obj_creanotas>();
    if (!driver || driver->pausa != 1) return;
    driver->pausa = 0;
    if (!driver->music_started && driver->time_pause > 0) {
        driver->alarm[kMusicStartAlarm] = driver->time_pause;
        driver->time_pause = -1;
    }
    if (auto& tema = core::sound_state(game).tema) core::resumirSonido(game, *tema);
    set_paused(game, 0);
}

void obj_gameover::on_create() {
    sendLevelEvent(game(), "pierde");
    scr_pausar(game());
}

}  // namespace lf::songs
