#pragma once
// Everything the fake server knows: accounts, friendships, duels, leaderboards, tournaments,
// song packs, remote values, push outboxes and the clock. Not locked: its owner locks.
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/fake_server/fake_clock.h"
#include "tests/support/fake_server/model.h"
#include "tests/support/fake_server/pack_store.h"
#include "tests/support/fake_server/push_relay.h"
#include "tests/support/fake_server/tournament_schedule.h"

namespace lf {

// (song, difficulty)
using BoardKey = std::tuple<std::int64_t, std::int64_t>;

struct ServerState {
    // A finished duel stays listed this long, so that both players read the result.
    static constexpr std::int64_t kFinishedListedSeconds = 120;

    FakeClock clock;
    PushRelay push;
    PackStore packs;
    Value remote = Value::object();

    std::map<std::int64_t, User> users;
    std::vector<std::pair<std::int64_t, std::int64_t>> friendships;  // (smaller, larger) id
    std::vector<FriendRequest> requests;                             // in arrival order
    std::map<std::int64_t, Challenge> challenges;
    std::map<BoardKey, std::vector<BoardRow>> boards;
    std::map<std::int64_t, Tournament> tournaments;
    std::vector<ScheduleKind> schedule;  // none: only the tournaments a test adds

    std::int64_t next_user = 1;
    std::int64_t next_challenge = 1;
    std::int64_t next_confrontation = 1;
    std::int64_t next_tournament = 1;
    std::int64_t next_seq = 1;
    std::mt19937_64 rng{std::random_device{}()};

    // An empty token draws a random one.
    User& create_user(const std::string& username, std::string api_token);
    void remove_user(std::int64_t id);
    User* by_id(std::int64_t id);
    User* by_token(const std::string& token);
    // Names are unique regardless of letter case.
    User* by_name(const std::string& username);
    const User* by_name(const std::string& username) const;

    bool are_friends(std::int64_t a, std::int64_t b) const;
    void make_friends(std::int64_t a, std::int64_t b);
    bool unfriend(std::int64_t a, std::int64_t b);
    bool has_request(std::int64_t from, std::int64_t to) const;
    bool remove_request(std::int64_t from, std::int64_t to);

    // Connected: set by a test, or signed in within the last `seconds`.
    bool is_connected(const User& user, std::int64_t seconds) const;
    void push_to(std::int64_t user_id, const Value& message);
    // Places from 1, best score first; nullopt without an entry.
    std::optional<std::int64_t> rank_in(const Tournament& t, std::int64_t user_id) const;
    std::vector<TournamentEntry> standings(const Tournament& t) const;
    TournamentCounts tournament_counts(const User& user) const;
    // Time-driven work: the schedule's current tournaments exist, finished ones notify their
    // players, old duels are dropped.
    void settle();

  private:
    std::string random_token();
    void finish_tournament(Tournament& t);
    void run_schedule(std::int64_t now);
};

}  // namespace lf
