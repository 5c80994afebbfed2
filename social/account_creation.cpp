#include "social/account_creation.h"

#include "core/controllers.h"
#include "core/core_globals.h"
#include "core/czoapi.h"
#include "core/czoapi_transport.h"
#include "core/game_controller.h"
#include "core/hooks.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/request.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "social/czoapi_user.h"

namespace lf::social {

namespace {

constexpr int kNameTaken = 422;
constexpr size_t kHeldTokenLength = 10;  // a token longer than this is a real one
constexpr int kSuffixLow = 11, kSuffixHigh = 300;

std::string record_name(Game& game) {
    const Value name = core::member_of(core::globals(game).userData, "username");
    return name.is_string() ? name.get<std::string>() : "";
}

bool holds_token(Game& game) {
    const Value token = core::member_of(core::globals(game).userData, "api_token");
    return token.is_string() && token.get<std::string>().size() > kHeldTokenLength;
}

// What the request layer counted: above 0 when this failure is the only one since a 2xx.
int reintentos(Game& game) {
    auto controller = core::held_controller<core::obj_gameController>(game);
    return controller ? controller->reintentos : 0;
}

std::string push_token(Game& game) {
    const Value token = core::member_of(core::globals(game).userData, "_gcm_token");
    return token.is_string() ? token.get<std::string>() : "";
}

// A creation sent before the device had its push token leaves the server without one: the
// token is handed over when it is there, or as soon as it comes, so pushes reach this player.
void hand_over_push_token(Instance& self, const std::string& sent) {
    Game& game = self.game();
    const std::string now = push_token(game);
    if (!sent.empty() && now == sent) return;
    core::Hooks& h = core::hooks(game);
    if (!now.empty() && h.czoapi_user_set_gcm_token)
        h.czoapi_user_set_gcm_token(self, Value(now));
    else
        core::czoapi_globals(game).actualizar_en_el_server = true;
}

void send_creation(Instance& self, const std::string& name) {
    core::print(self.game(), 1, "Creando usuario en el server:", name);
    const std::string sent = push_token(self.game());
    auto created = [sent](Instance& caller, const Value& reply) {
        // A reply without its id, name or token stores nothing; the flag stays for the next
        // room.
        if (!core::scr_callback_background_create_user(caller, reply)) {
            core::print(caller.game(), 2, "The server account is still to be made");
            return;
        }
        hand_over_push_token(caller, sent);
    };
    czoapi_user_create(self, name, account_locale(self.game()), created, callbackErrorCreateUser);
}

}  // namespace

std::string account_locale(Game& game) {
    return game.platform().device().language();
}

void create_custom_user(Game& game) {
    if (!core::scr_os_is_network_connected(game)) return;
    auto controller = core::held_controller<core::obj_czoapi>(game);
    if (!controller) {
        core::print(game, 2, "No web-API controller: the server account waits for the next room");
        return;
    }
    send_creation(*controller, record_name(game));
}

void callbackErrorCreateUser(Instance& self, int code, const std::string& title,
                             const std::string&) {
    Game& game = self.game();
    core::print(game, 1, "The server account was not made:", code, title);
    if (code != kNameTaken) return;
    if (holds_token(game)) {
        // Creating again would fail the same way at every room start.
        core::globals(game).updateServer.crear_user_custom = false;
        core::print(game, 2,
                    "The name is taken and the record already holds a token: the background "
                    "account creation stops");
        return;
    }
    if (reintentos(game) <= 0) return;
    const auto suffix = game.rng().irandom(kSuffixLow, kSuffixHigh);
    send_creation(self, record_name(game) + std::to_string(suffix));
}

}  // namespace lf::social
