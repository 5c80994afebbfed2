/*
 * Connects the core's and the room controller's hooks to the web-API operations, choosing the
 * callbacks for the two requests that need them.
 */
#include "social/czoapi_hooks.h"

#include "core/controllers.h"
#include "core/czoapi.h"
#include "core/hooks.h"
#include "engine/game.h"
#include "social/account_creation.h"
#include "social/czoapi_user.h"
#include "social/profile_save.h"
#include "social/request_errors.h"
#include "ui/back_controller.h"

namespace lf::social {

void register_czoapi_hooks(Game& game) {
    core::Hooks& h = core::hooks(game);
    // The controller is looked up at each call; while none is held, the locale isn't sent.
    h.set_locale_on_server = [](Game& g, const std::string& locale) {
        if (auto controller = core::held_controller<core::obj_czoapi>(g))
            czoapi_user_set_locale(*controller, locale, scr_callback_ok_standard,
                                   scr_callback_error_simple);
    };
    // The caller supplies the controller here. The account creation uses this hook to hand over a
    // token that arrived after its request was sent.
    h.czoapi_user_set_gcm_token = [](Instance& controller, const Value& token) {
        czoapi_user_set_gcm_token(controller, token, scr_callback_ok_set_gcm_token,
                                  scr_callback_error_sin_mensaje);
    };
    // Every room start sends the creation while the player has no account.
    ui::back_state(game).hooks.create_custom_user = create_custom_user;
    ui::back_state(game).hooks.updateUserNameOnServer = updateUserNameOnServer;
}

}  // namespace lf::social
