/*
 * Brings the player's data up in two stages and handles social replies. User event 1 restores the
 * login state and then either calls the loginWithoutGoogle hook or asks the games service about
 * the account. User event 0 belongs after userData has been loaded: it completes the record,
 * stores the session count and notifies obj_init_vars. Nothing in start_loading raises event 0, so
 * whoever finishes the load has to.
 */
#include "core/user_controller.h"

#include "core/core_globals.h"
#include "core/hooks.h"
#include "core/playerprefs.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "platform/services/reply_types.h"

namespace lf::core {

namespace {

// Only booleans and numbers can be true; a stored text such as "1" or "true" counts as false, as
// does null.
bool truthy(const Value& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0;
    return false;
}

std::string text_of(const Value& v) {
    return v.is_string() ? v.get<std::string>() : print_text(v);
}

}  // namespace

void obj_userController::on_create() {
    if (singleton()) return;
}

void obj_userController::on_user_event(int index) {
    if (index == 1) start_loading();
    if (index == 0) data_loaded();
}

void obj_userController::on_alarm(int index) {
    if (index == 1 && globals(game()).isLogged) saveDataOnGoogle(game());
}

void obj_userController::start_loading() {
    Game& g = game();
    CoreGlobals& gl = globals(g);
    print(g, 1, "-------USER_LOGIN: ---- Iniciando carga información usuario ---- ");
    logging = false;
    isAvailable = g.platform().services().games().available();
    isUserLoggedBefore = truthy(playerprefs_get(g, "is_user_logged_before", false));
    // The stored mark stands in for the login state before the games service is asked.
    gl.isLogged = isUserLoggedBefore;
    actualizandoData = false;
    Hooks& h = hooks(g);
    // The games service is asked only when its login is active and an earlier login was stored;
    // otherwise the hook takes over.
    if (!gl.googleLoginActive || !isUserLoggedBefore) {
        if (h.loginWithoutGoogle) {
            h.loginWithoutGoogle(*this);
        } else {
            print(g, 3,
                  "No login without the games service is registered; the player stays unloaded");
        }
        return;
    }
    print(g, 1, "Ya me logié antes, reviso si no cambió de cuenta");
    // The result is not used here; social events come in through on_async and are passed to
    // callbacksGooglePlayServices.
    g.platform().services().games().is_authenticated();
}

void obj_userController::data_loaded() {
    Game& g = game();
    CoreGlobals& gl = globals(g);
    Hooks& h = hooks(g);
    print(g, 1, "--- Fin Usuario DataLoad --- ");
    if (h.refresh_start_button) h.refresh_start_button(g, true);
    if (auto& name_hook = h.generateRandomName) {
        // Only an empty text gets a generated name; a username that is missing or not a text stays
        // as it is.
        const Value name = member_of(gl.userData, "username");
        if (name.is_string() && name.get<std::string>().empty())
            setUserValue(g, "username", name_hook(g));
    }
    if (member_of(gl.userData, "id_usuario").is_null())
        gl.userData["id_usuario"] = playerprefs_get(g, "id_usuario");
    // Read again because the preference may have filled it in. If it is still null,
    // crear_user_custom is set to mark that the server has no user yet.
    const Value id = member_of(gl.userData, "id_usuario");
    if (id.is_null()) {
        print(g, 1, "Usuario sin registrar en el server aún: ", id);
        gl.updateServer.crear_user_custom = true;
    } else {
        gl.updateServer.crear_user_custom = false;
        print(g, 1, "UserID: ", id);
        g.platform().services().crash_reports().set_user_id(text_of(id));
    }
    // The store counts this session; the record keeps the earlier count for the whole run.
    const double earlier = number_or_zero(member_of(gl.userData, "cantidad_sesiones"));
    playerprefs_set(g, "cantidad_sesiones", earlier + 1);
    // Outside room_intro no instance is notified, so a reload in another room does not raise the
    // event.
    if (g.world().room_name() == "room_intro") {
        if (auto init = g.world().first_named("obj_init_vars"))
            init->event_user(kPlayerLoadedEvent);
    }
}

void obj_userController::on_async(const AsyncEvent& event) {
    if (event.kind == AsyncKind::Social) social_reply(event.data);
}

void obj_userController::social_reply(const Value& reply) {
    Game& g = game();
    if (!reply.is_object() || !reply.contains("type")) {
        print(g, 1, "Async social ejecutado sin type: ", reply);
        return;
    }
    const std::string type = text_of(reply["type"]);
    print(g, 0, "Async social:", type);  // the reply itself may carry a token
    // The hook gets every reply that has a type, a new token included, before the token is stored
    // below.
    if (auto& games = hooks(g).callbacksGooglePlayServices) games(*this, reply);
    if (type != reply::kPushNewToken) return;
    print(g, 1, "--- NEW TOKEN RECEIVED ----");
    const Value token = reply.value("value", Value(""));
    globals(g).userData["_gcm_token"] = token;
    if (auto& store = hooks(g).set_gcm_token) store(g, token);
}

// Reads the count from before this session: on a first run data_loaded writes 1 to the preferences
// but leaves 0 in userData, so the answer stays true after the load.
bool primerSesion(Game& game) {
    return number_or_zero(member_of(globals(game).userData, "cantidad_sesiones")) == 0;
}

}  // namespace lf::core
