#pragma once
// The daily reward's calendar: the local date and time of the phone, and whether today's
// 5 diamonds were taken. The claim is kept as the full local date ("2026-12-29") beside the day
// of the month that older stores hold alone; a store with only the day is read as before, so a
// reward taken on the 5th of one month is offered again on the 5th of the next once the full
// date is kept.
#include <functional>
#include <string>

namespace lf {
class Game;
}

namespace lf::core {

inline constexpr const char* kDailyDayKey = "dia_ultima_recompensa";
inline constexpr const char* kDailyDateKey = "fecha_ultima_recompensa";
inline constexpr int kDailyDiamonds = 5;

struct LocalTime {
    int year = 1970, month = 1, day = 1;  // month 1-12, day 1-31
    int hour = 0, minute = 0;
};

// The phone's local clock; tests put a fixed time here. Empty: the system's local time.
struct LocalClock {
    std::function<LocalTime()> now;
};
LocalClock& local_clock(Game& game);
LocalTime local_now(Game& game);

// "YYYY-MM-DD".
std::string date_text(const LocalTime& t);

bool daily_reward_claimed(Game& game, const LocalTime& today);
// Keeps today as the day of the last claim, under both keys.
void store_daily_claim(Game& game, const LocalTime& today);

// The wait until midnight as the panel shows it: 23 - hour and 60 - minute, each with at least
// two digits (at minute 0 the minutes read "60").
std::string resta_horas(const LocalTime& t);
std::string resta_minutos(const LocalTime& t);

}  // namespace lf::core
