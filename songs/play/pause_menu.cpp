/*
 * Runs the pause menu as a chain of timed steps: the panel grows, an alarm then creates the
 * buttons, and resuming shrinks the panel before a second alarm hands over to the countdown. Play
 * is not released here; the countdown is started while the game is still paused. The exit and
 * restart buttons work without the menu, so they find what they need through the world and the
 * play state.
 */
#include "songs/play/pause_menu.h"

#include "core/audio.h"
#include "core/draw_text.h"
#include "core/testing_bot.h"
#include "core/translate.h"
#include "core/tween.h"
#include "engine/game.h"
#include "songs/play/countdown.h"
#include "songs/play/pause.h"
#include "songs/play/play_state.h"
#include "songs/play/sprite_use.h"

namespace lf::songs {

namespace {

constexpr int kButtonsAlarm = 0, kResumeAlarm = 1;
constexpr double kGrowSeconds = 0.25;
// 0.25 s at 60 frames a second is 15 frames. The alarms use this so that they go off as the
// animations of the same length end.
constexpr double kGrowFrames = kGrowSeconds * kFrameRate;
constexpr double kButtonGap = 100;
constexpr int kRestartAlarm = 5;

constexpr double kLabelBelow = 50;

// The buttons call this after the base on_create, so these values stand over what the base has
// set. The text is placed relative to the button, 50 below its centre line.
void labelled(ui::obj_parent_botones& button, const char* key) {
    button.click_gui = 1;
    ui::TextParams& t = button.activeText();
    t._text = core::getTranslate(button.game(), key);
    t._xx = 0;
    t._yy = kLabelBelow;
    t._xscale = t._yscale = 0.5;
    t._colorText = 0xFFFFFF;  // the panels behind are dark
    t._outline = true;
}

void fade_in(Instance& inst) {
    // Matches the start of the animation, so the button is invisible from the moment it is made.
    inst.image_alpha = 0;
    core::create_animation(inst, kGrowSeconds, {"image_alpha", 0, 1});
}

// The panel's buttons show their second frame.
void frame_for_panel(Instance& button) {
    button.image_index = play_state(button.game()).game_over.exists() ? 1 : 0;
}

}  // namespace

void obj_menu_pausa::on_create() {
    use_sprite(*this, "spr_menu_pausa");
    image_xscale = image_yscale = 0;
    core::create_animation(*this, kGrowSeconds, {"image_xscale", 0, 1, "image_yscale", 0, 1});
    // The buttons wait until the panel has reached full size.
    alarm[kButtonsAlarm] = kGrowFrames;
}

void obj_menu_pausa::on_alarm(int index) {
    if (index == kButtonsAlarm) make_buttons();
    if (index == kResumeAlarm) event_user(10);
}

void obj_menu_pausa::make_buttons() {
    World& w = world();
    // A lower depth is nearer the viewer, so the buttons lie in front of the panel.
    const double d = depth - 1;
    if (auto resume = w.create<obj_boton_resume_pausa>(x, y - kButtonGap, d)) fade_in(*resume);
    crear_botones_salida(game(), x, y, d);
    // crear_botones_salida returns nothing, so its buttons are found again by type to be faded in.
    // From top to bottom the column is resume, exit and restart, 100 apart.
    for (auto& b : w.every<obj_boton_home_pausa>())
        fade_in(*b);
    for (auto& b : w.every<obj_boton_restart_pausa>())
        fade_in(*b);
}

void obj_menu_pausa::close_and_resume() {
    // A second call would restart the shrinking and push the alarm back.
    if (closing_) return;
    closing_ = true;
    core::create_animation(*this, kGrowSeconds, {"image_xscale", 1, 0, "image_yscale", 1, 0});
    alarm[kResumeAlarm] = kGrowFrames;
}

// Reached through the resume alarm, once the panel has shrunk; the countdown is created before the
// menu goes.
void obj_menu_pausa::on_user_event(int index) {
    if (index != 10) return;
    crear_conteo_reanudar(game());
    destroy();
}

void obj_menu_pausa::on_draw_gui() {
    game().draw_self(*this);
}

void obj_boton_resume_pausa::on_create() {
    use_sprite(*this, "spr_boton_resume");
    obj_parent_botones::on_create();
    labelled(*this, "continuar");
}

void obj_boton_resume_pausa::on_click() {
    // The menu outlives the buttons: it still has its shrinking and its alarm to run, while all
    // three buttons disappear at once.
    if (auto menu = world().first<obj_menu_pausa>()) menu->close_and_resume();
    quitar_botones_salida(game());
    destroy();
}

void obj_boton_home_pausa::on_create() {
    use_sprite(*this, "spr_boton_home_pausa");
    obj_parent_botones::on_create();
    labelled(*this, "salir");
    frame_for_panel(*this);
    core::botContinua(game());
}

void obj_boton_home_pausa::on_click() {
    // The song is stopped explicitly before the change of room.
    core::detenerMusicaGameplay(game());
    world().room_goto("room_inicio");
}

void obj_boton_restart_pausa::on_create() {
    use_sprite(*this, "spr_boton_restart");
    obj_parent_botones::on_create();
    labelled(*this, "reiniciar");
    frame_for_panel(*this);
}

void obj_boton_restart_pausa::on_click() {
    // Further presses during the 72-frame wait are ignored; without this they would keep setting
    // the alarm back.
    if (una_alarma) return;
    una_alarma = true;
    alarm[kRestartAlarm] = kRestartDelayFrames;
}

void obj_boton_restart_pausa::on_alarm(int index) {
    // The base class sees every alarm first, so kRestartAlarm must not be a number that it uses
    // itself.
    obj_parent_botones::on_alarm(index);
    if (index != kRestartAlarm) return;
    restart_song(game());
}

// The buttons pick their frame once, in on_create, so a game-over panel has to be known to
// play_state before this is called. No fade is applied here; the pause menu adds its own.
void crear_botones_salida(Game& game, double x, double y, double depth) {
    World& w = game.world();
    w.create<obj_boton_home_pausa>(x, y, depth);
    w.create<obj_boton_restart_pausa>(x, y + kButtonGap, depth);
}

void quitar_botones_salida(Game& game) {
    World& w = game.world();
    for (auto& b : w.every<obj_boton_home_pausa>())
        b->destroy();
    for (auto& b : w.every<obj_boton_restart_pausa>())
        b->destroy();
}

}  // namespace lf::songs
