/*
 * Takes in a notification, remembers it and decides what the player sees of it. add_notification
 * leads: it reads and sets the seen flag, adds or replaces the entry, counts it, stores the list
 * and last of all calls show, which may rebuild the shown list or leave the room. The list and the
 * unread count live in the core globals and are written to the user values after a change. The
 * flags are user values of their own, with a list of ids under the same prefix that limits their
 * number.
 */
#include "social/notification_list.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/core_globals.h"
#include "core/playerprefs.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/json_text.h"
#include "social/invitation_balloon.h"
#include "social/notification_balloon.h"
#include "social/user_records.h"

namespace lf::social {

namespace {

constexpr const char* kSeenPrefix = "notification_saved_";
// The ids flagged under one prefix, oldest first, so that the oldest flag can be dropped.
constexpr const char* kFlagOrderSuffix = "order";

constexpr std::array<std::pair<const char*, const char*>, 5> kOlderNames{{
    {"AppNotificationsFriendshipReceived", "friendship.received"},
    {"AppNotificationsFriendshipAccepted", "friendship.accepted"},
    {"AppNotificationsChallengeReceived", "challenge.received"},
    {"AppNotificationsChallengeAccepted", "challenge.accepted"},
    {"AppNotificationsCustomNotification", "custom.notification"},
}};
constexpr std::array<const char*, 8> kKinds{
    "friendship.received", "friendship.accepted", "challenge.received",  "challenge.accepted",
    "custom.notification", "tournament.started",  "tournament.finished", "reward.pending"};

// Clears the value both in the user record in memory and in the player's stored preferences. A
// record that is not an object has nothing to erase, and then just the stored one goes.
void remove_user_value(Game& game, const std::string& key) {
    Value& record = core::globals(game).userData;
    if (record.is_object()) record.erase(key);
    core::playerprefs_delete(game, key);
}

// The stored ids; an entry that is not a text is dropped, as it could name no flag.
Value stored_ids(Game& game, const std::string& key) {
    // The list may come back as an array or as the JSON text that set_notification_flag stores;
    // both are accepted.
    Value v = core::getUserValue(game, key, Value::array());
    if (v.is_string()) {
        const std::string& text = v.get_ref<const std::string&>();
        // Nesting is checked before the parse, and the parse is told not to throw, so a text that
        // is too deep or broken ends as an empty list.
        v = json_nesting_within(text) ? Value::parse(text, nullptr, false) : Value();
    }
    Value ids = Value::array();
    if (v.is_array())
        for (Value& id : v)
            if (id.is_string()) ids.push_back(std::move(id));
    return ids;
}

void store_list(Game& game) {
    core::setUserValue(game, "notifications", core::globals(game).userNotifications.dump());
}

void count_unread(Game& game) {
    core::CoreGlobals& g = core::globals(game);
    const int64_t unread = core::int_or_zero(g.userNotificationsUnread);
    g.userNotificationsUnread = unread + 1;
    core::setUserValue(game, "notifications_unread", g.userNotificationsUnread);
}

// Keeps the newest entries.
void trim_list(Value& list) {
    if (!list.is_array() || list.size() <= kNotificationsKept) return;
    // New entries are added at the back, so the oldest are at the front: a list of 103 loses its
    // first 3.
    list.erase(list.begin(), list.begin() + static_cast<long>(list.size() - kNotificationsKept));
}

bool in_play_room(const std::string& room) {
    return room == "room_cancion" || room == "room_dosjugadores";
}

// Decides about showing alone: an entry held back here has already been stored and counted. In
// room_fixture nothing is shown until an obj_elganador exists.
bool may_show(Game& game) {
    const std::string room = game.world().room_name();
    if (in_play_room(room)) return false;
    return room != "room_fixture" || game.world().first_named("obj_elganador").exists();
}

void show(Game& game, const Value& entry, const std::string& kind, const Value& challengeData) {
    World& w = game.world();
    // On the open list the new entry joins it, in place of a popup.
    const bool on_list = w.room_name() == kNotificationsRoom;
    // A new notification takes the place of a general popup still on screen. List entries are
    // spared, and an invitation balloon is of another class, so it stays too.
    for (auto& balloon : w.every<obj_globo_notificacion>())
        if (balloon && balloon->isPopup) balloon->destroy();
    if (on_list) refresh_notification_list(game);
    if (kind == "challenge.received") {
        // The challenge has to become the current one before the balloon is made, since the
        // balloon keeps a copy of the current challenge.
        tomarDatosDuelo(game, challengeData);
        show_invitation_balloon(game, entry);
        return;
    }
    // An accepted challenge gets no balloon: the player is taken straight to room_fixture, from
    // the notification list as well.
    if (kind == "challenge.accepted") {
        tomarDatosDuelo(game, challengeData);
        w.room_goto("room_fixture");
        return;
    }
    if (!on_list) show_general_balloon(game, entry);
    // A received friendship presses the reload button in any room that has one; an accepted one
    // does so in room_online alone.
    const bool restart_online = kind == "friendship.received" ||
                                (kind == "friendship.accepted" && w.room_name() == "room_online");
    if (!restart_online) return;
    if (auto reload = w.first_named("obj_boton_reload")) reload->event_user(0);
}

}  // namespace

std::string id_text(const Value& id) {
    return id.is_string() ? id.get<std::string>() : core::print_text(id);
}

// An id without a stored value reads as 0, so it is not flagged.
bool notification_flag(Game& game, const std::string& prefix, const Value& id) {
    return core::getUserValue(game, prefix + id_text(id), 0) == 1;
}

void set_notification_flag(Game& game, const std::string& prefix, const Value& id) {
    const std::string text = id_text(id);
    const std::string order_key = prefix + kFlagOrderSuffix;
    Value order = stored_ids(game, order_key);
    // An id flagged again moves to the newest end in place of being listed twice: a, b, c with a
    // flagged again becomes b, c, a.
    order.erase(std::remove(order.begin(), order.end(), Value(text)), order.end());
    order.push_back(text);
    // The flag value goes together with its id. If the id alone were dropped, the value would stay
    // in the store with nothing left to find it by. A loop, as a stored list may be over the limit
    // by more than one.
    while (order.size() > kNotificationsKept) {
        remove_user_value(game, prefix + order.front().get<std::string>());
        order.erase(order.begin());
    }
    core::setUserValue(game, prefix + text, 1);
    core::setUserValue(game, order_key, order.dump());
}

std::optional<std::string> getNotificationType(Game& game, const std::string& name) {
    for (const char* kind : kKinds)
        if (name == kind) return name;
    for (const auto& [older, kind] : kOlderNames)
        if (name == older) return kind;
    // The name may be of any length, so the warning shows its first 60 characters.
    core::print(game, 2,
                "######### Warning, TYPE " + name.substr(0, 60) + " NO ENCONTRADO #########");
    return std::nullopt;
}

void add_notification(Game& game, const Value& id, const std::string& kind,
                      const std::string& title, const std::string& text, const std::string& date,
                      bool read, const Value& challengeData) {
    // Read before the next line sets the flag; the other way round no id would ever look new.
    bool is_new = !notification_flag(game, kSeenPrefix, id);
    set_notification_flag(game, kSeenPrefix, id);
    const auto type = getNotificationType(game, kind);
    // A kind outside the table is still kept, with a null _type, which a balloon reads as an empty
    // type and so sets no icon.
    Value entry{{"_id", id},       {"_type", type ? Value(*type) : Value()},
                {"_title", title}, {"_text", text},
                {"_date", date},   {"_read", read}};
    core::CoreGlobals& g = core::globals(game);
    if (!g.userNotifications.is_array()) g.userNotifications = Value::array();
    auto same = std::find_if(g.userNotifications.begin(), g.userNotifications.end(),
                             [&](const Value& e) { return core::member_of(e, "_id") == id; });
    if (same == g.userNotifications.end()) {
        g.userNotifications.push_back(entry);
        trim_list(g.userNotifications);
    } else {
        *same = entry;
        core::print(game, 0, "Notificacion actualizada");
        // An id still on the list counts as new again whatever its flag says: received twice, it
        // raises the unread count by 2 and may be shown twice. An id that is flagged but no longer
        // on the list is added without being counted or shown.
        is_new = true;
    }
    if (is_new) count_unread(game);
    store_list(game);
    // show gets kind as it was passed in, not the type looked up above, so a caller must pass the
    // dotted name for a challenge or friendship to get its own handling.
    if (is_new && may_show(game)) show(game, entry, kind, challengeData);
}

void read_notifications(Game& game) {
    core::CoreGlobals& g = core::globals(game);
    g.userNotificationsUnread = 0;
    core::setUserValue(game, "notifications_unread", 0);
    // Entries stay on the list; a list that is not an array is left as it is.
    if (g.userNotifications.is_array())
        for (Value& entry : g.userNotifications)
            if (entry.is_object()) entry["_read"] = true;
    store_list(game);
}

void tomarDatosDuelo(Game& game, const Value& challengeData) {
    auto member = [&](const char* key) { return core::member_of(challengeData, key); };
    core::globals(game).duel.desafioId = member("challenge_id");
    // Replaced as a whole, so no field of the previous challenge is left behind. The id is held
    // here and in the duel state, and the two must change together.
    social_tables(game).desafioStruct = Value{{"_id", member("challenge_id")},
                                              {"_adversarioId", member("sender_id")},
                                              {"_adversarioUsername", member("username")},
                                              {"_songNumber", member("song_number")},
                                              {"_confrontationId", member("confrontation_id")},
                                              {"_dificultad", member("difficulty")},
                                              {"_diamantes", member("diamonds")}};
}

}  // namespace lf::social
