/*
 * Supplies the tournament kinds that ServerState::run_schedule turns into tournaments, from a
 * fixed table or from a JSON document. A document is taken whole or not at all: its items are
 * checked in turn, and the first bad one ends the parse with its problem in `error`. An accepted
 * kind has a nonzero period and at least one song, which run_schedule relies on when it divides by
 * them.
 */
#include "tests/support/fake_server/tournament_schedule.h"

namespace lf {

namespace {

constexpr std::int64_t kHour = 3600, kDay = 24 * kHour, kWeek = 7 * kDay;
constexpr std::size_t kMaxKinds = 16, kMaxSongs = 1000;

// `out` is written before the range check, so a number that is too low still overwrites it;
// callers give up on false.
bool whole(const Value& v, std::int64_t low, std::int64_t& out) {
    if (!v.is_number_integer()) return false;
    out = v.get<std::int64_t>();
    return out >= low;
}

bool parse_kind(const Value& item, ScheduleKind& kind, std::string& error) {
    // The comma operator sets `error` and then returns false. `kind` may be half filled by then,
    // and the caller discards it.
    if (!item.is_object()) return error = "a tournament kind is not an object", false;
    if (!whole(item.value("type", Value(1)), 1, kind.type)) return error = "bad type", false;
    const Value name = item.value("name", Value("HOUR"));
    if (!name.is_string() || name.get<std::string>().empty()) return error = "bad name", false;
    kind.name = name.get<std::string>();
    // `period` and `songs` have no fallback here: a missing one becomes null and fails its check,
    // while a missing type or name gets a default.
    if (!whole(item.value("period", Value()), 60, kind.period))
        return error = "period must be a whole number of seconds, at least 60", false;
    // Each field still holds its struct default, which serves as the fallback: without "prize_2"
    // the prize stays 20. Zero is allowed.
    for (auto [key, field] : {std::pair{"prize_1", &kind.prize_1},
                              {"prize_2", &kind.prize_2},
                              {"prize_3", &kind.prize_3}})
        if (!whole(item.value(key, Value(*field)), 0, *field)) return error = "bad prize", false;
    const Value songs = item.value("songs", Value());
    if (!songs.is_array() || songs.empty() || songs.size() > kMaxSongs)
        return error = "songs must be a list of song numbers", false;
    // A new kind starts with song 1 in its list, which would otherwise stay in front of the parsed
    // songs.
    kind.songs.clear();
    for (const auto& s : songs) {
        std::int64_t n = 0;
        if (!whole(s, 0, n)) return error = "a song number is not a whole number", false;
        kind.songs.push_back(n);
    }
    return true;
}

}  // namespace

std::vector<ScheduleKind> builtin_schedule() {
    return {
        {1, "HOUR", kHour, 30, 20, 10, {1, 2, 3, 4, 5, 6, 0}},
        {2, "DAILY", kDay, 100, 50, 25, {3, 6, 1, 5}},
        {3, "WEEKLY", kWeek, 500, 250, 100, {2, 4, 0}},
    };
}

// An empty "tournaments" list is valid and also returns no kinds. Only `error` tells the two
// apart, and it is not cleared here, so pass it in empty.
std::vector<ScheduleKind> parse_schedule(const Value& doc, std::string& error) {
    const Value list = doc.is_object() ? doc.value("tournaments", Value()) : Value();
    if (!list.is_array() || list.size() > kMaxKinds) {
        error = "\"tournaments\" must be a list of at most 16 kinds";
        return {};
    }
    std::vector<ScheduleKind> kinds;
    for (const auto& item : list) {
        ScheduleKind kind;
        if (!parse_kind(item, kind, error)) return {};
        kinds.push_back(std::move(kind));
    }
    return kinds;
}

}  // namespace lf
