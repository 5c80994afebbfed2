#pragma once
// The title screen of the first room: the logo (whose user event 9 is the title decision),
// the "Cargando" text with its cycling dots, and the start button.
#include <string>

#include "engine/instance.h"

namespace lf::core {

class obj_seq_intro : public Instance {
  public:
    LF_OBJECT(obj_seq_intro)
    void on_create() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;

  private:
    void title_decision();
};

class obj_seq_text : public Instance {
  public:
    LF_OBJECT(obj_seq_text)
    void on_create() override;
    void on_alarm(int index) override;
    void on_step() override;
    void on_draw() override;

    std::string textoCargando;
    int color_cargando = 0;
    bool cargando = true;
    int puntitos = 3;
    std::string puntitos_text = "...";
};

// The start button as the core sees it. The interface kit builds it on its button base and
// registers the hook that makes it; the login controller refreshes its title.
class obj_button_start_game {
  public:
    virtual ~obj_button_start_game() = default;
    // Sets the title; with true also gives the button a short shrink-and-grow pulse.
    virtual void updateText(bool pulse = false) = 0;
    // Fires a user event of the button (10 is its click).
    void event_user(int index);
};

}  // namespace lf::core
