/*
 * Opens the device's share sheet from three buttons that all go through scr_compartir. Only the
 * panel keeps state: it reads its two values from the user data on creation, then updates the
 * member and the stored value together on a tap. The reward flag decides the panel's text, its
 * frame and whether the reward is drawn.
 */
#include "ui/share.h"

#include <limits>

#include "core/analytics.h"
#include "core/currencies.h"
#include "core/draw_text.h"
#include "core/record_member.h"
#include "core/sound.h"
#include "core/translate.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "ui/currency_counters.h"
#include "ui/text_params.h"
#include "ui/use_sprite.h"

namespace lf::ui {

namespace {

constexpr double kRewardRight = 102, kRewardAbove = 14;

// The default of 0 makes a key that was never stored read as "not shared yet" and "no taps".
int stored_count(Game& g, const char* key) {
    return core::int_or_zero(core::getUserValue(g, key, 0));
}

// The stars fly from the panel towards the diamonds counter, one every quarter second.
void credit_stars(Instance& panel, int amount) {
    Game& g = panel.game();
    // The panel's position is in room coordinates, while the flight starts from a screen position,
    // so it is converted first.
    const auto [fx, fy] = g.world().room_to_screen(panel.x, panel.y);
    send_to_counter(g, core::Currency::Stars, amount, 15, fx, fy, core::Currency::Diamonds);
}

void label(obj_parent_botones& b, const std::string& text, double scale, double dy = 0) {
    TextParams& t = b.activeText();
    t._text = text;
    t._xx = 0;
    t._yy = dy;
    t._font = 0;
    t._halign = t._valign = 1;
    t._xscale = t._yscale = scale;
}

}  // namespace

void scr_compartir(Game& game) {
    const std::string page = game.platform().settings().get_text("store_page_url", "");
    // The page goes into the translated text as an argument, so the sheet receives one finished
    // string.
    game.platform().device().share(core::getTranslate(game, "descr_czo2", page));
}

// [SECTION] the share panel -----------------------------------------------------------------

void obj_botoncompartir::on_create() {
    use_sprite(*this, "spr_compartir");
    obj_parent_botones::on_create();
    Game& g = game();
    ya_comparti_juego = stored_count(g, "ya_comparti_juego");
    cantidad_compartidas = stored_count(g, "cantidad_compartidas");
    texto_panel =
        core::getTranslate(g, ya_comparti_juego == 1 ? "ya_compartido" : "comparte_el_juego");
    label(*this, core::getTranslate(g, "compartir"), 0.5, 45);
}

void obj_botoncompartir::on_click() {
    Game& g = game();
    // A count stored at the top of the range stays there instead of wrapping negative.
    if (cantidad_compartidas < std::numeric_limits<int>::max()) ++cantidad_compartidas;
    // Stored before the sheet opens. No result comes back from the sheet, so a cancelled share
    // counts too.
    core::setUserValue(g, "cantidad_compartidas", cantidad_compartidas);
    scr_compartir(g);
    if (ya_comparti_juego == 0) reward_first_share();
    // Carries the count after this tap: with 4 stored, the next tap sends item_id "5".
    core::scr_analytics_event(g, "share", Value{{"item_id", std::to_string(cantidad_compartidas)}});
}

void obj_botoncompartir::reward_first_share() {
    Game& g = game();
    // The flag is set and stored before the stars are credited, so a later tap finds 1 and skips
    // the reward. on_draw reads the same flag and changes the frame and drops the reward art at
    // its next call.
    ya_comparti_juego = 1;
    core::setUserValue(g, "ya_comparti_juego", 1);
    core::scr_play_sound(g, "sound_diamante", false, 1);
    credit_stars(*this, kShareReward);
    // texto_panel is otherwise chosen only in on_create, so it has to be replaced here for the
    // panel to change while it is on screen.
    texto_panel = core::getTranslate(g, "ya_compartido");
    core::scr_analytics_event(g, "share");
}

void obj_botoncompartir::on_draw() {
    if (!visible || sprite_index < 0) return;
    image_index = ya_comparti_juego == 1 ? 1 : 0;
    ownDraw();
    // Between the share icon on the left and the reward on the right.
    core::scr_draw_text(*this, texto_panel,
                        {.x = x + 5,
                         .y = y - 20,
                         .colour = kWhite,
                         .font = 2,
                         .halign = 1,
                         .valign = 1,
                         .xscale = 0.45,
                         .yscale = 0.45,
                         .width = 0.38 * sprite_width()});
    if (ya_comparti_juego == 0) draw_reward();
}

// What the first share grants, drawn from the grant itself so that art and text agree.
void obj_botoncompartir::draw_reward() {
    // For a panel at (180, 170) the star is drawn at (282, 156) and the amount 32 to its left, at
    // (250, 156).
    const double rx = x + kRewardRight, ry = y - kRewardAbove;
    // If the sprite is not found, the amount is still drawn without it.
    if (auto star = game().sprites().find("spr_estrella_cancion"))
        core::scr_draw_sprite_scaled(*this, rx, ry, *star);
    core::scr_draw_text(*this, "+" + std::to_string(kShareReward),
                        {.x = rx - 32,
                         .y = ry,
                         .colour = kWhite,
                         .font = 0,
                         .halign = 1,
                         .valign = 1,
                         .xscale = 0.5,
                         .yscale = 0.5});
}

// [SECTION] the plain share buttons ---------------------------------------------------------

void obj_compartir_despleg::on_create() {
    use_sprite(*this, "spr_boton_menu");
    obj_parent_botones::on_create();
    click_gui = 1;
    label(*this, core::getTranslate(game(), "compartir"), 0.5);
}

void obj_compartir_despleg::on_click() {
    scr_compartir(game());
}

void obj_mini_compartir::on_create() {
    // When singleton() returns true, creation ends here, before the sprite and the base set-up.
    if (singleton()) return;
    use_sprite(*this, "spr_mini_compartir");
    obj_parent_boton_interfaz::on_create();
    arriba = true;
}

void obj_mini_compartir::on_click() {
    scr_compartir(game());
}

}  // namespace lf::ui
