/*
 * Turns a sync reply into the run's social state: tournament counts and badge marks go to the
 * stored user values, while friends, requests, challenges and connected users go to the core
 * globals and SocialTables. User maps pass through serverDataToUser, which updates the shared
 * record, and the lists then keep little more than ids and names. A list is emptied only once its
 * array is known to be there. processFriends has to run before processConnectedUsers, which looks
 * up open requests in array_solicitudes.
 */
#include "social/sync_steps.h"

#include <string>

#include "core/core_globals.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "social/user_records.h"

namespace lf::social {

namespace {

constexpr const char* kNoOpponent = "---";

// The reply's array `name` of `map`, or null (logged) when the map has none.
const Value* array_of(Game& game, const Value& map, const char* name) {
    // The returned pointer leads into `map` itself, so it is valid only while the caller's map
    // lives unchanged.
    if (map.is_object()) {
        auto it = map.find(name);
        if (it != map.end() && it->is_array()) return &*it;
    }
    core::print(game, 2,
                std::string("The sync reply has no array '") + name +
                    "'; its list keeps the last sync's content");
    return nullptr;
}

void count_new_request(Game& game, int64_t id) {
    // The mark is stored per id, so a request that stays open over many syncs is counted once: id
    // 42 sets friends_notification_saved_42, and the next sync returns on the line below.
    const std::string seen = "friends_notification_saved_" + std::to_string(id);
    if (!core::getUserValue(game, seen).is_null()) return;
    core::CoreGlobals& g = core::globals(game);
    // number_or_zero lets the count start from 0 when no number is held yet.
    g.friendsNotificationsUnread = core::number_or_zero(g.friendsNotificationsUnread) + 1;
    core::setUserValue(game, "friends_notifications_unread", g.friendsNotificationsUnread);
    core::setUserValue(game, seen, 1);
}

void add_friends(Game& game, const Value& friends) {
    core::CoreGlobals& g = core::globals(game);
    SocialTables& t = social_tables(game);
    t.array_amigos = Value::array();
    g.amigos = Value::object();
    g.cantidad_amigos = static_cast<int>(friends.size());
    for (const Value& map : friends) {
        // amigos was emptied above and receives this id only after the call, so the es_amigo
        // computed from it would be false; the override supplies the right value.
        const Value r = serverDataToUser(game, map, Value{{"es_amigo", true}});
        if (r.is_null()) continue;
        g.amigos[std::to_string(r["id_usuario"].get<int64_t>())] = r["username"];
        t.array_amigos.push_back(r["username"]);
    }
}

void add_requests(Game& game, const Value& requests) {
    SocialTables& t = social_tables(game);
    t.array_solicitudes = Value::array();
    for (const Value& map : requests) {
        const auto id = whole_member(map, "id");
        if (!id) continue;
        count_new_request(game, *id);
        // The id was checked above, so the record is not null here and its username can be read.
        const Value r =
            serverDataToUser(game, map, Value{{"es_amigo", false}, {"solicitud_recibida", true}});
        t.array_solicitudes.push_back(Value{{"id", *id}, {"username", r["username"]}});
    }
}

bool is_request(Game& game, int64_t id) {
    for (const Value& entry : social_tables(game).array_solicitudes)
        if (whole_member(entry, "id") == id) return true;
    return false;
}

// Scores sit under a key built from the user's id: user 42 is read from "42_score". A missing
// score counts as 0.
double score_of(const Value& confrontation, int64_t user) {
    return number_member(confrontation, (std::to_string(user) + "_score").c_str());
}

// The record of a challenge map with a confrontation; null when it has none.
Value challenge_record(Game& game, const Value& challenge) {
    const Value confrontations = core::member_of(challenge, "confrontations");
    const auto id = whole_member(challenge, "id");
    // Without an id there is no key to file the record under, and without a confrontation there is
    // no song or score to fill it with.
    if (!id || !confrontations.is_array() || confrontations.empty()) return Value();
    const Value& first = confrontations[0];
    const auto sender = whole_member(core::member_of(challenge, "sender"), "id");
    const auto recipient = whole_member(core::member_of(challenge, "recipient"), "id");
    const auto me = own_id(game);
    // The rival is the side that is not the player: with own id 7, sender 7 and recipient 12 it is
    // 12, and with sender 12 it is 12 again. The first test matters because two empty optionals
    // compare equal, so a missing sender would pass for an unknown player.
    const int64_t rival = (sender && sender == me ? recipient : sender).value_or(0);
    const auto song = whole_member(first, "song").value_or(0);
    const auto& title = social_tables(game).song_title;
    std::optional<std::string> song_name = title ? title(game, song) : std::nullopt;
    return Value{{"_id", *id},
                 {"_adversarioId", rival},
                 {"_adversarioUsername", kNoOpponent},
                 {"_songNumber", song},
                 {"_confrontationId", whole_member(first, "id").value_or(0)},
                 {"_cancionSpr", song_name.value_or("")},
                 {"_dificultad", whole_member(first, "difficulty").value_or(0)},
                 {"_diamantes", number_member(challenge, "diamonds_min")},
                 {"_puntajeAdversario", score_of(first, rival)},
                 {"_puntajePropio", me ? score_of(first, *me) : 0.0},
                 {"_status", core::member_of(challenge, "status")},
                 {"_sent", sender.has_value() && sender == me}};
}

}  // namespace

void updateUserTournamentValues(Game& game, const Value& user) {
    const Value t = core::member_of(user, "tournaments");
    const auto me = own_id(game);
    // The own id is part of every key below, so without it there is nowhere to store the counts.
    if (!t.is_object() || !me) {
        core::print(game, 2, "The sync reply has no tournament counts of the player; kept");
        return;
    }
    const std::string id = std::to_string(*me);
    // Ending the keys in the player's id keeps the counts of different accounts apart. A count
    // absent from the map is stored as 0.
    core::setUserValue(game, "mi_win1_" + id, number_member(t, "win_1"));
    core::setUserValue(game, "mi_win2_" + id, number_member(t, "win_2"));
    core::setUserValue(game, "mi_win3_" + id, number_member(t, "win_3"));
    core::setUserValue(game, "mis_totales_" + id, number_member(t, "total"));
}

void processFriends(Game& game, const Value& user) {
    // The two lists are checked separately, so a reply lacking one still refreshes the other.
    if (const Value* friends = array_of(game, user, "friends")) add_friends(game, *friends);
    if (const Value* requests = array_of(game, user, "friend_requests"))
        add_requests(game, *requests);
}

void processChallenges(Game& game, const Value& user) {
    const Value* challenges = array_of(game, user, "challenges");
    if (!challenges) return;
    SocialTables& t = social_tables(game);
    // This comes after the check for the array, so a reply without challenges keeps the earlier
    // records.
    t.desafios = Value::object();
    t.cantidad_desafios = static_cast<int>(challenges->size());
    World& w = game.world();
    for (const Value& challenge : *challenges) {
        Value record = challenge_record(game, challenge);
        if (record.is_null()) continue;
        // The table takes a copy because the record is still needed: its id is read next, and only
        // then is it moved into desafioStruct. Moving it earlier would leave nothing to read.
        t.desafios[std::to_string(record["_id"].get<int64_t>())] = record;
        core::globals(game).duel.desafioId = record["_id"];
        t.desafioStruct = std::move(record);
        // The player waiting for an answer goes to the duel once it is accepted.
        if (w.first_named("obj_cuadro_desafio_timer") &&
            core::member_of(challenge, "status") == "ACCEPTED" &&
            game.rooms().exists("room_fixture"))
            w.room_goto("room_fixture");
    }
}

void processConnectedUsers(Game& game, const Value& connected) {
    core::CoreGlobals& g = core::globals(game);
    if (!connected.is_array()) {
        core::print(game, 2, "The sync reply has no array 'connected'; kept");
        return;
    }
    // Emptying the table here drops users who are absent from this reply; the loop puts back those
    // who are present.
    g.usuarios_conectados = Value::object();
    g.cantidad_usuarios_conectados = static_cast<int>(connected.size());
    const auto me = own_id(game);
    for (const Value& map : connected) {
        const auto id = whole_member(map, "id");
        // The player's own entry is left out, so the table lists only other users.
        if (!id || id == me) continue;
        // Both overrides are needed: the table was just emptied, so is_connected would come out
        // false, and solicitud_recibida would otherwise keep its value from an earlier sync even
        // after the request was closed.
        const Value r = serverDataToUser(
            game, map,
            Value{{"is_connected", true}, {"solicitud_recibida", is_request(game, *id) ? 1 : 0}});
        g.usuarios_conectados[std::to_string(*id)] = r["username"];
    }
}

}  // namespace lf::social
