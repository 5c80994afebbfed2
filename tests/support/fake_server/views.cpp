/*
 * Turns the server's records into the JSON maps of the replies, without changing the state.
 * user_map and challenge_map are the building blocks: private_reply puts them together with the
 * friends, requests and connected users, and tournament_item does the same job for one tournament
 * and its standings. Nothing is cached, so each user shown has their medal counts worked out again
 * from all tournaments. Ids without an account are tolerated: depending on the list, they are left
 * out or shown with an empty name.
 */
#include "tests/support/fake_server/views.h"

#include <algorithm>

namespace lf {

namespace {

// Limits the rows only: with 250 entries, `entries_count` says 250 while `entries` holds 100.
constexpr std::size_t kStandingsShown = 100;

// The state is const here and ServerState::by_id is not, so the lookup is done on the map
// directly.
const User* find_user(const ServerState& state, std::int64_t id) {
    auto it = state.users.find(id);
    return it == state.users.end() ? nullptr : &it->second;
}

Value counts_map(const TournamentCounts& c) {
    return Value{{"win_1", c.win_1}, {"win_2", c.win_2}, {"win_3", c.win_3}, {"total", c.total}};
}

// The id is kept even when its account is gone, so a duel can always name both sides.
Value party_map(const ServerState& state, std::int64_t id) {
    const User* user = find_user(state, id);
    return Value{{"id", id}, {"username", user ? user->username : ""}};
}

Value confrontation_map(const Challenge& c, const Confrontation& f) {
    Value map{
        {"id", f.id}, {"song", f.song}, {"difficulty", f.difficulty}, {"updated_at", f.updated_at}};
    // Each score is given twice, by player id and by role. With sender 7 and recipient 12 the keys
    // are "7_score" and "12_score" beside "sender_score" and "recipient_score".
    map[std::to_string(c.sender) + "_score"] = f.sender_score;
    map[std::to_string(c.recipient) + "_score"] = f.recipient_score;
    map["sender_score"] = f.sender_score;
    map["recipient_score"] = f.recipient_score;
    return map;
}

Value users_list(const ServerState& state, const std::vector<std::int64_t>& ids,
                 std::int64_t viewer) {
    Value list = Value::array();
    // Ids without an account are skipped, so the list can be shorter than `ids`.
    for (std::int64_t id : ids)
        if (const User* user = find_user(state, id)) list.push_back(user_map(state, *user, viewer));
    return list;
}

std::vector<std::int64_t> friend_ids(const ServerState& state, std::int64_t id) {
    std::vector<std::int64_t> ids;
    for (const auto& [a, b] : state.friendships)
        if (a == id || b == id) ids.push_back(a == id ? b : a);
    return ids;
}

// Only requests sent to this user are listed, in arrival order; the ones they sent themselves are
// not.
std::vector<std::int64_t> requester_ids(const ServerState& state, std::int64_t id) {
    std::vector<std::int64_t> ids;
    for (const auto& r : state.requests)
        if (r.to == id) ids.push_back(r.from);
    return ids;
}

Value challenges_of(const ServerState& state, std::int64_t id) {
    Value list = Value::array();  // oldest first: ids grow with time
    for (const auto& [cid, c] : state.challenges)
        if (c.sender == id || c.recipient == id) list.push_back(challenge_map(state, c));
    return list;
}

Value connected_list(const ServerState& state, const User& caller, const PrivateQuery& q) {
    Value list = Value::array();
    // The clamp must come before the cast: -1 turned into an unsigned size would be a huge limit.
    // It becomes 0 instead, which gives an empty list.
    auto limit = static_cast<std::size_t>(std::clamp<std::int64_t>(q.connected_limit, 0, 500));
    // Users come in ascending id, so a full list keeps the lowest ids. The caller is not filtered
    // out and can appear too.
    for (const auto& [id, user] : state.users) {
        if (list.size() >= limit) break;
        if (state.is_connected(user, q.connected_seconds))
            list.push_back(user_map(state, user, caller.id));
    }
    return list;
}

Value standings_rows(const ServerState& state, const Tournament& t) {
    Value rows = Value::array();
    // rank_in() ranks from the same standings, so a row's `rank` agrees with the one
    // tournament_item reports for the viewer.
    auto standings = state.standings(t);
    for (std::size_t i = 0; i < standings.size() && i < kStandingsShown; ++i) {
        const User* user = find_user(state, standings[i].user_id);
        // An entry without an account keeps its row and place, with an empty name and zero counts.
        TournamentCounts counts = user ? state.tournament_counts(*user) : TournamentCounts{};
        rows.push_back(Value{{"username", user ? user->username : ""},
                             {"user_id", standings[i].user_id},
                             {"score", standings[i].score},
                             {"rank", static_cast<std::int64_t>(i + 1)},
                             {"win_1", counts.win_1},
                             {"win_2", counts.win_2},
                             {"win_3", counts.win_3},
                             {"total", counts.total}});
    }
    return rows;
}

}  // namespace

// `viewer` affects only the friend request flag, which looks for a request from the viewer to this
// user, not the other way round.
Value user_map(const ServerState& state, const User& user, std::int64_t viewer) {
    return Value{{"id", user.id},
                 {"username", user.username},
                 {"wins", user.wins},
                 {"total", user.total},
                 {"tournaments", counts_map(state.tournament_counts(user))},
                 {"canciones_completadas", user.songs_completed},
                 {"has_friend_request_from_me", state.has_request(viewer, user.id)}};
}

Value challenge_map(const ServerState& state, const Challenge& c) {
    Value confrontations = Value::array();
    for (const auto& f : c.confrontations)
        confrontations.push_back(confrontation_map(c, f));
    return Value{{"id", c.id},
                 {"status", c.status},
                 {"diamonds_min", c.diamonds_min},
                 {"diamonds_max", c.diamonds_max},
                 {"can_delete", c.can_delete},
                 {"created_at", c.created_at},
                 {"sender", party_map(state, c.sender)},
                 {"recipient", party_map(state, c.recipient)},
                 {"confrontations", std::move(confrontations)}};
}

Value private_reply(const ServerState& state, const User& caller, const PrivateQuery& query) {
    Value user = user_map(state, caller, caller.id);
    // The caller is their own viewer here, so the flag has no meaning and is removed. The friends
    // and requesters listed below keep theirs.
    user.erase("has_friend_request_from_me");
    user["friends"] = users_list(state, friend_ids(state, caller.id), caller.id);
    user["friend_requests"] = users_list(state, requester_ids(state, caller.id), caller.id);
    user["challenges"] = challenges_of(state, caller.id);
    return Value{{"engine_version", query.engine_version},
                 {"actual_date", state.clock.now()},
                 {"user", std::move(user)},
                 {"connected", connected_list(state, caller, query)}};
}

Value tournament_item(const ServerState& state, const Tournament& t, std::int64_t viewer) {
    // The rank comes from the full standings, so a viewer in place 140 sees 140 although the rows
    // stop at 100.
    auto rank = state.rank_in(t, viewer);
    // Score and rank stay null for a viewer without an entry, which keeps "not played" apart from
    // a score of 0.
    Value score = Value();
    for (const auto& e : t.entries)
        if (e.user_id == viewer) score = e.score;
    return Value{{"id", t.id},
                 {"type", t.type},
                 {"name", t.name},
                 {"started_at", t.started_at},
                 {"ending_at", t.ending_at},
                 {"entries_count", static_cast<std::int64_t>(t.entries.size())},
                 {"score", score},
                 {"rank", rank ? Value(*rank) : Value()},
                 {"cost", t.cost},
                 {"prize_1", t.prize_1},
                 {"prize_2", t.prize_2},
                 {"prize_3", t.prize_3},
                 {"song", t.song},
                 {"entries", standings_rows(state, t)}};
}

}  // namespace lf
