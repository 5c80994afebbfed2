/*
 * Looks up and edits the fake server's in-memory records and does the work that depends on the
 * clock. The user pointers handed out point into the `users` map, so they hold until that user is
 * removed. A friendship is stored once per pair, with the ids in sorted order, and places and
 * medal counts are worked out from the tournament entries at each call. settle() brings the
 * records up to the present: it adds the schedule's current tournaments, then notifies the players
 * of ended ones, then drops old duels.
 */
#include "tests/support/fake_server/server_state.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace lf {

namespace {

std::string lower(std::string text) {
    // tolower() is undefined for negative values, so bytes above 127 must pass through unsigned
    // char first.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Both argument orders give the same pair: (7, 3) and (3, 7) become (3, 7). Every search or edit
// of `friendships` by pair goes through here, so plain equality is enough.
std::pair<std::int64_t, std::int64_t> pair_of(std::int64_t a, std::int64_t b) {
    return {std::min(a, b), std::max(a, b)};
}

}  // namespace

// The generator yields 64-bit values and 16 divides their range evenly, so the remainder favours
// no digit.
std::string ServerState::random_token() {
    constexpr const char* kHex = "0123456789abcdef";
    std::string token;
    for (int i = 0; i < 40; ++i)
        token += kHex[rng() % 16];
    return token;
}

// The name is not checked here: user_create looks it up first. The returned reference stays valid
// as more users are added, since a std::map does not move its elements.
User& ServerState::create_user(const std::string& username, std::string api_token) {
    std::int64_t id = next_user++;
    User& user = users[id];
    user.id = id;
    user.username = username;
    user.api_token = api_token.empty() ? random_token() : std::move(api_token);
    return user;
}

// Every record that refers to the id goes with the account. As places are computed from the
// entries, the other players move up: once the winner of a finished tournament is removed, the
// second counts as first. References to the removed user are dead afterwards.
void ServerState::remove_user(std::int64_t id) {
    users.erase(id);
    std::erase_if(friendships, [id](const auto& f) { return f.first == id || f.second == id; });
    std::erase_if(requests, [id](const auto& r) { return r.from == id || r.to == id; });
    std::erase_if(challenges, [id](const auto& c) {
        return c.second.sender == id || c.second.recipient == id;
    });
    for (auto& [key, rows] : boards)
        std::erase_if(rows, [id](const BoardRow& r) { return r.user_id == id; });
    for (auto& [tid, t] : tournaments)
        std::erase_if(t.entries, [id](const TournamentEntry& e) { return e.user_id == id; });
}

User* ServerState::by_id(std::int64_t id) {
    auto it = users.find(id);
    return it == users.end() ? nullptr : &it->second;
}

User* ServerState::by_token(const std::string& token) {
    // An empty token must match nobody, even a user whose stored token is empty.
    if (token.empty()) return nullptr;
    for (auto& [id, user] : users)
        if (user.api_token == token) return &user;
    return nullptr;
}

const User* ServerState::by_name(const std::string& username) const {
    std::string wanted = lower(username);
    for (const auto& [id, user] : users)
        if (lower(user.username) == wanted) return &user;
    return nullptr;
}

User* ServerState::by_name(const std::string& username) {
    // as_const picks the const overload; without it this function would call itself without end.
    // The second lookup by id then gives a pointer that may be written through.
    const User* found = std::as_const(*this).by_name(username);
    return found ? by_id(found->id) : nullptr;
}

bool ServerState::are_friends(std::int64_t a, std::int64_t b) const {
    return std::find(friendships.begin(), friendships.end(), pair_of(a, b)) != friendships.end();
}

void ServerState::make_friends(std::int64_t a, std::int64_t b) {
    // Open requests in both directions are settled by the friendship, and they are dropped even if
    // the two are friends already.
    remove_request(a, b);
    remove_request(b, a);
    // Nobody befriends themselves, and a pair is stored at most once.
    if (a != b && !are_friends(a, b)) friendships.push_back(pair_of(a, b));
}

bool ServerState::unfriend(std::int64_t a, std::int64_t b) {
    return std::erase(friendships, pair_of(a, b)) > 0;
}

bool ServerState::has_request(std::int64_t from, std::int64_t to) const {
    return std::any_of(requests.begin(), requests.end(),
                       [&](const FriendRequest& r) { return r.from == from && r.to == to; });
}

bool ServerState::remove_request(std::int64_t from, std::int64_t to) {
    return std::erase_if(requests,
                         [&](const FriendRequest& r) { return r.from == from && r.to == to; }) > 0;
}

bool ServerState::is_connected(const User& user, std::int64_t seconds) const {
    if (user.connected) return true;
    // A negative `last_seen` never counts as a sign-in. The window includes its edge: with 60
    // seconds and the clock at 1000, 940 is connected and 939 is not.
    return user.last_seen >= 0 && clock.now() - user.last_seen <= seconds;
}

void ServerState::push_to(std::int64_t user_id, const Value& message) {
    auto it = users.find(user_id);
    // A message to an id without an account is dropped silently.
    if (it != users.end()) push.enqueue(it->second.gcm_token, message);
}

std::vector<TournamentEntry> ServerState::standings(const Tournament& t) const {
    // Sorting a copy leaves the tournament's own entries in the order they arrived.
    std::vector<TournamentEntry> rows = t.entries;
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.score != b.score ? a.score > b.score : a.seq < b.seq;
    });
    return rows;
}

