#pragma once
// The records the fake game server keeps in memory.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/value.h"

namespace lf {

struct TournamentCounts {
    std::int64_t win_1 = 0;
    std::int64_t win_2 = 0;
    std::int64_t win_3 = 0;
    std::int64_t total = 0;
};

struct User {
    std::int64_t id = 0;
    std::string username;
    std::string api_token;
    std::string locale;
    std::string gcm_token;
    bool connected = false;        // set by tests: listed as connected whatever its last call
    std::int64_t last_seen = -1;   // server time of its last signed-in call
    std::int64_t wins = 0;         // duels won
    std::int64_t total = 0;        // duels played
    TournamentCounts tournaments;  // placings before this server's own tournaments
    std::int64_t songs_completed = 0;
    Value data = Value::object();  // other profile members saved by the profile update
};

struct FriendRequest {
    std::int64_t from = 0;
    std::int64_t to = 0;
};

struct Confrontation {
    std::int64_t id = 0;
    std::int64_t song = 0;
    std::int64_t difficulty = 2;
    std::int64_t sender_score = 0;  // 0 or 1: not played yet
    std::int64_t recipient_score = 0;
    std::int64_t updated_at = 0;
    bool sender_posted = false;  // one score per player
    bool recipient_posted = false;
};

struct Challenge {
    std::int64_t id = 0;
    std::int64_t sender = 0;
    std::int64_t recipient = 0;
    std::string status = "PENDING";  // PENDING, ACCEPTED, FINISHED
    std::int64_t diamonds_min = 0;
    std::int64_t diamonds_max = 0;
    bool can_delete = false;
    std::int64_t created_at = 0;
    std::int64_t finished_at = -1;
    std::vector<Confrontation> confrontations;
};

struct BoardRow {
    std::int64_t user_id = 0;
    std::string name;
    std::int64_t score = 0;
    std::int64_t seq = 0;  // arrival order: the earlier of equal scores ranks first
};

struct TournamentEntry {
    std::int64_t user_id = 0;
    std::int64_t score = 0;
    std::int64_t seq = 0;
};

struct Tournament {
    std::int64_t id = 0;
    std::int64_t type = 1;  // 1 hourly, 2 daily, 3 weekly
    std::string name = "HOUR";
    std::int64_t started_at = 0;
    std::int64_t ending_at = 0;
    std::int64_t cost = 0;
    std::int64_t prize_1 = 0;
    std::int64_t prize_2 = 0;
    std::int64_t prize_3 = 0;
    std::int64_t song = 0;
    std::vector<TournamentEntry> entries;
    bool finish_pushed = false;
};

}  // namespace lf
