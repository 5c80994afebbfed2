/*
 * Runs the web-API controller through its life as an engine instance. Creation resets the shared
 * switches, turns on push auto init, reads the server base and opens the services. From then on
 * alarm 0 keeps asking for a push token until the player record holds one, and asynchronous events
 * are sent by kind to the request layer, the push route or the token handling. Features outside
 * the controller are reached through hooks, each tested before it is called because it may not be
 * registered.
 */
#include "core/czoapi.h"

#include "core/controllers.h"
#include "core/core_globals.h"
#include "core/czoapi_transport.h"
#include "core/hooks.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/request.h"
#include "core/request_encoding.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/http/url_check.h"
#include "platform/json_text.h"
#include "platform/root/platform.h"
#include "platform/services/reply_types.h"

namespace lf::core {

namespace {

// Drops all trailing slashes, since open_services appends paths that begin with one: "base//"
// becomes "base", and a text of slashes alone becomes empty.
std::string trimmed_base(std::string base) {
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base;
}

// Null and other non-text values do not count as empty, which matters to the poll: it goes on only
// for empty text.
bool is_empty_text(const Value& v) {
    return v.is_string() && v.get<std::string>().empty();
}

}  // namespace

void obj_czoapi::on_create() {
    // When this is true nothing below runs, so the shared switches, the alarm and the services are
    // left as they are.
    if (singleton()) return;
    Game& g = game();
    CzoapiGlobals& api = czoapi_globals(g);
    api.actualizar_en_el_server = false;
    request_system_init(g);
    GAME_ID = kGameId;
    alarm[0] = kFirstTokenPollFrames;
    api.fallarTodasRequest = false;
    api.fallarNextRequest = false;
    api.underConstruction = false;
    api.isProduction = true;
    actualIdDownloading = Value();
    sistemaIniciadoCorrectamente = 0;
    PushService& push = g.platform().services().push();
    print(g, 0, push.auto_init() ? "Push: auto init ya activo" : "Push: activando auto init");
    if (!push.auto_init()) push.set_auto_init(true);
    url = trimmed_base(g.platform().settings().get_text("server_base", ""));
    // Must come after url and GAME_ID are set, as both go into the client's set-up.
    open_services();
}

void obj_czoapi::open_services() {
    Game& g = game();
    // The base itself is an endpoint setting and stays out of the log.
    if (!is_loopback_url(url) && !url.starts_with("https://"))
        print(g, 2, "server_base is neither loopback nor https; its requests will be refused");
    const std::string password = g.platform().settings().get_text("api_password", "");
    czoapi_system_init(g, "v2", url + "/api/", GAME_ID, password);
    Hooks& h = hooks(g);
    if (h.dlc_system_init) h.dlc_system_init(g, url + "/dlc/cdz2/");
    const Value descriptors = h.dlc_get_descriptors ? h.dlc_get_descriptors(g) : Value();
    const int installed = descriptors.is_array() ? static_cast<int>(descriptors.size()) : 0;
    // Without the hook the highest number is worked out from the count of packs: 3 descriptors
    // give 3 + 6 = 9. Descriptors that are not an array count as none.
    czoapi_globals(g).cantidad_canciones = h.highest_song_number
                                               ? h.highest_song_number(g, descriptors)
                                               : installed + kBuiltInSongNumbers;
    print(g, 0, "Cantidad canciones:", czoapi_globals(g).cantidad_canciones);
}

void obj_czoapi::on_alarm(int index) {
    if (index == 0) poll_push_token();
}

void obj_czoapi::poll_push_token() {
    Game& g = game();
    // Returning before the alarm is set again is what ends the polling, once firebaseTokenReceived
    // has put a token in the record.
    if (!is_empty_text(member_of(globals(g).userData, "_gcm_token"))) return;
    print(g, 0, "Consultando token");
    // Offline the request is skipped but the alarm is still set, so the next try comes 180 frames
    // later.
    if (scr_os_is_network_connected(g)) g.platform().services().push().request_token();
    alarm[0] = kTokenPollFrames;
}

void obj_czoapi::on_step() {
    developer_keys();
}

void obj_czoapi::developer_keys() {
    Game& g = game();
    if (!g.platform().device().hardware_keyboard_attached()) return;
    CzoapiGlobals& api = czoapi_globals(g);
    if (g.input().key_pressed(key::of_char('w'))) {
        api.fallarTodasRequest = !api.fallarTodasRequest;
        print(g, 0,
              api.fallarTodasRequest ? "fallarTodasRequest activado"
                                     : "fallarTodasRequest desactivado");
    }
    // The transport clears this switch when a request uses it up; a second press before that takes
    // it back. The W switch stays on until W is pressed again.
    if (g.input().key_pressed(key::of_char('r'))) {
        api.fallarNextRequest = !api.fallarNextRequest;
        print(
            g, 0,
            api.fallarNextRequest ? "fallarNextRequest activado" : "fallarNextRequest desactivado");
    }
}

void obj_czoapi::on_async(const AsyncEvent& event) {
    switch (event.kind) {
        case AsyncKind::Http:
            request_system_http(*this, event.data);
            break;
        case AsyncKind::Push:
            push_message(event.data);
            break;
        case AsyncKind::Service:
        case AsyncKind::Social:
            service_reply(event.data);
            break;
        default:
            break;
    }
}

void obj_czoapi::service_reply(const Value& reply) {
    // The type is read from a const object, where indexing a key that is absent is undefined, so
    // its presence is checked first.
    if (!reply.is_object() || !reply.contains("type")) return;
    const Value& type = reply["type"];
    if (type == reply::kPushToken) {
        // Only an explicit true counts as success. A failed reply leaves the stored token alone,
        // so the poll carries on; a reply without a value stores empty text, which also keeps it
        // going.
        if (member_of(reply, "success") == true)
            firebaseTokenReceived(reply.value("value", Value("")));
        else
            print(game(), 0, "Al recibir token hubo un ERROR");
    } else if (type == reply::kPushNewToken) {
        firebaseTokenReceived(reply.value("value", Value("")));
    }
}

void obj_czoapi::push_message(const Value& data) {
    Game& g = game();
    // Asks first whether the line would be written, to spare the masking and dumping. Only the log
    // gets the masked copy; the route receives the data whole.
    if (print_writes(g, 0))
        print(g, 0, "---- Push Notification received ---- " + json_dump(masked_value(data)));
    if (auto& route = hooks(g).czoapi_system_push_notification) route(*this, data);
}

void obj_czoapi::firebaseTokenReceived(const Value& token) {
    Game& g = game();
    // The record in memory is updated first, whichever way the token is passed on below.
    globals(g).userData["_gcm_token"] = token;
    const Value api_token = member_of(globals(g).userData, "api_token");
    Hooks& h = hooks(g);
    const bool has_account = api_token.is_string() && !is_empty_text(api_token);
    // The account hook needs a logged-in player, the update switch and the hook itself. on_create
    // turns the switch off, so until other code sets it the token goes to set_gcm_token or,
    // without that hook, into the user store.
    if (has_account && czoapi_globals(g).actualizar_en_el_server && h.czoapi_user_set_gcm_token) {
        h.czoapi_user_set_gcm_token(*this, token);
    } else if (h.set_gcm_token) {
        h.set_gcm_token(g, token);
    } else {
        setUserValue(g, "_gcm_token", token);
    }
}

void register_czoapi_hooks(Game& game) {
    Hooks& h = hooks(game);
    h.api_game_id = [](Game& g) -> std::optional<int> {
        if (auto c = held_controller<obj_czoapi>(g)) return c->GAME_ID;
        return std::nullopt;
    };
}

void start_push_token_poll(Game& game) {
    // If the record already holds a token, the poll this starts returns at once and does not
    // repeat.
    if (auto c = held_controller<obj_czoapi>(game)) c->alarm[0] = kFirstTokenPollFrames;
}

}  // namespace lf::core
