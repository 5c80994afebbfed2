/*
 * Drives the title screen's start button through its entrance, its changing title and its click.
 * Creation sets the title and starts a random entrance; the entrance's last tween raises user
 * event 9, which clears animando and plays the glint. The title depends on the shared login state,
 * and refreshing it also adds or folds away the login button that follows this one. A refresh can
 * come at any later time through the free function at the end, which does nothing when no start
 * button exists.
 */
#include "ui/start_button.h"

#include "core/core_globals.h"
#include "core/hooks.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/sound.h"
#include "core/testing_bot.h"
#include "core/title_screen.h"
#include "core/translate.h"
#include "core/tween.h"
#include "core/user_controller.h"
#include "core/utils.h"
#include "engine/game.h"
#include "ui/effects.h"
#include "ui/loading.h"
#include "ui/upper_case.h"

namespace lf::ui {

namespace {

constexpr int kFoldAlarm = 9;  // the button base folds a button away on it
constexpr double kBotPressFrames = 15;  // the test bot presses soon after the entrance

}  // namespace

void obj_button_start_game::on_create() {
    obj_parent_botones::on_create();
    if (auto spr = game().sprites().find("spr_boton_start")) sprite_index = *spr;
    // State is cleared before updateText(), which may set googleButton, and before enter(), which
    // sets animando; clearing later would undo both.
    animando = false;
    googleButton = {};
    activeTitle();
    updateText();
    enter();
}

// Works out the title from the login state and rewrites its layout on each call, so it can be
// repeated. Logged in with Google login active, it reads "play" in capitals and the login buttons
// fold. Otherwise it reads "play", or "guest" when Google login is active and this is the first
// session or the play text is empty.
void obj_button_start_game::updateText(bool pulse) {
    Game& g = game();
    const core::CoreGlobals& gl = core::globals(g);
    if (pulse) core::scr_animar(*this, 0.25, "achica_crece");
    if (pulse && googleButton) core::scr_animar(*googleButton, 0.25, "achica_crece");
    TextParams& title = activeTitle();
    if (gl.googleLoginActive && gl.isLogged) {
        title._text = utf8_upper(core::getTranslate(g, "jugar", "play"));
        fold_login_buttons();
    } else {
        std::string text = core::getTranslate(g, "jugar", "PLAY");
        if (gl.googleLoginActive && (core::primerSesion(g) || text.empty()))
            text = core::getTranslate(g, "invitado", "Guest");
        title._text = text;
        // Repeated refreshes do not stack buttons, because add_login_button() stops when one is
        // already in the world.
        if (gl.googleLoginActive) add_login_button();
    }
    title._xx = title._yy = 0;
    title._font = 0;
    title._halign = title._valign = 1;
    title._xscale = title._yscale = 0.95;
    title._colorText = gl.palette.color_verde_oscuro;
}

void obj_button_start_game::fold_login_buttons() {
    // Goes through all instances, so more than one login button would fold. The names are compared
    // as strings, not as pointers.
    for (auto& inst : world().every<Instance>())
        if (inst && std::string(inst->object_name()) == "obj_boton_login")
            inst->alarm[kFoldAlarm] = 1;
}

void obj_button_start_game::add_login_button() {
    if (world().first_named("obj_boton_login")) return;
    // The button comes from a hook the core holds. With no hook set, or a result that is not an
    // obj_parent_botones, googleButton keeps its value.
    auto& make = core::hooks(game()).create_login_button;
    if (!make) return;
    auto* made = dynamic_cast<obj_parent_botones*>(make(game(), x, y - kLoginButtonAbove).get());
    if (!made) return;
    made->follow(*this);
    googleButton = made->ref<obj_parent_botones>();
}

// One of three entrances, each ending in user event 9 when its last tween completes.
void obj_button_start_game::enter() {
    animando = true;
    const core::TweenScript arrived = core::scr_user9;
    switch (game().rng().irandom(0, 2)) {
        case 0:
            image_yscale = 1;
            core::create_animation(*this, 0.5, {"x", 2 * world().room_width(), x});
            // Arrival hangs on the turn, 0.75 long, and not on the slide of 0.5, so user event 9
            // comes after both are done. In a room 400 wide the slide starts at x 800.
            core::create_animation(
                *this, 0.75, {"image_angle", image_angle + 25, image_angle, "onComplete", arrived});
            break;
        case 1:
            core::create_animation(*this, 0.25, {"image_yscale", 0, 1, "onComplete", arrived});
            core::scr_play_sound(game(), "sound_button_game_start", false, 1);
            break;
        default:
            // The vertical scale is set to full here and in the first case; only the second case
            // grows it from 0.
            image_yscale = 1;
            core::create_animation(*this, 1, {"image_alpha", 0, 1, "onComplete", arrived});
            break;
    }
}

void obj_button_start_game::on_user_event(int index) {
    if (index == 9) {
        animando = false;
        fxDestello(*this);
        if (core::globals(game()).bot_testeo) core::bot_press_in(game(), kBotPressFrames);
        return;
    }
    obj_parent_botones::on_user_event(index);
}

void obj_button_start_game::on_end_step() {
    // Event 11 is not handled in on_user_event() here, so it goes on to the base. It is raised at
    // each end step while the entrance runs and a login button is linked.
    if (animando && googleButton) event_user(11);
    obj_parent_botones::on_end_step();
}

void obj_button_start_game::on_click() {
    Game& g = game();
    const core::CoreGlobals& gl = core::globals(g);
    core::print(g, 1,
                gl.isLogged ? " --- SESION CON GOOGLE --- " : " --- SESION COMO INVITADO --- ");
    core::print(g, 1, "Numero de sesion: ", core::member_of(gl.userData, "cantidad_sesiones"));
    // The loader opens before the title screen is left, so it is already there when the next step
    // begins.
    scr_cargar(g, std::string(), false, "", this);
    core::continue_after_title(*this);
}

void create_start_button(Game& game, double x, double y) {
    game.world().create<obj_button_start_game>(x, y);
}

void refresh_start_button(Game& game, bool pulse) {
    if (auto button = game.world().first<obj_button_start_game>()) button->updateText(pulse);
}

}  // namespace lf::ui
