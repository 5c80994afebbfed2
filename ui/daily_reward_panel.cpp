/*
 * Offers a daily gift of diamonds and afterwards shows the waiting time. on_create reads the clock
 * and the stored claim once, then either shows the claimed state or creates a button that points
 * back to the panel. The button's click calls claim(), which pays, stores the claim and switches
 * the panel's state.
 */
#include "ui/daily_reward_panel.h"

#include "core/currencies.h"
#include "core/daily_reward.h"
#include "core/draw_text.h"
#include "core/sound.h"
#include "core/translate.h"
#include "core/utils.h"
#include "engine/game.h"
#include "ui/currency_counters.h"
#include "ui/use_sprite.h"

namespace lf::ui {

namespace {

constexpr double kButtonDropShare = 0.069;
constexpr double kFlightInterval = 15;
constexpr int kFoldAlarm = 9;
constexpr const char* kClaimedLine = "Próxima recompensa en ";

void text(Instance& self, const std::string& s, double dy, double scale, double alpha = 1) {
    core::scr_draw_text(self, s,
                        {.x = self.x,
                         .y = self.y + dy,
                         .colour = kWhite,
                         .font = 0,
                         .halign = 1,
                         .valign = 1,
                         .xscale = scale,
                         .yscale = scale,
                         .alpha = alpha,
                         .width = 280});
}

}  // namespace

// [SECTION] the panel -------------------------------------------------------------------------

void obj_recompensa_menu::on_create() {
    use_sprite(*this, "spr_recompensa_diaria");
    image_speed = 0;
    Game& g = game();
    text_grande = core::getTranslate(g, "recompensa_diaria");
    text_chico = core::getTranslate(g, "5_diamantes");
    const core::LocalTime now = core::local_now(g);
    // Computed even when the gift is still open, because claim() switches to the waiting text
    // without computing the time again.
    resta_horas = core::resta_horas(now);
    resta_minutos = core::resta_minutos(now);
    if (core::daily_reward_claimed(g, now)) {
        show_claimed();
        return;
    }
    // The drop follows the screen height: at 840 it is 0.069 * 840, about 58 units below the
    // panel.
    const double drop = kButtonDropShare * core::get_screen_gui_height(g);
    boton = world().create<obj_recompensa_diaria>(
        x, y + drop, depth - 1,
        [this](obj_recompensa_diaria& b) { b.panel = ref<obj_recompensa_menu>(); });
}

void obj_recompensa_menu::show_claimed() {
    reclamada = true;
    text_chico = kClaimedLine;
}

void obj_recompensa_menu::claim() {
    // The button outlives the first click for a moment, so this flag keeps a second click from
    // paying again.
    if (reclamada) return;
    Game& g = game();
    core::play_effect(g, "sound_diamante");
    // The panel lives in room coordinates but the icons start from a screen point, hence the
    // conversion.
    const auto [sx, sy] = world().room_to_screen(x, y);
    send_to_counter(g, core::Currency::Diamonds, core::kDailyDiamonds, kFlightInterval, sx, sy);
    core::store_daily_claim(g, core::local_now(g));
    show_claimed();
    if (boton) boton->alarm[kFoldAlarm] = 1;
}

void obj_recompensa_menu::on_draw() {
    game().draw_self(*this);
    text(*this, text_grande, -101, 0.6);
    if (!reclamada) {
        text(*this, text_chico, 18, 0.45);
        return;
    }
    // Once claimed, the small line holds the waiting message and is drawn dimmed, with the time
    // below it.
    text(*this, text_chico, 25, 0.45, 0.6);
    text(*this, resta_horas + ":" + resta_minutos + " HS", 75, 1.1, 0.6);
}

// [SECTION] the claim button -----------------------------------------------------------------

void obj_recompensa_diaria::on_create() {
    use_sprite(*this, "spr_boton_rojo");
    obj_parent_botones::on_create();
    TextParams& label = activeText();
    label._text = core::getTranslate(game(), "obtener_recompensa");
    label._colorText = kWhite;
    label._font = 0;
    label._halign = 1;
    label._valign = 1;
    label._xscale = label._yscale = 0.5;
}

void obj_recompensa_diaria::on_click() {
    if (panel) panel->claim();
}

}  // namespace lf::ui
