#pragma once
// The friend operations of the online screen's cards, run by their alarms: the request card
// accepts or denies, the recently-connected card adds, accepts, cancels or removes, the friend
// card removes; the request and friend cards fold away after theirs. Also the request card's
// answer buttons and the remove button, which ask before they act.
#include "ui/button.h"

namespace lf::social {

inline constexpr int kCardAcceptAlarm = 0;  // request card
inline constexpr int kCardDenyAlarm = 1;    // request card; remove on the other two
inline constexpr int kCardFoldAlarm = 9;
inline constexpr int kCardFoldDelay = 20;      // frames from the operation to the fold
inline constexpr int kReloadRestartEvent = 0;  // the reload button restarts the screen

// Accept on a request card: no question asked.
class obj_ok_aceptar_amigo : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_ok_aceptar_amigo)
    void on_create() override;
    void on_click() override;
};

// Refuse on a request card, after a question.
class obj_no_aceptar_amigo : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_no_aceptar_amigo)
    void on_create() override;
    void on_click() override;
};

// Remove a friend, after a question; it takes no press while its frame is 1.
class obj_eliminar_amigo : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_eliminar_amigo)
    void on_create() override;
    void left_pressed(bool playSound = true) override;
    void on_click() override;
};

// The cards' alarms run these operations (done once at start-up).
void register_friend_cards(Game& game);

}  // namespace lf::social
