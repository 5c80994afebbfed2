// The pause request the pause button stands for: the pause menu, or in a duel the reason
// there is none.
#include "core/translate.h"
#include "engine/game.h"
#include "songs/play/end_screen.h"
#include "songs/play/pause.h"
#include "songs/play/pause_button.h"
#include "songs/play/pause_menu.h"
#include "songs/play/play_request.h"
#include "songs/play/play_state.h"
#include "songs/play/revive_offer.h"
#include "ui/message_box.h"
#include "ui/messages.h"

namespace lf::songs {

namespace {

constexpr double kMenuHeightShare = 0.35;

}  // namespace

void obj_botonpausa::request_pause() {
    World& w = world();
    if (pausa == 1 || play_state(game()).end_screen || w.exists<obj_video_continue>()) return;
    if (w.room_name() == "room_tutorial") {
        if (auto* skip = dynamic_cast<SkipOffer*>(w.first_named("obj_skip_tutorial").get()))
            skip->mostrarSkip();
        return;
    }
    const PlayRequest r = play_request(game());
    if (r.instaplay) {
        offer_leaving();
    } else if (r.multiplayer) {
        ui::scr_mensaje(
            game(),
            core::getTranslate(game(), "cannot_pausar_online", "You can not pause online mode"),
            ui::kShowToast);
    } else {
        w.create<obj_menu_pausa>(kCanvasWidth / 2, kCanvasHeight * kMenuHeightShare,
                                 kPauseMenuDepth);
        // Straight to the pause: a toggle could resume a song paused some other way.
        if (!editing) scr_pausar(game());
    }
}

// The song plays on behind the question; OK leaves it.
void obj_botonpausa::offer_leaving() {
    // Asked again (the app sent to the background) while the question shows: one box is enough.
    if (world().exists<ui::obj_scr_mensaje>()) return;
    auto box = world().create<ui::obj_scr_mensaje>(0, 0);
    box->txt = core::getTranslate(game(), "cannot_pausar_aleat");
    box->soy_yes = 1;
    box->no_grande = 0;
    box->cual_pregunta = ref();
}

}  // namespace lf::songs
