#pragma once
// The top bar's diamond and star counters. They take no touches; they draw the bar element and
// their figure, which the currencies' flying icons step (core/currencies.h). User event 10
// recomputes the figure.
#include <optional>

#include "core/currencies.h"
#include "ui/bar_button_base.h"

namespace lf::ui {

class CurrencyCounterButton : public obj_parent_boton_interfaz, public core::CurrencyCounter {
  public:
    void on_create() override;
    void on_room_start() override;
    void on_user_event(int index) override;
    void on_draw_gui() override;
    bool counter_shown() const override { return mostrar; }

  protected:
    virtual const char* sprite_name() const = 0;
};

class obj_diamantes : public CurrencyCounterButton {
  public:
    LF_OBJECT(obj_diamantes)
    core::Currency currency() const override { return core::Currency::Diamonds; }

  protected:
    const char* sprite_name() const override { return "spr_contador_diamantes"; }
};

class obj_estrellitas : public CurrencyCounterButton {
  public:
    LF_OBJECT(obj_estrellitas)
    core::Currency currency() const override { return core::Currency::Stars; }

  protected:
    const char* sprite_name() const override { return "spr_contador_estrellas"; }
};

// Credits `amount` of `currency` with its icons flying from the screen point (x, y) to the
// counter of `to` (the currency's own unless given), one every `interval` frames; with no such
// counter they fly nowhere, the credit is the same.
void send_to_counter(Game& game, core::Currency currency, int amount, double interval, double x,
                     double y, std::optional<core::Currency> to = std::nullopt);

// Gives the currencies their tinted sparkles.
void register_currency_ui(Game& game);

}  // namespace lf::ui
