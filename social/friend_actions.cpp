/*
 * Starts the friend requests and applies their outcome. The starting functions send the request
 * with a pair of callbacks; when the reply arrives, the callback writes the new relation with
 * cambiarEstadoAmistad, shows a message where there is one and calls scr_descargar. The relation
 * is not touched before the reply, so until then the old state stands.
 */
#include "social/friend_actions.h"

#include "core/request.h"
#include "core/translate.h"
#include "engine/instance.h"
#include "social/czoapi_friend.h"
#include "social/friendship.h"
#include "social/request_errors.h"
#include "social/user_records.h"
#include "ui/loading.h"

namespace lf::social {

namespace {

// Differs from say by the final argument, 4, which sends the text to the loading overlay instead
// of showing it as a message.
void loading(Instance& owner, const char* key, const char* text) {
    core::getTranslate(owner.game(), key, text, 1, 4);
}

void say(Instance& self, const char* key, const char* text) {
    core::getTranslate(self.game(), key, text, 1);
}

// The common handler, for the operations whose failures it reports.
void common_error(Instance& self, int code, const std::string& title, const std::string& detail,
                  int64_t) {
    // Accept and deny have error callbacks that carry a user id, which scr_callback_error does not
    // take. This adapter drops it.
    scr_callback_error(self, code, title, detail);
}

}  // namespace

void friend_add(Instance& owner, const Value& name_or_id) {
    loading(owner, "env_amist", "Sending request");
    // A typed name gives no id at this point, so none can be bound; the reply callback has to read
    // it from the reply.
    czoapi_friend_add(owner, name_or_id, scr_callback_friend_add, scr_callback_error);
}

void friend_accept(Instance& owner, int64_t id) {
    loading(owner, "aceptando_amigo", "Accepting friend");
    czoapi_friend_accept(owner, id, scr_callback_friend_accept, common_error);
}

void friend_deny(Instance& owner, int64_t id) {
    loading(owner, "eliminando_amigo", "Deleting friend");
    czoapi_friend_deny(owner, id, scr_callback_friend_deny, common_error);
}

void friend_cancel_request(Instance& owner, int64_t id) {
    loading(owner, "cancelando_solicitud", "Canceling request");
    // Withdrawing a request uses the same call as ending a friendship. The deny callback fits
    // because it also sets kSinRelacion and shows no message about a deleted friend.
    czoapi_friend_unfriend(owner, id, scr_callback_friend_deny, scr_callback_error_unfriend);
}

void friend_remove(Instance& owner, int64_t id, bool with_loading, bool connected_card) {
    if (with_loading) loading(owner, "eliminando_amigo", "Deleting friend");
    // The flag changes only the reply callback; failures are handled alike for both kinds of card.
    czoapi_friend_unfriend(owner, id,
                           connected_card ? scr_callback_friend_unfriend_users_conectados
                                          : scr_callback_friend_unfriend,
                           scr_callback_error_unfriend);
}

void scr_callback_friend_add(Instance& self, const Value& reply) {
    // If the reply yields no recipient_id, no relation is changed, but the message and the release
    // below still follow, so the overlay does not stay up.
    if (auto id = whole_member(reply, "recipient_id"))
        cambiarEstadoAmistad(self.game(), *id, kSolicitudEnviada);
    say(self, "amist_env_ok", "Request sent correctly");
    ui::scr_descargar(self.game());
}

void scr_callback_friend_accept(Instance& self, const Value&, int64_t user_id) {
    cambiarEstadoAmistad(self.game(), user_id, kAmigo);
    ui::scr_descargar(self.game());
    say(self, "amist_acept_ok", "Request accepted correctly");
}

void scr_callback_friend_deny(Instance& self, const Value&, int64_t user_id) {
    cambiarEstadoAmistad(self.game(), user_id, kSinRelacion);
    ui::scr_descargar(self.game());
}

void scr_callback_friend_unfriend(Instance& self, const Value&, int64_t user_id) {
    say(self, "eliminado_ok", "Friend deleted correctly");
    cambiarEstadoAmistad(self.game(), user_id, kSinRelacion);
    ui::scr_descargar(self.game());
}

void scr_callback_friend_unfriend_users_conectados(Instance& self, const Value&, int64_t user_id) {
    cambiarEstadoAmistad(self.game(), user_id, kSinRelacion);
    ui::scr_descargar(self.game());
    say(self, "eliminado_ok",
        "Friend deleted correctly, you can re-send a request in 'New Friend'");
}

void scr_callback_error_unfriend(Instance& self, int code, const std::string&, const std::string&,
                                 int64_t user_id) {
    Game& game = self.game();
    // This code ends in the same relation as a successful reply, so the buttons stop showing the
    // old one. For other codes the network state only selects the message.
    if (code == 422) {
        say(self, "eliminado_ok", "Friend deleted correctly");
        cambiarEstadoAmistad(game, user_id, kSinRelacion);
    } else if (core::scr_os_is_network_connected(game)) {
        say(self, "err_indef_b", "There was an error, try again in a few seconds.");
    } else {
        say(self, "necesita_online", "Connect to the internet to use this function");
    }
    // Placed after the branches so that each outcome releases the overlay, whichever message was
    // shown.
    ui::scr_descargar(game);
}

}  // namespace lf::social
