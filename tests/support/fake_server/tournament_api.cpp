// Tournaments: the running list, the player's finished ones, one score per player.
#include <algorithm>

#include "tests/support/fake_server/api.h"
#include "tests/support/fake_server/views.h"

namespace lf {

namespace {

constexpr std::int64_t kHistoryPage = 20;

bool has_entry(const Tournament& t, std::int64_t user_id) {
    return std::any_of(t.entries.begin(), t.entries.end(),
                       [user_id](const TournamentEntry& e) { return e.user_id == user_id; });
}

}  // namespace

Reply Api::tournament_active(Call& call) {
    std::int64_t now = state_.clock.now();
    Value data = Value::array();
    // The start belongs to the run and the end does not, so at the moment one hourly run ends only
    // the next one is listed. tournament_score uses the same limits.
    for (const auto& [id, t] : state_.tournaments)
        if (t.started_at <= now && now < t.ending_at)
            data.push_back(tournament_item(state_, t, call.caller->id));
    return Reply{200, Value{{"actual_date", now}, {"data", std::move(data)}}};
}

// Finished tournaments the player scored in, the latest ending first, in pages of 20.
Reply Api::tournament_history(Call& call) {
    // A page of 0 or below is read as page 1.
    std::int64_t page = std::max<std::int64_t>(call.params.whole_or("page", 1), 1);
    std::int64_t now = state_.clock.now();
    // The pointers lead into the state's map, which nothing changes while this reply is built.
    std::vector<const Tournament*> done;
    for (const auto& [id, t] : state_.tournaments)
        if (t.ending_at <= now && has_entry(t, call.caller->id)) done.push_back(&t);
    // The map yields ascending ids and the sort is stable, so tournaments that end together stay
    // in id order.
    std::stable_sort(done.begin(), done.end(),
                     [](const auto* a, const auto* b) { return a->ending_at > b->ending_at; });
    Value data = Value::array();
    // Page 2 covers indexes 20 to 39; a page past the end gives an empty `data`, not an error.
    for (std::int64_t i = (page - 1) * kHistoryPage;
         i < page * kHistoryPage && i < static_cast<std::int64_t>(done.size()); ++i)
        data.push_back(tournament_item(state_, *done[i], call.caller->id));
    return Reply{200, Value{{"page", page}, {"data", std::move(data)}}};
}

Reply Api::tournament_score(Call& call) {
    std::int64_t score = call.params.whole("score");
    auto it = state_.tournaments.find(call.params.whole("tournament"));
    if (it == state_.tournaments.end()) throw ApiError(404, "no such tournament");
    Tournament& t = it->second;
    std::int64_t now = state_.clock.now();
    if (now < t.started_at || now >= t.ending_at) throw ApiError(409, "the tournament is closed");
    // The first score stands: a second one is refused, even if it is better.
    if (has_entry(t, call.caller->id)) throw ApiError(409, "already scored in this tournament");
    // The entry goes in before the counting, so the returned `total` includes this tournament. Its
    // place adds no win yet, because the tournament is still running.
    t.entries.push_back({call.caller->id, score, state_.next_seq++});
    TournamentCounts c = state_.tournament_counts(*call.caller);
    return Reply{
        200, Value{{"win_1", c.win_1}, {"win_2", c.win_2}, {"win_3", c.win_3}, {"total", c.total}}};
}

}  // namespace lf
