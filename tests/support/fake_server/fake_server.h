#pragma once
// An in-process game server for tests and for two games on one machine: the web API, the
// song-pack index and zips, the push relay and the remote values, on 127.0.0.1 only, with
// in-memory state, a settable clock, fault injection and a request log.
//
// Wire rules. The API lives under "/api/v2/". GET reads the URL query, other methods a JSON
// object body (DELETE too). Numeric parameters may be JSON numbers or texts of digits. Every
// reply is JSON; a refused call answers 4xx with {"error": text}:
//   400 a missing or malformed parameter, a body nested over 256 levels
//   401 api_token missing, empty or unknown
//   403 a wrong hash, or acting for another user   404 unknown game, user, challenge, route
//   409 a state conflict (already friends, scored twice, closed tournament)
//   422 a user name in use; unfriend with nothing to remove
// `game` must be the game id (8) on POST user, PUT user/update_userdata, GET and POST score.
// Hashes: md5(game id + username + password) on POST user, md5(game id + id + password) on
// PUT user/update_userdata, md5(name + score + password) on POST score (lower-case hex).
//
// Endpoints (T: needs api_token) and their replies:
//   POST user {game, username, locale, gcm_token, hash} -> {id, username, api_token}
//   GET user/private T {connected_seconds, connected_limit, canciones_completadas} ->
//     {engine_version "3", actual_date, user: <user map> + {friends: [<user map>],
//      friend_requests: [<user map>], challenges: [<challenge map>] (oldest first)},
//      connected: [<user map>] (the caller too when connected)}
//   GET user/public T {id} -> <user map>
//   PUT user/update_userdata T {hash, id, game, username?, ...} -> <user map> (422 name in use)
//   POST user/set_locale T {locale} -> {}        POST user/update_gcm_token T {gcm_token} -> {}
//   DELETE user T -> {} (with its friendships, duels, leaderboard rows and tournament entries)
//   GET user/random T -> <user map> of another user, {} when none
//   POST friend/add T {id: a name, or an id} -> {recipient_id}; pushes friendship.received
//   POST friend/accept T {id} -> {friend_id}; pushes friendship.accepted to the requester
//   POST friend/deny T {id} -> {}   POST friend/unfriend T {id} -> {} (friend or own request)
//   POST friend/list T {filter} -> {friends: [<user map>]}
//   POST challenge T {id, songs "12|3", difficulties "2|3", diamonds_min, diamonds_max} ->
//     <challenge map> (PENDING); pushes challenge.received to the rival
//   POST challenge/accept T {challenge, diamonds} -> <challenge map> (ACCEPTED); pushes
//     challenge.accepted to the challenger, with sender_id = the accepting player
//   DELETE challenge T {challenge} -> {}    GET challenge T {challenge} -> <challenge map>
//   POST challenge/set_can_delete T {challenge, can_delete "1"/"0"} -> {}
//   POST confrontation T {confrontation, score} -> <challenge map>; only while ACCEPTED, once
//     per player (409 on a second); sets
//     updated_at; when every song has both scores above 1 the duel is FINISHED (wins/total
//     counted) and stays listed for 120 s of server time
//   GET score {game, song, difficulty 1-3, sort "score", order desc|asc, limit <= 100} ->
//     [{name, score, user_id}] best first (a top-level array)
//   POST score {game, song, difficulty, name, id, score, replace "1"/"0", hash, api_token} ->
//     {ranking_position} (from 1); the token must be the user `id`'s and `name` that user's
//     name (403 otherwise)
//   GET tournament T -> {actual_date, data: [<tournament item>]} (running ones)
//   GET tournament/history T {page} -> {page, data: [<tournament item>]} (finished, scored)
//   POST tournament T {score, tournament} -> {win_1, win_2, win_3, total}; one score each
//   POST notification/read T {notifications} -> {}
// Maps:
//   <user map> {id, username, wins, total, tournaments {win_1, win_2, win_3, total},
//     canciones_completadas, has_friend_request_from_me}
//   <challenge map> {id, status, diamonds_min, diamonds_max, can_delete, created_at,
//     sender {id, username}, recipient {id, username}, confrontations: [{id, song, difficulty,
//     updated_at, "<sender id>_score", "<recipient id>_score", sender_score, recipient_score}]}
//   <tournament item> {id, type, name, started_at, ending_at, entries_count, score (null
//     until scored), rank (null until scored), cost, prize_1, prize_2, prize_3, song,
//     entries: [{username, user_id, score, rank, win_1, win_2, win_3, total}] (best 100)}
// Other routes:
//   GET /dlc/cdz2/dlc.json -> {version 1, dlc: {name: {label, minutos, segundos, version}},
//     ordenamiento?, puntajes?}    GET /dlc/cdz2/<name>_v<version>.zip -> the zip bytes
//   GET /push/relay?token=T -> [{message_id, ntf_type, Title, Body, ...}] (texts), emptied
//     Pushes: friendship.* {username, sender_id}; challenge.* {username, challenge_id,
//     difficulty, diamonds, sender_id, confrontation_id, song_number};
//     tournament.finished {tournament_id} to its players once the clock passes its end
//   GET /remote-config -> {key: value}
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/fake_server/api.h"
#include "tests/support/fake_server/fault_plan.h"
#include "tests/support/fake_server/request_log.h"
#include "tests/support/fake_server/server_state.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace lf {

