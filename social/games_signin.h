#pragma once
// The games-service sign-in and the cloud save of the player's synced values, behind the
// setting that turns the sign-in on (off by default: every start takes the guest road). A
// cloud save is restored only member by member, for synced members of the record's types,
// and the local data is wiped only for a save of another account's stable id, and only once
// the player agrees.
#include <string>

#include "platform/value.h"
#include "ui/button.h"

namespace lf::social {

inline constexpr const char* kUserDataDescription = "User Data";

// The sign-in button: gone at once unless the sign-in is turned on (and, on the profile
// screen, while the player is signed in already).
class obj_boton_login : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_boton_login)
    void on_create() override;
    void on_click() override;
};

void tryLogin(Instance& self);
// Every reply of the games service, by its type; runs as the login controller.
void callbacksGooglePlayServices(Instance& controller, const Value& reply);
void loginSuccessfull(Instance& controller);
// Restores a cloud save's members (a JSON text) into the record without scheduling a save.
void googleDataToUserData(Game& game, const std::string& data);
void borrarTodo(Game& game);
// The wipe before restoring this account's cloud save keeps the install's server account.
void borroDataYCargoPartida(Game& game);

}  // namespace lf::social
