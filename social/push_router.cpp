/*
 * Sorts push events by type and turns a remote one into an entry of the notification list. A
 * remote push must pass its checks in order, a type, a message id and well-formed challenge
 * numbers, before anything is stored or granted. Custom notifications then take their own path,
 * which can grant stars and diamonds and shows the message at once; the other kinds are just added
 * to the list, with texts from the translations or from the push itself.
 */
#include "social/push_router.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "core/core_globals.h"
#include "core/currencies.h"
#include "core/hooks.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/services/reply_types.h"
#include "social/notification_list.h"
#include "social/request_errors.h"
#include "social/user_records.h"
#include "ui/bar_buttons.h"
#include "ui/messages.h"

namespace lf::social {

namespace {

constexpr const char* kGrantPrefix = "notification_granted_";
constexpr std::size_t kTextLimit = 500;  // bytes of one pushed text
constexpr std::size_t kCustomDataLimit = 4000;
constexpr std::array<const char*, 6> kWholeNumbers{"challenge_id", "sender_id",  "confrontation_id",
                                                   "song_number",  "difficulty", "diamonds"};

// A pushed text, cut at kTextLimit bytes without splitting a character: a split one would make
// the stored list's JSON invalid.
std::string text_of(const Value& data, const char* key) {
    const Value v = core::member_of(data, key);
    return v.is_string() ? cut_text(v.get<std::string>(), kTextLimit) : "";
}

// Accepts digits only, at most 15 of them, which fits an int64_t with room to spare. "007" gives
// 7; an empty text, "12a" and "-5" give nothing.
std::optional<int64_t> whole_number(const std::string& text) {
    if (text.empty() || text.size() > 15) return std::nullopt;
    int64_t n = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size() || n < 0) return std::nullopt;
    // Catches what the number tests let through: "-0" parses completely and is not below zero, but
    // its sign is not a digit.
    if (text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return n;
}

// The challenge data, its numbers parsed; nothing when one of them is malformed.
std::optional<Value> challenge_data(const Value& data) {
    Value out{{"username", text_of(data, "username")}};
    // An absent number is kept as null and is no error, while one bad value rejects the whole
    // push: "12" becomes 12, but "12a", an empty text or a JSON number instead of a text drops it.
    for (const char* key : kWholeNumbers) {
        const Value v = core::member_of(data, key);
        if (v.is_null()) {
            out[key] = Value();
            continue;
        }
        auto n = v.is_string() ? whole_number(v.get<std::string>()) : std::nullopt;
        if (!n) return std::nullopt;
        out[key] = *n;
    }
    return out;
}

bool is_challenge(const std::string& kind) {
    return kind == "challenge.received" || kind == "challenge.accepted";
}

bool is_friend_or_challenge(const std::string& kind) {
    return is_challenge(kind) || kind == "friendship.received" || kind == "friendship.accepted";
}

// The title and text keys of the friend and challenge kinds.
std::pair<std::string, std::string> text_keys(const std::string& kind) {
    if (kind == "friendship.received")
        return {"solicitud_recibida_title", "solicitud_recibida_message"};
    if (kind == "friendship.accepted")
        return {"solicitud_aceptada_title", "solicitud_aceptada_message"};
    if (kind == "challenge.received") return {"duelo_recibido_title", "duelo_recibido_message"};
    return {"duelo_aceptado_title", "duelo_aceptado_message"};
}

// A custom amount: a number or a numeric text; anything else counts as none.
int amount_of(const Value& v) {
    double n = 0;
    if (v.is_number()) n = v.get<double>();
    if (v.is_string()) n = whole_number(v.get<std::string>()).value_or(0);
    // The range is checked before the cast, since converting a double that does not fit an int is
    // undefined. 1000000 is still accepted and 1000001 gives 0; a fraction is cut, so 2.9 gives 2
    // and 0.5 gives 0.
    if (!std::isfinite(n) || n <= 0 || n > 1e6) return 0;
    return static_cast<int>(n);
}

struct CustomData {
    int stars = 0, diamonds = 0;
    std::string message;
};

// ntf_data is a text holding one flat JSON array in which keys and values alternate: ["estrellas",
// "50", "message", "Hi"] gives 50 stars and the message Hi. Unknown keys are skipped, and of a
// repeated key the last value counts. A missing, oversized or unreadable text gives the empty
// result, so there is no grant and no message.
CustomData custom_data(const Value& data) {
    CustomData out;
    const Value raw = core::member_of(data, "ntf_data");
    if (!raw.is_string() || raw.get<std::string>().size() > kCustomDataLimit) return out;
    // With exceptions switched off, a parse error returns a discarded value, which the array test
    // below turns away.
    const Value pairs = Value::parse(raw.get<std::string>(), nullptr, false);
    if (!pairs.is_array()) return out;
    // Testing i + 1 keeps the value's index in range; a key left over at the end of an odd-length
    // array is ignored.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const Value& key = pairs[i];
        const Value& value = pairs[i + 1];
        if (key == "estrellas") out.stars = amount_of(value);
        if (key == "diamantes") out.diamonds = amount_of(value);
        if (key == "message")
            out.message = value.is_string() ? cut_text(value.get<std::string>(), kTextLimit) : "";
    }
    return out;
}

void custom_notification(Instance& controller, const Value& id, const std::string& date,
                         const Value& data) {
    Game& game = controller.game();
    const CustomData custom = custom_data(data);
    // The flag is set before the grant, so the same message id delivered again finds it and grants
    // nothing. A push without any amount leaves no flag.
    if ((custom.stars > 0 || custom.diamonds > 0) && !notification_flag(game, kGrantPrefix, id)) {
        set_notification_flag(game, kGrantPrefix, id);
        core::scr_estrellas_y_diamantes(controller, custom.stars, custom.diamonds);
    }
    // Comes after the grant, so a push with amounts and no message still pays out, without a list
    // entry or a box.
    if (custom.message.empty()) return;
    const std::string room = game.world().room_name();
    const Value user_id = core::member_of(core::globals(game).userData, "id_usuario");
    add_notification(game, user_id, "custom.notification", custom.message, date, date,
                     room == "room_notificaciones", Value::object());
    if (room == "room_cancion" || room == "room_dosjugadores")
        ui::showToast(game, custom.message);
    else
        ui::scr_mensaje(game, custom.message, ui::kShowBox);
}

}  // namespace

