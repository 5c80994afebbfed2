#include "social/czoapi_hooks.h"

#include "core/controllers.h"
#include "core/core_globals.h"
#include "core/czoapi.h"
#include "core/hooks.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "social/account.h"
#include "social/czoapi_user.h"

namespace lf::social {

namespace {

void release_hold(Game& game) {
    if (auto& release = core::hooks(game).scr_descargar) release(game);
}

// The locale's failure only tells the player that something went wrong.
void locale_failed(Instance& self, int, const std::string&, const std::string&) {
    Game& game = self.game();
    game.platform().device().toasts().show(
        core::getTranslate(game, "error_indef", "There was a mistake"));
    release_hold(game);
}

void gcm_token_sent(Instance& self, const Value&) {
    Game& game = self.game();
    core::print(game, 0, "gcm token actualizado en el servidor");
    set_gcm_token(game, core::member_of(core::globals(game).userData, "_gcm_token"));
}

void gcm_token_failed(Instance& self, int, const std::string&, const std::string&) {
    core::print(
        self.game(), 0,
        std::string("Error al ejecutar el ultimo callback en el objeto: ") + self.object_name());
    release_hold(self.game());
}

}  // namespace

void register_czoapi_hooks(Game& game) {
    core::Hooks& h = core::hooks(game);
    h.set_locale_on_server = [](Game& g, const std::string& locale) {
        if (auto controller = core::held_controller<core::obj_czoapi>(g))
            czoapi_user_set_locale(*controller, locale, {}, locale_failed);
    };
    h.czoapi_user_set_gcm_token = [](Instance& controller, const Value& token) {
        czoapi_user_set_gcm_token(controller, token, gcm_token_sent, gcm_token_failed);
    };
}

}  // namespace lf::social
