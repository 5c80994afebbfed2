#pragma once
// The base of the title-bar buttons: a screen button that acts at the press (the click sound,
// no shrink) and goes to the button's target room. The Back key clicks every one present.
#include <string>

#include "ui/button.h"

namespace lf::ui {

inline constexpr double kTitleTextX = 70, kTitleTextY = 29, kTitleTextScale = 0.63;

class obj_parent_boton_titulos : public obj_parent_botones {
  public:
    LF_OBJECT(obj_parent_boton_titulos)
    void on_create() override;
    void on_click() override;
    void on_draw_gui() override;
    // The press acted already: the release only ends the press. (A slide shorter than the
    // button's width would otherwise leave it under the finger and act twice.)
    void left_released() override;

    std::string texto = "Volver";
    std::string roomGoTo = "room_inicio";

  protected:
    // A member's creation: the family's, then its label (a text key) and target.
    void title_create(const char* key, const char* room);
};

}  // namespace lf::ui
