// Duels: a challenge with one confrontation per song, its answer and the players' scores.
#include <sstream>

#include "tests/support/fake_server/api.h"
#include "tests/support/fake_server/views.h"

namespace lf {

namespace {

// The limit holds for each list separately. The refusal text in split_numbers spells the 10 out,
// so change both together.
constexpr std::size_t kMaxSongs = 10;

// Reads the parts between bars in order: "12|3" gives 12 and 3. getline yields no part after a
// trailing bar, so "12|" gives just 12. An empty text yields no part at all and is refused by the
// count check, not by the number check.
std::vector<std::int64_t> split_numbers(const std::string& text, const std::string& name) {
    std::vector<std::int64_t> numbers;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, '|')) {
        auto n = whole_from(Value(part));
        if (!n) throw ApiError(400, name + " must be whole numbers joined by |");
        numbers.push_back(*n);
    }
    if (numbers.empty() || numbers.size() > kMaxSongs) throw ApiError(400, "1 to 10 songs");
    return numbers;
}

// Builds the message for both challenge pushes, with every number sent as text. It describes only
// the first song, so the challenge must already hold a confrontation: front() on an empty list is
// undefined. The body is joined straight onto the username and has to bring its own leading space.
Value duel_push(const std::string& type, const User& from, const Challenge& c,
                const std::string& body) {
    const Confrontation& first = c.confrontations.front();
    return Value{{"ntf_type", type},
                 {"username", from.username},
                 {"challenge_id", std::to_string(c.id)},
                 {"difficulty", std::to_string(first.difficulty)},
                 {"diamonds", std::to_string(c.diamonds_min)},
                 {"sender_id", std::to_string(from.id)},
                 {"confrontation_id", std::to_string(first.id)},
                 {"song_number", std::to_string(first.song)},
                 {"Title", "Duel"},
                 {"Body", from.username + body}};
}

// New confrontations start with both scores at 0, which counts as not played, and so does 1. The
// smallest score that counts is 2.
bool played(std::int64_t score) {
    return score > 1;
}

}  // namespace

// Every parameter is read and checked before the first write to the state, so a refused call uses
// up no id and leaves no half-made challenge behind.
Reply Api::challenge_send(Call& call) {
    User& me = *call.caller;
    User* rival = state_.by_id(call.params.whole("id"));
    if (!rival) throw ApiError(404, "no such user");
    if (rival->id == me.id) throw ApiError(400, "cannot challenge yourself");
    auto songs = split_numbers(call.params.text("songs"), "songs");
    auto levels = split_numbers(call.params.text("difficulties"), "difficulties");
    // The two lists are paired by position: songs "12|3" with difficulties "2|3" means song 12 at
    // difficulty 2 and song 3 at difficulty 3.
    if (songs.size() != levels.size()) throw ApiError(400, "one difficulty per song");
    for (std::int64_t level : levels)
        if (level < 1 || level > 3) throw ApiError(400, "difficulty is 1 to 3");
    std::int64_t diamonds_min = call.params.whole_or("diamonds_min", 0);
    // Without a maximum the stake is a single value: a minimum of 15 alone gives 15 to 15, and
    // neither gives 0 to 0.
    std::int64_t diamonds_max = call.params.whole_or("diamonds_max", diamonds_min);
    // The entry is created under the current counter value, and the next line stores that same
    // value as the id before raising the counter. Key and id must stay equal, because
    // challenge_delete erases by the id.
    Challenge& c = state_.challenges[state_.next_challenge];
    c.id = state_.next_challenge++;
    c.sender = me.id;
    c.recipient = rival->id;
    c.diamonds_min = diamonds_min;
    c.diamonds_max = diamonds_max;
    c.created_at = state_.clock.now();
    // Confrontation ids come from one counter shared by all challenges, which lets
    // confrontation_score find a song by its id alone.
    for (std::size_t i = 0; i < songs.size(); ++i)
        c.confrontations.push_back(
            {state_.next_confrontation++, songs[i], levels[i], 0, 0, c.created_at});
    // Sent only after the loop above, since duel_push reads the first confrontation.
    state_.push_to(rival->id, duel_push("challenge.received", me, c, " challenges you"));
    return Reply{200, challenge_map(state_, c)};
}

