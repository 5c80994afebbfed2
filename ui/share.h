#pragma once
// Sharing the game through the device's share sheet. The share panel rewards the first share
// of the install with 5 stars (on the tap, whether or not the player completes the share) and
// counts every tap; the drop-down entry and the small top-bar button only share.
#include <string>

#include "ui/bar_button_base.h"
#include "ui/button.h"

namespace lf::ui {

inline constexpr int kShareReward = 5;

// Opens the share sheet with the game's text and its store page; nothing waits for it.
void scr_compartir(Game& game);

// The share panel: frame 0 before the first share, 1 after.
class obj_botoncompartir : public obj_parent_botones {
  public:
    LF_OBJECT(obj_botoncompartir)
    void on_create() override;
    void on_click() override;
    void on_draw() override;

    int ya_comparti_juego = 0;
    int cantidad_compartidas = 0;
    std::string texto_panel;

  private:
    void reward_first_share();
    void draw_reward();
};

// The share entry of the user badge's drop-down.
class obj_compartir_despleg : public obj_parent_botones {
  public:
    LF_OBJECT(obj_compartir_despleg)
    void on_create() override;
    void on_click() override;
};

// The small share button of the top bar; one for the whole run.
class obj_mini_compartir : public obj_parent_boton_interfaz {
  public:
    LF_OBJECT(obj_mini_compartir)
    void on_create() override;
    void on_click() override;
};

}  // namespace lf::ui