void scr_callback_notification_remote(Instance& controller, const Value& data) {
    Game& game = controller.game();
    const std::string received = text_of(data, "ntf_type");
    if (received.empty()) return;
    const Value id = core::member_of(data, "message_id");
    if (!id.is_string() || id.get<std::string>().empty()) {
        core::print(game, 2, "Push without a message id dropped:", received.substr(0, 60));
        return;
    }
    // The numbers are checked for every kind, so a friend request with a malformed difficulty is
    // dropped as well. Challenge kinds must also carry a challenge_id, which other kinds may leave
    // out.
    auto challenge = challenge_data(data);
    // A type the game has no mapping for goes on under its received name, and then uses the push's
    // own title and body.
    const std::string kind = getNotificationType(game, received).value_or(received);
    if (!challenge ||
        (is_challenge(kind) && core::member_of(*challenge, "challenge_id").is_null())) {
        core::print(game, 2, "Push", received.substr(0, 60),
                    "dropped: a challenge number is malformed");
        return;
    }
    const std::string date = core::getTranslate(game, "ahora");
    if (kind == "custom.notification") return custom_notification(controller, id, date, data);
    std::string title = text_of(data, "Title"), text = text_of(data, "Body");
    if (is_friend_or_challenge(kind)) {
        auto [title_key, text_key] = text_keys(kind);
        title = core::getTranslate(game, title_key);
        // The name is joined directly to the translated text, so a space between them has to come
        // from the translation.
        text = text_of(data, "username") + core::getTranslate(game, text_key);
    }
    add_notification(game, id, kind, title, text, date, false, *challenge);
}

void czoapi_system_push_notification(Instance& controller, const Value& data) {
    Game& game = controller.game();
    const Value type = core::member_of(data, "type");
    if (!type.is_string()) return;
    // The status is compared as a text; a number 1 would not match.
    if (core::member_of(data, "status") == "1")
        scr_callback_notification_error(game, type, core::member_of(data, "error"));
    if (type == reply::kPushLocal) scr_callback_notification_local(game, data);
    if (type == reply::kPushRemote) scr_callback_notification_remote(controller, data);
}

void register_notification_hooks(Game& game) {
    core::hooks(game).czoapi_system_push_notification = czoapi_system_push_notification;
    ui::bar_hooks(game).read_notifications = read_notifications;
}

}  // namespace lf::social