struct FakeServerOptions {
    std::string api_password;  // the game's `api_password` setting
    std::int64_t game_id = 8;
    std::string engine_version = "3";
    std::size_t request_log_capacity = 10000;
    // Receives one line per request, secrets masked, on the server's worker threads;
    // none: nothing is printed.
    std::function<void(const std::string&)> print;
};

struct UserSeed {
    std::string locale = "en";
    std::string gcm_token;
    std::int64_t wins = 0;
    std::int64_t total = 0;
    TournamentCounts tournaments;
    std::int64_t songs_completed = 0;
    bool connected = false;
};

struct TournamentSeed {
    std::int64_t type = 1;
    std::string name = "HOUR";
    std::optional<std::int64_t> started_at;  // none: now
    std::int64_t seconds = 3600;             // ends this long after its start
    std::int64_t cost = 0;
    std::int64_t prize_1 = 30;
    std::int64_t prize_2 = 20;
    std::int64_t prize_3 = 10;
    std::int64_t song = 1;
};

class FakeServer {
  public:
    explicit FakeServer(FakeServerOptions options);
    ~FakeServer();
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    // Listens on 127.0.0.1 (port 0: any free one) on its own thread; false when it cannot.
    bool start(int port = 0);
    void stop();
    int port() const { return port_; }
    std::string base_url() const;  // "http://127.0.0.1:PORT", the game's `server_base`
    // "/api/v2/" + endpoint: the path a request to that endpoint arrives at.
    static std::string api_path(const std::string& endpoint);

    // Clock (Unix seconds; fixed at FakeClock::kDefaultStart until set).
    std::int64_t now() const;
    void set_time(std::int64_t unix_seconds);
    void advance(std::int64_t seconds);
    void use_real_time();

    // Seeding and inspection.
    std::int64_t add_user(const std::string& username, const std::string& api_token,
                          const UserSeed& seed = {});
    std::optional<User> user(std::int64_t id) const;
    std::optional<User> user_named(const std::string& username) const;
    void set_connected(std::int64_t user_id, bool connected);
    void make_friends(std::int64_t a, std::int64_t b);
    void add_friend_request(std::int64_t from, std::int64_t to);
    std::vector<Challenge> challenges() const;
    // A challenge of one song between two users, with 15 diamonds, made now.
    Challenge add_challenge(std::int64_t sender, std::int64_t recipient, std::int64_t song,
                            std::int64_t difficulty = 2, const std::string& status = "ACCEPTED");
    std::int64_t add_tournament(const TournamentSeed& seed);
    void add_tournament_score(std::int64_t tournament, std::int64_t user_id, std::int64_t score);
    // The tournaments the server makes itself as its clock goes (none until set).
    void set_schedule(std::vector<ScheduleKind> schedule);
    std::vector<Tournament> tournaments() const;
    void add_board_score(std::int64_t song, std::int64_t difficulty, std::int64_t user_id,
                         std::int64_t score);
    bool add_pack(const std::string& name, int version, std::string zip,
                  Value descriptor = Value::object());
    void set_pack_order(Value order);
    void set_pack_scores(Value scores);
    void set_pack_index_version(int version);
    std::vector<std::string> load_pack_folder(const std::filesystem::path& dir);
    void set_remote_value(const std::string& key, Value value);

    // Push relay.
    void enqueue_push(const std::string& push_token, const Value& message);
    void push_to_user(std::int64_t user_id, const Value& message);
    std::size_t pending_pushes(const std::string& push_token) const;

    // Faults per path ("/api/v2/user", or an endpoint such as "user/private", or "*").
    void fail_next(const std::string& path, int count, int status = 500, std::string body = "");
    void drop_next(const std::string& path, int count = 1);
    void delay(const std::string& path, int ms);  // every call until set to 0
    void clear_faults();

    // Request log, oldest first.
    std::vector<LoggedRequest> requests() const;
    std::vector<LoggedRequest> requests_to(const std::string& path) const;
    void clear_requests();

  private:
    static std::string fault_key(const std::string& path);
    void serve(const httplib::Request& req, httplib::Response& res);
    Reply dispatch(const httplib::Request& req, const Value& params, httplib::Response& res);
    Reply serve_pack(const std::string& file, httplib::Response& res);
    void wait_or_stop(int ms);
    void record(LoggedRequest entry);

    FakeServerOptions options_;
    mutable std::mutex mutex_;  // guards state_, api_, faults_ and log_
    ServerState state_;
    Api api_;
    FaultPlan faults_;
    RequestLog log_;

    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    int port_ = -1;
    std::mutex stop_mutex_;
    std::condition_variable stop_signal_;
    bool stopping_ = false;
};

}  // namespace lf
