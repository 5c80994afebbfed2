#pragma once
// The title screen's start button: enters with one of three animations, glints when it has
// arrived, and on its click opens the loading overlay and either syncs the player with the
// server (when they have an account) or leaves the title screen.
#include "core/title_screen.h"
#include "ui/button.h"

namespace lf::ui {

class obj_button_start_game : public obj_parent_botones, public core::obj_button_start_game {
  public:
    LF_OBJECT(obj_button_start_game)
    using Instance::event_user;
    void on_create() override;
    void on_user_event(int index) override;
    void on_end_step() override;
    void on_click() override;
    void updateText(bool pulse = false) override;

    bool animando = false;
    Ref<obj_parent_botones> googleButton;

  private:
    void enter();
};

// Registered as the core's hook that makes the start button.
void create_start_button(Game& game, double x, double y);

}  // namespace lf::ui
