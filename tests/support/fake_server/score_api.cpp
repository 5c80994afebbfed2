// Song leaderboards per song and difficulty.
#include <algorithm>

#include "tests/support/fake_server/api.h"

namespace lf {

namespace {

// This is both the default and the upper bound of `limit`, so a request without one gets at most
// 100 rows.
constexpr std::int64_t kMaxRows = 100;

std::int64_t difficulty_of(const Params& params) {
    std::int64_t d = params.whole("difficulty");
    if (d < 1 || d > 3) throw ApiError(400, "difficulty is 1 to 3");
    return d;
}

// Best first; the earlier of two equal scores first.
void sort_board(std::vector<BoardRow>& rows) {
    // `seq` is drawn from the shared `next_seq` counter when a row is added, so it tells age. Rows
    // 500 (seq 4), 700 (seq 9), 500 (seq 2) become 700, 500 (seq 2), 500 (seq 4).
    std::stable_sort(rows.begin(), rows.end(), [](const BoardRow& a, const BoardRow& b) {
        return a.score != b.score ? a.score > b.score : a.seq < b.seq;
    });
}

}  // namespace

Reply Api::score_get(Call& call) {
    BoardKey key{call.params.whole("song"), difficulty_of(call.params)};
    if (call.params.text_or("sort", "score") != "score") throw ApiError(400, "sort is score");
    std::string order = call.params.text_or("order", "desc");
    if (order != "desc" && order != "asc") throw ApiError(400, "order is desc or asc");
    // Out-of-range limits are clamped, not refused: 250 gives 100, and -5 gives 0, an empty list.
    std::int64_t limit =
        std::clamp<std::int64_t>(call.params.whole_or("limit", kMaxRows), 0, kMaxRows);
    // Using find() keeps a read from creating an empty board; a board nobody has posted to answers
    // 200 with an empty list.
    auto board = state_.boards.find(key);
    std::vector<BoardRow> rows;
    if (board != state_.boards.end()) rows = board->second;
    sort_board(rows);
    // Reversing flips ties as well, so in "asc" the later of two equal scores comes first. `limit`
    // then counts from the lowest score.
    if (order == "asc") std::reverse(rows.begin(), rows.end());
    Value list = Value::array();
    for (std::size_t i = 0; i < rows.size() && static_cast<std::int64_t>(i) < limit; ++i)
        list.push_back(
            Value{{"name", rows[i].name}, {"score", rows[i].score}, {"user_id", rows[i].user_id}});
    return Reply{200, std::move(list)};
}

// The player posts under their own id and name: the token must be theirs. `replace` "1"
// keeps only the new row of that player, "0" adds a row.
Reply Api::score_send(Call& call) {
    std::string name = call.params.text("name");
    std::string score_text = call.params.text("score");
    // The hash covers the name followed by the score text as sent, which is why the score is
    // parsed only later.
    check_hash(call.params, name + score_text);
    User& me = authenticate(call.params);
    if (call.params.whole("id") != me.id) throw ApiError(403, "not the signed-in user");
    if (name != me.username) throw ApiError(403, "not the signed-in user's name");
    check_name(name);
    auto score = whole_from(Value(score_text));
    if (!score) throw ApiError(400, "score must be a whole number");
    // A bad song or difficulty throws here, before a board is created or an old row erased.
    BoardKey key{call.params.whole("song"), difficulty_of(call.params)};
    auto& rows = state_.boards[key];
    // The old rows go before the new one is added, so a replacing score counts even when it is
    // lower than the one it replaces.
    if (call.params.flag("replace"))
        std::erase_if(rows, [&](const BoardRow& r) { return r.user_id == me.id; });
    std::int64_t seq = state_.next_seq++;
    rows.push_back({me.id, name, *score, seq});
    sort_board(rows);
    // Sorting moves the row, and the player may have several with the same score, so its unique
    // `seq` finds it again. A new 700 on a board of 900 and 700 lands at position 3.
    auto it =
        std::find_if(rows.begin(), rows.end(), [seq](const BoardRow& r) { return r.seq == seq; });
    return Reply{200, Value{{"ranking_position", it - rows.begin() + 1}}};
}

}  // namespace lf
