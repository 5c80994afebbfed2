/*
 * Tells whether the local day's reward was taken, by comparing the day with what the user store
 * holds, and words the time left until midnight. The time comes from the game's own clock function
 * when one is set, else from the system.
 */
#include "core/daily_reward.h"

#include <cstdio>
#include <ctime>

#include "core/record_member.h"
#include "core/user_data.h"
#include "core/utils.h"
#include "engine/game.h"

namespace lf::core {

namespace {

LocalTime system_local_time() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0, so December 2026 arrives as 126 and
    // 11.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

}  // namespace

LocalClock& local_clock(Game& game) {
    return game.state<LocalClock>();
}

LocalTime local_now(Game& game) {
    const LocalClock& clock = local_clock(game);
    return clock.now ? clock.now() : system_local_time();
}

std::string date_text(const LocalTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
    return text;
}

bool daily_reward_claimed(Game& game, const LocalTime& today) {
    const Value date = getUserValue(game, kDailyDateKey);
    if (date.is_string()) return date.get<std::string>() == date_text(today);
    // A store from before the full date was kept.
    return number_or_zero(getUserValue(game, kDailyDayKey, 0)) == today.day;
}

void store_daily_claim(Game& game, const LocalTime& today) {
    setUserValue(game, kDailyDayKey, today.day);
    setUserValue(game, kDailyDateKey, date_text(today));
}

// Pairs with resta_minutos: at 21:15 they give 2 and 45, at 21:00 they give 2 and 60, which is the
// full three hours.
std::string resta_horas(const LocalTime& t) {
    return scr_crea_ceros(23 - t.hour, 1);
}

std::string resta_minutos(const LocalTime& t) {
    return scr_crea_ceros(60 - t.minute, 1);
}

}  // namespace lf::core
