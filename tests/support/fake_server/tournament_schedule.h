#pragma once
// The server's own tournaments: each kind of the schedule (hourly, daily, weekly) always has
// one running, from the start of its period to the next. A period's song goes round the
// kind's songs, so every run of the server makes the same tournaments at the same times.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/fake_server/model.h"

namespace lf {

struct ScheduleKind {
    std::int64_t type = 1;  // 1 hourly, 2 daily, 3 weekly
    std::string name = "HOUR";
    std::int64_t period = 3600;  // seconds; periods start at multiples of it (Unix time)
    std::int64_t prize_1 = 30, prize_2 = 20, prize_3 = 10;
    std::vector<std::int64_t> songs{1};
};

// Hourly, daily and weekly tournaments on built-in songs.
std::vector<ScheduleKind> builtin_schedule();

// A schedule file: {"tournaments": [{"type", "name", "period", "prize_1".."prize_3",
// "songs": [N...]}]}; problems are named in `error` and give an empty list.
std::vector<ScheduleKind> parse_schedule(const Value& doc, std::string& error);

}  // namespace lf
