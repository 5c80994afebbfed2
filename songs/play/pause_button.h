#pragma once
// The pause button and the pause request it stands for. Its press, the Back key in a play room
// (which the room controller obj_back forwards) and the app being sent to the background all
// ask for the pause through its user event 0; duels refuse it (a friend duel with a notice, a
// quick duel with the offer to leave).
#include "ui/button.h"

namespace lf::songs {

inline constexpr double kPauseButtonX = 325, kPauseButtonY = 36;

class obj_botonpausa : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_botonpausa)
    void on_create() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;
    void on_click() override;
    void on_draw_gui() override;
    void visit_fields(FieldVisitor& v) override;

    int pausa = 0;         // a pause with the overlay is on
    bool editing = false;  // the chart editor's pause is on

  private:
    // In pause_request.cpp, above the pause and the pause menu that the request opens.
    void request_pause();
    void offer_leaving();
};

// What the tutorial's skip object offers instead of the pause menu.
class SkipOffer {
  public:
    virtual ~SkipOffer() = default;
    virtual void mostrarSkip() = 0;
};

// The pause request, as the button's own press makes it; nothing without a pause button.
void scr_pedir_pausa(Game& game);

}  // namespace lf::songs