// The challenge named by `challenge`, when the caller is one of its two players.
Challenge& Api::own_challenge(Call& call) {
    auto it = state_.challenges.find(call.params.whole("challenge"));
    if (it == state_.challenges.end()) throw ApiError(404, "no such challenge");
    // This refers to the entry inside the map, so callers change the stored challenge directly and
    // must not use the reference once the entry is erased.
    Challenge& c = it->second;
    if (c.sender != call.caller->id && c.recipient != call.caller->id)
        throw ApiError(403, "not your challenge");
    return c;
}

// Only a pending challenge can be accepted, so a second accept gets 409 and sends no second push.
// The push goes to the challenger and names the accepting player as its sender.
Reply Api::challenge_accept(Call& call) {
    Challenge& c = own_challenge(call);
    if (c.recipient != call.caller->id) throw ApiError(403, "only the rival accepts");
    if (c.status != "PENDING") throw ApiError(409, "the challenge is " + c.status);
    c.status = "ACCEPTED";
    state_.push_to(c.sender,
                   duel_push("challenge.accepted", *call.caller, c, " accepted the duel"));
    return Reply{200, challenge_map(state_, c)};
}

// Either player may delete, whatever the status or the can_delete flag. The reference is dead
// after the erase, so the reply carries nothing from it.
Reply Api::challenge_delete(Call& call) {
    Challenge& c = own_challenge(call);
    state_.challenges.erase(c.id);
    return Reply{};
}

Reply Api::challenge_get(Call& call) {
    return Reply{200, challenge_map(state_, own_challenge(call))};
}

Reply Api::challenge_set_can_delete(Call& call) {
    own_challenge(call).can_delete = call.params.flag("can_delete");
    return Reply{};
}

// Searches all challenges for the confrontation id, then works out from the caller which side of
// the duel the score belongs to. An unknown id falls out of both loops to the 404.
Reply Api::confrontation_score(Call& call) {
    std::int64_t id = call.params.whole("confrontation");
    std::int64_t score = call.params.whole("score");
    for (auto& [cid, c] : state_.challenges) {
        for (auto& f : c.confrontations) {
            if (f.id != id) continue;
            bool sender = c.sender == call.caller->id;
            if (!sender && c.recipient != call.caller->id) throw ApiError(403, "not your duel");
            if (c.status != "ACCEPTED") throw ApiError(409, "the challenge is " + c.status);
            // A separate flag records the submission, as the score alone could not tell a posted 0
            // from none. It is bound by reference, so setting it changes the stored confrontation.
            bool& posted = sender ? f.sender_posted : f.recipient_posted;
            if (posted) throw ApiError(409, "already scored in this confrontation");
            posted = true;
            (sender ? f.sender_score : f.recipient_score) = score;
            f.updated_at = state_.clock.now();
            // Runs before the reply is built, so the player who posts the last score already sees
            // the finished status.
            finish_duel(c);
            return Reply{200, challenge_map(state_, c)};
        }
    }
    throw ApiError(404, "no such confrontation");
}

// Once every song has both scores: the duel is over; the higher total wins, a tie is played.
void Api::finish_duel(Challenge& c) {
    std::int64_t sender_total = 0, recipient_total = 0;
    for (const auto& f : c.confrontations) {
        // Returns before anything is changed, which makes it fine to call after every score. Once
        // the status is FINISHED, confrontation_score refuses further scores, so a duel is counted
        // once.
        if (!played(f.sender_score) || !played(f.recipient_score)) return;
        sender_total += f.sender_score;
        recipient_total += f.recipient_score;
    }
    c.status = "FINISHED";
    c.finished_at = state_.clock.now();
    User* sender = state_.by_id(c.sender);
    User* recipient = state_.by_id(c.recipient);
    // Both players gain a played duel, but a win needs a strictly higher sum. With scores 500 and
    // 300 against 400 and 450, the sums are 800 and 850 and the recipient wins. A player who is
    // not found is skipped.
    if (sender) ++sender->total;
    if (recipient) ++recipient->total;
    if (sender_total > recipient_total && sender) ++sender->wins;
    if (recipient_total > sender_total && recipient) ++recipient->wins;
}

}  // namespace lf
