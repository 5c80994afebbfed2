#pragma once
// The shop's two tiles, screen buttons made by the shop panel: a rewarded video for diamonds,
// and diamonds exchanged for a star. A tile takes a press only while no loader, message box or
// text entry is open and it is not folding away.
#include "core/currencies.h"
#include "ui/button.h"

namespace lf::ui {

class ShopTile : public obj_parent_botones {
  public:
    void on_create() override;
    void left_pressed(bool playSound = true) override;

  protected:
    virtual const char* sprite_name() const = 0;
};

class obj_shop_diam_vid : public ShopTile {
  public:
    LF_OBJECT(obj_shop_diam_vid)
    void on_click() override;
    void on_alarm(int index) override;
    void on_async(const AsyncEvent& event) override;
    void on_video_reward() override;
    // Blinks in the colour, `count` changes a few frames apart, to point the player here.
    void flash(int colour, int count);

    int cuanto = 3;

  private:
    int flash_colour_ = kWhite;
    int flash_left_ = 0;

  protected:
    const char* sprite_name() const override { return "spr_shop_video"; }

  private:
    void flash_step();
};

class obj_shop_estr_diam : public ShopTile {
  public:
    LF_OBJECT(obj_shop_estr_diam)
    void on_click() override;

    int cuantos_diamantes = 5;
    int cuantas_estrellas = 1;

  protected:
    const char* sprite_name() const override { return "spr_shop_canje"; }

  private:
    // The counter refresh of the last exchange; a second tap while it waits buys nothing.
    Ref<core::obj_descontardiamantes> pending_;
};

}  // namespace lf::ui
