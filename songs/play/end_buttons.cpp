/*
 * Gives the end screen a button that restarts the song and two that leave it. Each runs its
 * parent's creation first and then sets its sprite and title through titled. Restarting goes
 * through an alarm, while both leaving buttons act at once and share leave_end_screen, where the
 * play settings choose the room.
 */
#include "songs/play/end_buttons.h"

#include "core/audio.h"
#include "core/testing_bot.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/video/colour.h"
#include "songs/play/pause.h"
#include "songs/play/pause_menu.h"
#include "songs/play_settings.h"

namespace lf::songs {

namespace {

constexpr int kRestartAlarm = 5;

void titled(ui::obj_parent_botones& button, const char* sprite, const char* key, double below,
            int colour) {
    button.click_gui = 1;
    // A sprite name that is not found leaves the button with the sprite it already had.
    button.sprite_index = button.game().sprites().find(sprite).value_or(button.sprite_index);
    ui::TextParams& t = button.activeTitle();
    t._text = core::getTranslate(button.game(), key);
    t._xx = 0;
    t._yy = below;
    t._font = 0;
    t._colorText = colour;
    t._halign = t._valign = 1;
    t._xscale = t._yscale = 0.6;
}

// Back to the tournaments after a tournament play, else home.
void leave_end_screen(Instance& button) {
    PlaySettings& settings = play_settings(button.game());
    if (settings.jugando_torneo == 1) {
        // Cleared on the way out, so that the next ordinary play ends at home and not at the
        // tournaments.
        settings.jugando_torneo = 0;
        button.world().room_goto("room_torneos");
    } else {
        button.world().room_goto("room_inicio");
    }
}

}  // namespace

void obj_boton_restart_fin::on_create() {
    // The parent goes first, so that the title and sprite set below are not overwritten by its own
    // setup.
    obj_parent_botones::on_create();
    // The title goes under the round icon, on the panel.
    titled(*this, "spr_boton_restart", "reiniciar", 50, make_colour_rgb(0x34, 0x44, 0x82));
}

// One click only: the restart waits for the button's own animation.
void obj_boton_restart_fin::on_click() {
    // A second click would set the alarm back to its full delay and put the restart off. Nothing
    // in this class clears clicked again.
    if (clicked) return;
    clicked = true;
    alarm[kRestartAlarm] = kRestartDelayFrames;
}

void obj_boton_restart_fin::on_alarm(int index) {
    // The parent sees every alarm, the restart one included, so its own timed work goes on.
    obj_parent_botones::on_alarm(index);
    if (index != kRestartAlarm) return;
    restart_song(game());
}

void obj_continuar::on_create() {
    obj_parent_botones::on_create();
    titled(*this, "spr_boton_verde", "continuar", 0, kWhite);
    core::botContinua(game());
}

void obj_continuar::on_click() {
    leave_end_screen(*this);
}

void obj_volver_inicio::on_create() {
    obj_parent_botones::on_create();
    titled(*this, "spr_boton_verde", "inicio", 0, kWhite);
}

void obj_volver_inicio::on_click() {
    leave_end_screen(*this);
}

}  // namespace lf::songs
