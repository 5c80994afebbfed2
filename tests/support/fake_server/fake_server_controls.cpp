// What tests set and read: the clock, seeded records, packs, remote values, pushes, faults
// and the request log. Each control takes the server's lock.
#include "tests/support/fake_server/fake_server.h"

namespace lf {

std::int64_t FakeServer::now() const {
    // mutex_ is mutable, which lets const readers like this one lock it. It is not recursive, so a
    // control must not call another one while holding it.
    std::lock_guard lock(mutex_);
    return state_.clock.now();
}

// The clock and settle() run under one lock, so no request is dispatched at the new time before
// the state has been settled.
void FakeServer::set_time(std::int64_t unix_seconds) {
    std::lock_guard lock(mutex_);
    state_.clock.set(unix_seconds);
    state_.settle();
}

void FakeServer::advance(std::int64_t seconds) {
    std::lock_guard lock(mutex_);
    state_.clock.advance(seconds);
    state_.settle();
}

void FakeServer::use_real_time() {
    std::lock_guard lock(mutex_);
    state_.clock.use_real_time();
}

// Writes the record directly, without the hash that POST user asks for. The reference is used only
// while the lock is held, and the caller gets the id to refer to the user later.
std::int64_t FakeServer::add_user(const std::string& username, const std::string& api_token,
                                  const UserSeed& seed) {
    std::lock_guard lock(mutex_);
    User& user = state_.create_user(username, api_token);
    user.locale = seed.locale;
    user.gcm_token = seed.gcm_token;
    user.wins = seed.wins;
    user.total = seed.total;
    user.tournaments = seed.tournaments;
    user.songs_completed = seed.songs_completed;
    user.connected = seed.connected;
    return user.id;
}

// Hands out a copy, which can be read without the lock but does not follow later changes; ask
// again after a request to see its effect.
std::optional<User> FakeServer::user(std::int64_t id) const {
    std::lock_guard lock(mutex_);
    auto it = state_.users.find(id);
    return it == state_.users.end() ? std::nullopt : std::optional(it->second);
}

// The pointer leads into the server's state, so the user is copied before the lock is released.
std::optional<User> FakeServer::user_named(const std::string& username) const {
    std::lock_guard lock(mutex_);
    const User* found = state_.by_name(username);
    return found ? std::optional(*found) : std::nullopt;
}

// An unknown id is ignored without any sign to the caller.
void FakeServer::set_connected(std::int64_t user_id, bool connected) {
    std::lock_guard lock(mutex_);
    if (User* user = state_.by_id(user_id)) user->connected = connected;
}

void FakeServer::make_friends(std::int64_t a, std::int64_t b) {
    std::lock_guard lock(mutex_);
    state_.make_friends(a, b);
}

// Does nothing when the request already exists or when both ids are the same. It adds only the
// record and queues no push, unlike the friend/add endpoint.
void FakeServer::add_friend_request(std::int64_t from, std::int64_t to) {
    std::lock_guard lock(mutex_);
    if (!state_.has_request(from, to) && from != to) state_.requests.push_back({from, to});
}

std::vector<Challenge> FakeServer::challenges() const {
    std::lock_guard lock(mutex_);
    std::vector<Challenge> list;
    for (const auto& [id, c] : state_.challenges)
        list.push_back(c);
    return list;
}

// Makes the duel without the checks or the push of challenge_send: neither the users nor the
// difficulty are verified. With the default status it takes scores at once. It draws on the same
// id counters, so seeded and posted challenges do not collide.
Challenge FakeServer::add_challenge(std::int64_t sender, std::int64_t recipient, std::int64_t song,
                                    std::int64_t difficulty, const std::string& status) {
    std::lock_guard lock(mutex_);
    Challenge& c = state_.challenges[state_.next_challenge];
    c.id = state_.next_challenge++;
    c.sender = sender;
    c.recipient = recipient;
    c.status = status;
    c.diamonds_min = c.diamonds_max = 15;
    c.created_at = state_.clock.now();
    c.confrontations.push_back({state_.next_confrontation++, song, difficulty, 0, 0, c.created_at});
    // This is a copy, so scores posted later do not appear in it; challenges() gives the current
    // state.
    return c;
}

std::int64_t FakeServer::add_tournament(const TournamentSeed& seed) {
    std::lock_guard lock(mutex_);
    Tournament t;
    t.id = state_.next_tournament++;
    t.type = seed.type;
    t.name = seed.name;
    // The end is counted from the start, not from now. With the default seed and the clock at
    // 1,700,000,000, the tournament ends at 1,700,003,600. A start far enough in the past gives
    // one whose end has already gone by.
    t.started_at = seed.started_at.value_or(state_.clock.now());
    t.ending_at = t.started_at + seed.seconds;
    t.cost = seed.cost;
    t.prize_1 = seed.prize_1;
    t.prize_2 = seed.prize_2;
    t.prize_3 = seed.prize_3;
    t.song = seed.song;
    state_.tournaments[t.id] = t;
    return t.id;
}

// An unknown tournament is ignored. The user is not looked up and earlier entries are not checked,
// so two calls for the same user leave two entries. The rising sequence number, shared with the
// leaderboards, keeps the order in which they were added.
void FakeServer::add_tournament_score(std::int64_t tournament, std::int64_t user_id,
                                      std::int64_t score) {
    std::lock_guard lock(mutex_);
    auto it = state_.tournaments.find(tournament);
    if (it != state_.tournaments.end())
        it->second.entries.push_back({user_id, score, state_.next_seq++});
}

void FakeServer::set_schedule(std::vector<ScheduleKind> schedule) {
    std::lock_guard lock(mutex_);
    state_.schedule = std::move(schedule);
    // Settled at once, so the new schedule takes effect without waiting for the clock to be moved.
    state_.settle();
}

std::vector<Tournament> FakeServer::tournaments() const {
    std::lock_guard lock(mutex_);
    std::vector<Tournament> list;
    for (const auto& [id, t] : state_.tournaments)
        list.push_back(t);
    return list;
}

// The board is created on its first score. The name is stored as it is at this moment; an unknown
// user still gets a row, with an empty name.
void FakeServer::add_board_score(std::int64_t song, std::int64_t difficulty, std::int64_t user_id,
                                 std::int64_t score) {
    std::lock_guard lock(mutex_);
    User* user = state_.by_id(user_id);
    state_.boards[{song, difficulty}].push_back(
        {user_id, user ? user->username : "", score, state_.next_seq++});
}

bool FakeServer::add_pack(const std::string& name, int version, std::string zip, Value descriptor) {
    std::lock_guard lock(mutex_);
    return state_.packs.add(name, version, std::move(zip), std::move(descriptor));
}

void FakeServer::set_pack_order(Value order) {
    std::lock_guard lock(mutex_);
    state_.packs.set_order(std::move(order));
}

void FakeServer::set_pack_scores(Value scores) {
    std::lock_guard lock(mutex_);
    state_.packs.set_scores(std::move(scores));
}

void FakeServer::set_pack_index_version(int version) {
    std::lock_guard lock(mutex_);
    state_.packs.set_index_version(version);
}

// The lock is held while the folder is loaded, so requests wait until it is done.
std::vector<std::string> FakeServer::load_pack_folder(const std::filesystem::path& dir) {
    std::lock_guard lock(mutex_);
    return state_.packs.load_folder(dir);
}

// An existing key has its value replaced.
void FakeServer::set_remote_value(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    state_.remote[key] = std::move(value);
}

// Queues by push token, the same key that GET /push/relay empties, so no user needs to exist.
// push_to_user starts from a user id instead.
void FakeServer::enqueue_push(const std::string& push_token, const Value& message) {
    std::lock_guard lock(mutex_);
    state_.push.enqueue(push_token, message);
}

void FakeServer::push_to_user(std::int64_t user_id, const Value& message) {
    std::lock_guard lock(mutex_);
    state_.push_to(user_id, message);
}

std::size_t FakeServer::pending_pushes(const std::string& push_token) const {
    std::lock_guard lock(mutex_);
    return state_.push.pending(push_token);
}

// Fault paths go through fault_key because serve looks faults up by the full request path. The
// count covers the calls still to come.
void FakeServer::fail_next(const std::string& path, int count, int status, std::string body) {
    std::lock_guard lock(mutex_);
    faults_.fail_next(fault_key(path), count, status, std::move(body));
}

void FakeServer::drop_next(const std::string& path, int count) {
    std::lock_guard lock(mutex_);
    faults_.drop_next(fault_key(path), count);
}

void FakeServer::delay(const std::string& path, int ms) {
    std::lock_guard lock(mutex_);
    faults_.delay(fault_key(path), ms);
}

void FakeServer::clear_faults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::vector<LoggedRequest> FakeServer::requests() const {
    std::lock_guard lock(mutex_);
    return log_.all();
}

// Takes no lock itself, since requests() does and a second lock on the same thread would deadlock.
// The path is compared as text, so "*" does not select everything here.
std::vector<LoggedRequest> FakeServer::requests_to(const std::string& path) const {
    std::string key = fault_key(path);
    std::vector<LoggedRequest> matching;
    // The loop runs over a copy of the log, so moving entries out of it leaves the log intact.
    for (auto& entry : requests())
        if (entry.path == key) matching.push_back(std::move(entry));
    return matching;
}

void FakeServer::clear_requests() {
    std::lock_guard lock(mutex_);
    log_.clear();
}

}  // namespace lf
