#pragma once
// The friendship state button of a card or of the profile popup: its frame is the state, its
// label says what a tap does (view, add, accept, cancel), and a tap asks its owner (cualsigo)
// to run that operation. On the profile screen the friend state is the remove control.
#include <cstdint>

#include "platform/value.h"
#include "ui/button.h"

namespace lf::social {

// The owners' alarms that run the operations.
inline constexpr int kAlarmRemoveFriend = 1;
inline constexpr int kAlarmAddFriend = 4;
inline constexpr int kAlarmAcceptFriend = 5;
inline constexpr int kAlarmCancelRequest = 6;

class obj_acciones_amigo : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_acciones_amigo)
    void on_create() override;
    void on_alarm(int index) override;
    void on_click() override;

    void changeButtonStatus(int state, bool animate = true);
    // The user id of the record shown, when it has one.
    std::optional<int64_t> user_id() const;

    Value userData;  // the user record shown; its flags follow cambiarEstadoAmistad

  private:
    bool on_profile_screen();
};

// The same button on the profile popup.
class obj_acciones_amigo_estadisticas : public obj_acciones_amigo {
  public:
    LF_OBJECT(obj_acciones_amigo_estadisticas)
};

// Lets every state button of the user follow cambiarEstadoAmistad (done once at start-up).
void register_friend_state_buttons(Game& game);

}  // namespace lf::social
