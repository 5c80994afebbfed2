/*
 * Reads the relation with a user out of three record flags, writes it back, and passes a change on
 * to the state buttons before the stored user record takes it.
 */
#include "social/friendship.h"

#include <string>

#include "core/core_globals.h"
#include "core/record_member.h"
#include "engine/game.h"

namespace lf::social {

namespace {

// True or a nonzero number counts as set; a text such as "1" does not.
bool set(const Value& record, const char* name) {
    const Value v = core::member_of(record, name);
    if (v.is_boolean()) return v.get<bool>();
    return v.is_number() && v.get<double>() != 0;
}

}  // namespace

int estadoAmistad(const Value& record) {
    if (set(record, "es_amigo")) return kAmigo;
    if (set(record, "solicitud_enviada")) return kSolicitudEnviada;
    if (set(record, "solicitud_recibida")) return kSolicitudRecibida;
    return kSinRelacion;
}

void setFriendFlags(Value& record, int state) {
    record["es_amigo"] = state == kAmigo;
    // Stored as 1 or 0 while the other two are booleans; set reads both kinds.
    record["solicitud_recibida"] = state == kSolicitudRecibida ? 1 : 0;
    record["solicitud_enviada"] = state == kSolicitudEnviada;
}

FriendshipHooks& friendship_hooks(Game& game) {
    return game.state<FriendshipHooks>();
}

void cambiarEstadoAmistad(Game& game, int64_t userId, int state) {
    if (auto& buttons = friendship_hooks(game).state_buttons_changed) buttons(game, userId, state);
    Value& users = core::globals(game).dataUsuarios;
    const std::string key = std::to_string(userId);
    // A user without a stored record is skipped; no record is created here.
    if (users.is_object() && users.contains(key) && users[key].is_object())
        setFriendFlags(users[key], state);
}

}  // namespace lf::social
