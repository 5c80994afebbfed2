/*
 * Splits a time left into display units, takes one second off them per call and prints them. All
 * functions share one Countdown, and which of its units are present steers them: countdown_for
 * picks the units once, tick borrows between them, and countdown_text and shorten test for them.
 */
#include "compete/tournament_countdown.h"

#include <cmath>
#include <limits>

#include "core/utils.h"

namespace lf::compete {

namespace {

constexpr long long kMinute = 60, kHour = 3600, kDay = 86400;

std::string two(int n) {
    return core::scr_crea_ceros(n);
}

}  // namespace

// Server times are whole seconds, so the units are worked out in whole seconds: the same
// floors as of the fractional days, hours and minutes, without their rounding errors.
CountdownStart countdown_for(double seconds_left) {
    // A far-off (or garbled) end is held to what the units can show.
    constexpr double kMaxSeconds = std::numeric_limits<int>::max();
    // fmin returns its other argument when one is NaN, so a NaN time becomes the largest int and
    // the cast stays defined.
    const long long s =
        static_cast<long long>(std::floor(std::fmin(std::abs(seconds_left), kMaxSeconds)));
    CountdownStart start;
    Countdown& c = start.countdown;
    // The bounds are strict: 86400 still counts as 24:00:00 and 3600 as 60:00. 90061 gives 1 day
    // and 1 hour, with a reminder in 90000 seconds.
    if (s > kDay) {
        c.fin_dias = static_cast<int>(s / kDay);
        c.fin_horas = static_cast<int>(s % kDay / kHour);
        start.reminder_in = static_cast<double>(s / kHour * kHour);
    } else if (s > kHour) {
        c.fin_horas = static_cast<int>(s / kHour);
        c.fin_minutos = static_cast<int>(s % kHour / kMinute);
        c.fin_segundos = static_cast<int>(s % kMinute);
        start.reminder_in = static_cast<double>(s / kMinute * kMinute);
    } else if (s > kMinute) {
        c.fin_minutos = static_cast<int>(s / kMinute);
        c.fin_segundos = static_cast<int>(s % kMinute);
        start.reminder_in = static_cast<double>(s / kMinute * kMinute);
    } else {
        c.calculando = true;
        c.fin_segundos = static_cast<int>(s);
    }
    return start;
}

TickResult tick(Countdown& c) {
    if (!c.fin_segundos) return TickResult::kFixed;
    if (*c.fin_segundos > 0) {
        --*c.fin_segundos;
        // From 2:00 the borrow gives 1:59 and still counts normally; the next tick, to 1:58,
        // reports the last stretch.
        const bool last_stretch = !c.fin_horas && (!c.fin_minutos || *c.fin_minutos <= 1);
        if (!last_stretch || c.calculando) return TickResult::kCounting;
        c.calculando = true;
        return TickResult::kNowCalculating;
    }
    if (!c.fin_minutos) return TickResult::kStalled;
    if (*c.fin_minutos > 0) {
        --*c.fin_minutos;
        c.fin_segundos = 59;
    } else if (c.fin_horas && *c.fin_horas > 0) {
        --*c.fin_horas;
        c.fin_minutos = 59;
        c.fin_segundos = 59;
    } else {
        // Hours are set even for a minutes countdown, so the text then reads 0:00:00 Hs. A further
        // tick lands here again and returns kEnded once more.
        c.fin_horas = c.fin_minutos = c.fin_segundos = 0;
        c.calculando = false;
        return TickResult::kEnded;
    }
    return TickResult::kCounting;
}

std::string countdown_text(const Countdown& c) {
    if (c.fin_dias)
        return std::to_string(*c.fin_dias) + " D : " + std::to_string(c.fin_horas.value_or(0)) +
               " Hs";
    if (c.fin_horas)
        return std::to_string(*c.fin_horas) + ":" + two(c.fin_minutos.value_or(0)) + ":" +
               two(c.fin_segundos.value_or(0)) + " Hs";
    if (c.fin_minutos) return two(*c.fin_minutos) + ":" + two(c.fin_segundos.value_or(0)) + " Hs";
    return "00::" + two(c.fin_segundos.value_or(0));
}

void shorten(Countdown& c) {
    // Days and seconds-only countdowns have no minutes and stay unchanged.
    if (!c.fin_minutos) return;
    c.fin_minutos = 4;
    c.fin_segundos = 10;
}

}  // namespace lf::compete
