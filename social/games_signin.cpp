/*
 * Signs the player in to the games service and joins the local record with the cloud save.
 * tryLogin sends the request, and the replies come back through callbacksGooglePlayServices, which
 * hands them on by type: sign-in, list of saves, then either a first commit or the opening of the
 * existing save. Both of those roads end in loginSuccessfull, while refusals and most failures
 * fall back to guest play. The steps are tied together by the controller's logging and
 * isUserLoggedBefore flags and by creating_slot. Restoring filters the save member by member, and
 * wiping resets the record before another one takes its place.
 */
#include "social/games_signin.h"

// Index of this file
// [SECTION] the button and the sign-in
// [SECTION] replies of the games service
// [SECTION] restoring and wiping

#include <algorithm>

#include "core/analytics.h"
#include "core/controllers.h"
#include "core/core_globals.h"
#include "core/hooks.h"
#include "core/palette.h"
#include "core/playerprefs.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/request.h"
#include "core/translate.h"
#include "core/user_controller_object.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "platform/services/reply_types.h"
#include "social/account.h"
#include "social/profile_save.h"
#include "ui/loading.h"
#include "ui/message_box.h"
#include "ui/messages.h"

namespace lf::social {

namespace {

// 1,048,576 bytes; googleDataToUserData does not even parse a longer text.
constexpr size_t kMaxCloudBytes = 1024 * 1024;
constexpr int kCloudGameId = 8;

// Null when the instance is not the login controller, so callers test the result before they touch
// its flags.
core::obj_userController* controller_of(Instance& self) {
    return dynamic_cast<core::obj_userController*>(&self);
}

// Accepts a boolean or a number, so 1 and true both hold; any text, "true" included, reads as
// false.
bool flag(const Value& v) {
    return v.is_boolean() ? v.get<bool>() : v.is_number() && v.get<double>() != 0;
}

std::string text_of(const Value& v) {
    return v.is_string() ? v.get<std::string>() : "";
}

void guest(Instance& controller) {
    loginWithoutGoogle(controller);
}

// A question box asked by the controller: OK and Cancel run their scripts in it.
void ask(Instance& controller, const std::string& text, Callback<> ok, Callback<> cancel) {
    auto box = ui::scr_mensaje(controller.game(), text, ui::kShowBox);
    if (!box) {
        // No box in this room: the answer that keeps the local data.
        if (cancel) cancel(controller);
        return;
    }
    box->soy_yes = 1;
    box->no_grande = 0;
    box->cual_pregunta = controller.ref();
    box->queEjecuto = std::move(ok);
    box->queEjecutoCuandoCancelo = std::move(cancel);
}

// The record's members for the first cloud save: all but this install's tokens.
std::string whole_record(Game& game) {
    // A copy, so that erasing the tokens leaves the live record whole.
    Value data = core::globals(game).userData;
    for (const char* secret : {"api_token", "_gcm_token"})
        data.erase(secret);
    // With the replace handler, bytes that are not valid UTF-8 become replacement characters; the
    // default handler would throw on them.
    return data.dump(-1, ' ', false, Value::error_handler_t::replace);
}

// Lets commit_reply tell the commit that ends a sign-in from an ordinary save, as both come back
// with the same reply type.
struct SigninState {
    bool creating_slot = false;  // the first cloud save was sent
};

SigninState& signin(Game& game) {
    return game.state<SigninState>();
}

}  // namespace

// [SECTION] the button and the sign-in ---------------------------------------------------

void obj_boton_login::on_create() {
    // The test comes before the parent's on_create, so a button that has no place here leaves
    // without sprite or label.
    Game& g = game();
    const core::CoreGlobals& gl = core::globals(g);
    if (!gl.googleLoginActive || (world().room_name() == kProfileRoom && gl.isLogged)) {
        destroy();
        return;
    }
    // A sprite that is already set is kept; a negative index means there is none yet.
    if (sprite_index < 0)
        if (auto spr = g.sprites().find("spr_boton_login")) sprite_index = *spr;
    obj_parent_botones::on_create();
    if (world().room_name() == "room_intro") image_xscale = image_yscale = 0.85;
    ui::TextParams& label = activeTitle();
    label._text = core::getTranslate(g, "ingresar_google", "Login with Google");
    label._colorText = core::rgb(0x828181);
    label._xscale = label._yscale = 0.8;
    label._halign = label._valign = 1;
}

void obj_boton_login::on_click() {
    tryLogin(*this);
}

void tryLogin(Instance& self) {
    Game& g = self.game();
    GamesService& games = g.platform().services().games();
    if (!games.available()) {
        ui::scr_mensaje(g,
                        core::getTranslate(g, "necesita_google_play",
                                           "Google Play Games is required to access your account"),
                        ui::kShowToast);
        const std::string page = g.platform().settings().get_text("games_service_app_url", "");
        if (!page.empty()) g.platform().device().open_url(page);
        return;
    }
    auto controller = core::held_controller<core::obj_userController>(g);
    if (!controller) return;
    if (!core::globals(g).isLogged && !controller->logging) {
        // Set before the request goes out, so a second tap cannot send another one. sign_in_reply
        // clears it on failure and loginSuccessfull on success.
        controller->logging = true;
        ui::scr_cargar(g, core::getTranslate(g, "iniciando_sesion", "Logging in..."));
        games.sign_in();
    } else {
        // Reached when the player is signed in already or a sign-in is still running.
        guest(*controller);
    }
}

// The common end of a sign-in, called by commit_reply after the first cloud save and by open_reply
// after a restore. The flags are set before the start button is refreshed and the controller's
// event runs, so both find the player signed in.
void loginSuccessfull(Instance& controller) {
    Game& g = controller.game();
    core::globals(g).isLogged = true;
    core::setUserValue(g, "is_user_logged_before", true);
    if (auto* c = controller_of(controller)) {
        c->isUserLoggedBefore = true;
        c->logging = false;
    }
    core::scr_analytics_event(g, "login", Value{{"method", "Google"}});
    if (auto& refresh = core::hooks(g).refresh_start_button) refresh(g, false);
    controller.event_user(0);
    ui::scr_descargar(g);
    if (g.world().room_name() == kProfileRoom) g.world().room_goto("room_menu");
}

// [SECTION] replies of the games service ---------------------------------------------------

namespace {

// The check whether the service already knows the player. An authenticated account is not enough
// to go on to the cloud save: the player must also have signed in on this install before,
// otherwise play goes on as a guest.
void authentication_reply(Instance& controller, const Value& reply, bool was_logged) {
    Game& g = controller.game();
    if (!flag(core::member_of(reply, "success"))) {
        if (core::scr_os_is_network_connected(g))
            core::print(g, 2, "The games service did not answer the authentication check");
        guest(controller);
        return;
    }
    if (flag(core::member_of(reply, "isAuthenticated")) && was_logged)
        core::loadUserDataInSlot(g);
    else
        guest(controller);
}

// Unlike the authentication check, this goes on without an earlier sign-in. The error toast needs
// a reply that succeeded but was not authenticated, and a player who had signed in before; the
// other failures go to guest play without a message.
void sign_in_reply(Instance& controller, const Value& reply, bool was_logged) {
    Game& g = controller.game();
    if (flag(core::member_of(reply, "success")) &&
        flag(core::member_of(reply, "isAuthenticated"))) {
        core::loadUserDataInSlot(g);
        return;
    }
    if (flag(core::member_of(reply, "success")) && was_logged)
        ui::scr_mensaje(g,
                        core::getTranslate(g, "error_cuenta_google",
                                           "Error while trying to login with Google account, "
                                           "try again"),
                        ui::kShowToast);
    if (auto* c = controller_of(controller)) c->logging = false;
    guest(controller);
}

void first_cloud_save(Game& game) {
    // Marked before the commit is sent, so its reply is sure to find the mark.
    signin(game).creating_slot = true;
    game.platform().services().games().saved_game_commit(core::kCloudSlot, kUserDataDescription,
                                                         whole_record(game));
}

// The stable id of a saved game's owner: its account id, never its display name.
std::string owner_id(const Value& snapshot) {
    // Empty when the id is not a text; callers then skip the owner comparison and leave the stored
    // ownerId as it is.
    return text_of(core::member_of(core::member_of(snapshot, "owner"), "playerId"));
}

// Decides what becomes of the local data. No save in our slot: the local record is uploaded. A
// save of another owner: the player chooses between a wipe and keeping the data, and is a guest
// either way. A save of the same or a so far unknown owner: it is opened at once for a player who
// had signed in before, and after a question for a new one.
void list_reply(Instance& controller, const Value& reply, bool was_logged) {
    Game& g = controller.game();
    ui::scr_descargar(g);
    const Value snapshots = core::member_of(reply, "snapshots");
    if (!flag(core::member_of(reply, "success")) || !snapshots.is_array()) {
        guest(controller);
        return;
    }
    // The account may hold other saves; the one under our slot name is the one that counts.
    const auto own = std::find_if(snapshots.begin(), snapshots.end(), [](const Value& s) {
        return core::member_of(s, "uniqueName") == core::kCloudSlot;
    });
    if (own == snapshots.end()) {
        first_cloud_save(g);
        return;
    }
    const std::string id = owner_id(*own);
    const std::string known = text_of(core::getUserValue(g, "ownerId", ""));
    const Value name = core::member_of(core::member_of(*own, "owner"), "displayName");
    if (name.is_string()) core::setUserValue(g, "ownerName", name);
    // Both ids must be known to disagree. With "A1" stored and "B2" in the save the question is
    // asked; with nothing stored, "B2" passes and is kept below as the owner.
    if (!id.empty() && !known.empty() && id != known) {
        // Another account's save: the local data goes only if the player says so.
        ask(
            controller,
            core::getTranslate(g, "discrepancia_datos",
                               "This device holds another account's data. Delete it and go on "
                               "as a guest?"),
            [](Instance& self) {
                // The wipe comes first, so the guest starts from the default record.
                borrarTodo(self.game());
                guest(self);
            },
            [](Instance& self) { guest(self); });
        return;
    }
    if (!id.empty()) core::setUserValue(g, "ownerId", id);
    // An earlier sign-in on this install counts as consent to the restore; without one, the player
    // is asked before local data is replaced.
    if (was_logged) {
        g.platform().services().games().saved_game_open(core::kCloudSlot);
        return;
    }
    ask(
        controller,
        core::getTranslate(g, "cuenta_encontrada",
                           "We found saved data in your account. Load it? The data on this "
                           "device will be replaced."),
        [](Instance& self) { borroDataYCargoPartida(self.game()); },
        [](Instance& self) { guest(self); });
}

// Serves two kinds of commit: a sync of the values, marked by actualizandoData, and the first save
// of a sign-in, marked by creating_slot. Just the second goes on to finish the sign-in.
void commit_reply(Instance& controller, const Value& reply) {
    Game& g = controller.game();
    auto* c = controller_of(controller);
    const bool ok = flag(core::member_of(reply, "success"));
    if (c && c->actualizandoData) {
        if (!ok) core::print(g, 1, "The cloud save of the synced values was not committed");
        // Cleared after a failed commit as well, since this reply ends the sync either way.
        c->actualizandoData = false;
    }
    if (!ok || !signin(g).creating_slot) return;
    // Cleared before the next save starts, so that a later commit reply does not finish the
    // sign-in a second time.
    signin(g).creating_slot = false;
    core::saveDataOnGoogle(g);
    core::setUserValue(g, "slot_created_before", true);
    loginSuccessfull(controller);
}

// Finishes a restore. A failed open or data that is not text returns with nothing restored and the
// sign-in not completed. The order matters: the save's members go in first, and the gaps they
// leave are filled afterwards.
void open_reply(Instance& controller, const Value& reply) {
    Game& g = controller.game();
    ui::scr_descargar(g);
    const Value data = core::member_of(reply, "data");
    if (!flag(core::member_of(reply, "success")) || !data.is_string()) return;
    googleDataToUserData(g, data.get<std::string>());
    // Tested after the restore, so a gameId that came from the save or was kept from before wins
    // over this one.
    if (core::getUserValue(g, "gameId").is_null()) core::setUserValue(g, "gameId", kCloudGameId);
    // The owner is known again after a wipe before the restore.
    const Value meta = core::member_of(reply, "snapshotMetadata");
    if (const std::string id = owner_id(meta); !id.empty()) core::setUserValue(g, "ownerId", id);
    // The account picture stands in when the record has no image of its own. It is requested here,
    // and its path arrives later in picture_reply.
    if (core::getUserValue(g, "userImage").is_null()) {
        const Value owner = core::member_of(meta, "owner");
        const Value uri = core::member_of(owner, "iconImageUri");
        if (uri.is_string()) g.platform().services().games().picture_path(uri.get<std::string>());
    }
    loginSuccessfull(controller);
}

void picture_reply(Game& game, const Value& reply) {
    const Value path = core::member_of(reply, "path");
    if (!flag(core::member_of(reply, "success")) || !path.is_string()) return;
    core::setUserValue(game, "userImagePath", path);
    core::setUserValue(game, "userImage", path);
}

}  // namespace

void callbacksGooglePlayServices(Instance& controller, const Value& reply) {
    const std::string type = text_of(core::member_of(reply, "type"));
    auto* c = controller_of(controller);
    // Read once before the handlers run, because loginSuccessfull sets isUserLoggedBefore; the
    // handlers thus see the state from before this reply. It is false when the caller is not the
    // login controller.
    const bool was_logged = c && c->isUserLoggedBefore;
    if (type == reply::kGamesAuthenticated) authentication_reply(controller, reply, was_logged);
    if (type == reply::kGamesSignIn) sign_in_reply(controller, reply, was_logged);
    if (type == reply::kGamesSavedList) list_reply(controller, reply, was_logged);
    if (type == reply::kGamesSavedCommit) commit_reply(controller, reply);
    if (type == reply::kGamesSavedOpen) open_reply(controller, reply);
    if (type == reply::kGamesPicturePath) picture_reply(controller.game(), reply);
}

// [SECTION] restoring and wiping -----------------------------------------------------------

namespace {

// The server account of this install: its token is never in a cloud save, so a restore
// keeps the id and name that go with it.
constexpr const char* kAccountKeys[] = {"id_usuario", "username", "api_token", "_gcm_token",
                                        "gameId"};

// Matches by the key's text; restorable uses it to protect the keys that belong together with the
// local token.
bool account_key(const std::string& key) {
    return std::find(std::begin(kAccountKeys), std::end(kAccountKeys), key) !=
           std::end(kAccountKeys);
}

// A restored member must be a synced one and of the type the record holds for it.
bool restorable(Game& game, const std::string& key, const Value& value) {
    const auto& keys = core::globals(game).keysToSync;
    if (core::never_in_cloud(key) || std::find(keys.begin(), keys.end(), key) == keys.end())
        return false;
    // An install with a server account keeps its own id and name; one without may take them from
    // the save.
    if (account_key(key) && have_user(game)) return false;
    const Value current = core::member_of(core::globals(game).userData, key);
    // With null on either side there is no type to compare, so plain values pass and containers do
    // not: for a null member, 5 is taken and [1] is refused.
    if (current.is_null() || value.is_null()) return !value.is_object() && !value.is_array();
    // Whole and fractional numbers have different types in the JSON library, so numbers are
    // matched as a group: 3 may be replaced by 3.5, but true may not be replaced by 1.
    if (current.is_number()) return value.is_number();
    return current.type() == value.type();
}

}  // namespace

void googleDataToUserData(Game& game, const std::string& data) {
    // Parsing runs without exceptions. A malformed text gives a discarded value and an oversized
    // one gives null, so the object test below turns both away.
    Value save = data.size() <= kMaxCloudBytes ? Value::parse(data, nullptr, false) : Value();
    if (!save.is_object()) {
        core::print(game, 2, "The cloud save is not a record; nothing restored");
        return;
    }
    // A refused member is logged and skipped, and the rest of the save is still restored.
    for (const auto& [key, value] : save.items()) {
        if (!restorable(game, key, value)) {
            core::print(game, 1, "A cloud save member was left out:", key);
            continue;
        }
        if (key == "jsonCanciones") {
            // A record without its song text of its own lets any plain value by.
            auto& load = core::hooks(game).cargarCancionesDesdeGoogle;
            // The songs go to the hook and not into the record here; with no hook set they are
            // dropped.
            if (load && value.is_string()) load(game, value.get<std::string>());
            if (!value.is_string()) core::print(game, 1, "The cloud save's songs are not a text");
            continue;
        }
        // The restored session count includes the session now running: 12 in the save becomes 13.
        const Value stored =
            key == "cantidad_sesiones" ? Value(core::number_or_zero(value) + 1) : value;
        core::setUserValue(game, key, stored, false);
    }
}

void borrarTodo(Game& game) {
    // Must come before the write of is_user_logged_before below, which it would otherwise erase.
    core::playerprefs_delete_all(game);
    core::CoreGlobals& g = core::globals(game);
    g.isLogged = false;
    if (auto c = core::held_controller<core::obj_userController>(game)) {
        // While this is true, tryLogin sends no new sign-in request.
        c->logging = true;
        c->isUserLoggedBefore = false;
    }
    core::playerprefs_set(game, "is_user_logged_before", false);
    // The defaults are put in place before the record is loaded again, so no value of the wiped
    // player is left as the starting point.
    core::setUserDataDefault(game);
    core::loadUserData(game);
}

void borroDataYCargoPartida(Game& game) {
    // The account members are read out before the wipe and written back after it. Written back in
    // time, they make restorable refuse the save's versions when open_reply brings them in.
    Value account = Value::object();
    for (const char* key : kAccountKeys)
        account[key] = core::getUserValue(game, key);
    borrarTodo(game);
    for (const auto& [key, value] : account.items())
        if (!value.is_null()) core::setUserValue(game, key, value, false);
    ui::scr_cargar(game, std::nullopt);
    game.platform().services().games().saved_game_open(core::kCloudSlot);
}

}  // namespace lf::social
