#pragma once
// The title screen of the first room: the logo (whose user event 9 is the title decision) and
// the "Cargando" text with its cycling dots. The interface kit makes the start button.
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

// Leaves the title screen for the game: a player with a server account is synced first (the
// sync moves on when it answers); any other player goes on at once. `caller` receives the
// sync's replies.
void continue_after_title(Instance& caller);

}  // namespace lf::core
