#pragma once
// The title screen's start button: enters with one of three animations, glints when it has
// arrived, and on its click opens the loading overlay and either syncs the player with the
// server (when they have an account) or leaves the title screen.
#include "ui/button.h"

namespace lf::ui {

inline constexpr double kLoginButtonAbove = 137;

class obj_button_start_game : public obj_parent_botones {
  public:
    LF_OBJECT(obj_button_start_game)
    void on_create() override;
    void on_user_event(int index) override;
    void on_end_step() override;
    void on_click() override;
    // Sets the title; with true also gives the button a short shrink-and-grow pulse.
    void updateText(bool pulse = false);

    bool animando = false;
    Ref<obj_parent_botones> googleButton;

  private:
    void enter();
    void fold_login_buttons();
    void add_login_button();
};

// Registered as the core's hooks that make the start button and refresh its title.
void create_start_button(Game& game, double x, double y);
void refresh_start_button(Game& game, bool pulse);

}  // namespace lf::ui