// Equal scores still get different places: 90, 80, 80 rank 1, 2, 3, the earlier 80 being second.
std::optional<std::int64_t> ServerState::rank_in(const Tournament& t, std::int64_t user_id) const {
    auto rows = standings(t);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].user_id == user_id) return static_cast<std::int64_t>(i + 1);
    return std::nullopt;
}

TournamentCounts ServerState::tournament_counts(const User& user) const {
    // The counts stored with the user are the starting point, and those from the present
    // tournaments are added on top.
    TournamentCounts counts = user.tournaments;
    for (const auto& [id, t] : tournaments) {
        auto rank = rank_in(t, user.id);
        if (!rank) continue;
        ++counts.total;
        // A running tournament adds to `total` but not to the wins, as its places can still
        // change. One that ends exactly now is already finished.
        if (t.ending_at > clock.now()) continue;
        if (*rank == 1) ++counts.win_1;
        if (*rank == 2) ++counts.win_2;
        if (*rank == 3) ++counts.win_3;
    }
    return counts;
}

void ServerState::finish_tournament(Tournament& t) {
    // The flag makes settle() skip this tournament from now on, so its players are notified once.
    t.finish_pushed = true;
    for (const auto& entry : t.entries) {
        push_to(entry.user_id, Value{{"ntf_type", "tournament.finished"},
                                     {"Title", "Tournament finished"},
                                     {"Body", "See your position in the " + t.name + " tournament"},
                                     {"tournament_id", std::to_string(t.id)}});
    }
}

void ServerState::run_schedule(std::int64_t now) {
    for (const ScheduleKind& kind : schedule) {
        // Integer division numbers the periods: at 7300 with a period of 3600 this is period 2,
        // running from 7200 to 10800. Only the current period is filled in, so periods the clock
        // jumped over get no tournament.
        const std::int64_t period = now / kind.period;
        const std::int64_t start = period * kind.period;
        // Type and start time identify a run, so calling this again within the same period adds
        // nothing.
        const bool made = std::any_of(tournaments.begin(), tournaments.end(), [&](const auto& t) {
            return t.second.type == kind.type && t.second.started_at == start;
        });
        if (made) continue;
        Tournament t;
        t.id = next_tournament++;
        t.type = kind.type;
        t.name = kind.name;
        t.started_at = start;
        t.ending_at = start + kind.period;
        t.prize_1 = kind.prize_1;
        t.prize_2 = kind.prize_2;
        t.prize_3 = kind.prize_3;
        // The period number picks the song, so the choice does not depend on when the server
        // started. With seven songs, periods 2 and 9 both use index 2. The song list must not be
        // empty.
        t.song = kind.songs[static_cast<std::size_t>(period) % kind.songs.size()];
        tournaments[t.id] = t;
    }
}

void ServerState::settle() {
    std::int64_t now = clock.now();
    run_schedule(now);
    for (auto& [id, t] : tournaments)
        if (!t.finish_pushed && t.ending_at <= now) finish_tournament(t);
    // A negative `finished_at` marks a duel still open, which is kept. A finished one is dropped
    // after more than 120 seconds; at exactly 120 it is still listed.
    std::erase_if(challenges, [now](const auto& c) {
        return c.second.finished_at >= 0 && now - c.second.finished_at > kFinishedListedSeconds;
    });
}

}  // namespace lf
