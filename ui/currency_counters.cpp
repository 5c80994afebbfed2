/*
 * Draws the currency figures in the top bar and launches flying icons towards them. Each counter
 * resets its figure on creation and at room start, and recomputes it on user event 10.
 * send_to_counter looks up the counter's position and hands it to the currency code as the icons'
 * target.
 */
#include "ui/currency_counters.h"

#include "core/draw_text.h"
#include "engine/game.h"
#include "ui/effects.h"

namespace lf::ui {

namespace {

constexpr double kFigureScale = 0.5;

}  // namespace

void send_to_counter(Game& game, core::Currency currency, int amount, double interval, double x,
                     double y, std::optional<core::Currency> to) {
    // `to` changes only the destination: Diamonds with `to` set to Stars still launches diamonds,
    // but towards the star counter. With no counter found, the target equals the start point.
    const Ref<Instance> counter = core::currency_counter(game, to.value_or(currency));
    const double tx = counter ? counter->x : x, ty = counter ? counter->y : y;
    if (currency == core::Currency::Diamonds)
        core::scr_crea_diamantes(game, amount, interval, x, y, tx, ty);
    else
        core::scr_crea_estrellas(game, amount, interval, x, y, tx, ty);
}

void CurrencyCounterButton::on_create() {
    if (auto spr = game().sprites().find(sprite_name())) sprite_index = *spr;
    obj_parent_boton_interfaz::on_create();
    arriba = true;
    isButton = false;
    reset(game());
}

void CurrencyCounterButton::on_room_start() {
    obj_parent_boton_interfaz::on_room_start();
    reset(game());
}

void CurrencyCounterButton::on_user_event(int index) {
    if (index == 10) {
        // Handled here alone; the other events go on to the base class.
        recompute(game());
        return;
    }
    obj_parent_boton_interfaz::on_user_event(index);
}

void CurrencyCounterButton::on_draw_gui() {
    obj_parent_boton_interfaz::on_draw_gui();
    if (!mostrar || !visible || image_alpha <= 0.1) return;
    core::scr_draw_text(*this, stringToShow,
                        {.x = x,
                         .y = y,
                         .colour = kWhite,
                         .font = 0,
                         .halign = 0,
                         .valign = 1,
                         .xscale = kFigureScale,
                         .yscale = kFigureScale});
}

void register_currency_ui(Game& game) {
    core::currency_hooks(game).sparkle = [](Game& g, double x, double y, int tint) {
        auto star = g.world().create<obj_estrella>(x, y, core::kFlightDepth - 1);
        // The star is tinted only if it could be created.
        if (star) star->image_blend = tint;
    };
}

}  // namespace lf::ui
