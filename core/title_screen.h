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
    void on_step() override;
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

// The least of the start button: its title and its click; the button family's look and
// entry animations come with the interface kit.
class obj_button_start_game : public Instance {
  public:
    LF_OBJECT(obj_button_start_game)
    void on_create() override;
    void on_pointer_released() override;
    void on_user_event(int index) override;
    void on_draw() override;
    void updateText(bool pulse = false);

    bool animando = false;
    std::string title;

  private:
    void click();
};

}  // namespace lf::core
