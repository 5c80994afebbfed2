#pragma once
// The friendship state between the player and another user, read from and written to that
// user's record flags (es_amigo, solicitud_recibida, solicitud_enviada).
#include <cstdint>
#include <functional>

#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::social {

enum EstadoAmistad : int {
    kAmigo = 0,              // friend
    kSinRelacion = 1,        // no relation
    kSolicitudRecibida = 2,  // that user asked the player
    kSolicitudEnviada = 3,   // the player asked that user
};

// The first that holds: es_amigo, then solicitud_enviada, then solicitud_recibida, else none.
int estadoAmistad(const Value& record);
// Writes the three flags of a state into a record.
void setFriendFlags(Value& record, int state);

// What else shows a user's state (the state buttons); told first, before the record changes.
struct FriendshipHooks {
    std::function<void(Game&, int64_t userId, int state)> state_buttons_changed;
    // Opens the profile of a user (the state button of a friend, off the profile screen).
    std::function<void(Game&, int64_t userId)> show_profile;
};
FriendshipHooks& friendship_hooks(Game& game);

// The state buttons of that user switch, then the user's record (when it exists) gets the flags.
void cambiarEstadoAmistad(Game& game, int64_t userId, int state);

}  // namespace lf::social
