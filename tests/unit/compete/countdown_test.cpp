// A tournament card's countdown: how it starts from the time left, how it ticks, how it reads.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "compete/tournament_countdown.h"

namespace lf::compete {
namespace {

// Builds countdowns by hand or from seconds left, ticks them one second at a time and checks the
// text after each stretch. Which units are set, not their values, decides the text's form and how
// a tick behaves, so an empty unit differs from a zero one. countdown_for also gives an optional
// reminder delay, and tick changes the countdown in place and returns what happened.
Countdown units(std::optional<int> d, std::optional<int> h, std::optional<int> m,
                std::optional<int> s) {
    Countdown c;
    c.fin_dias = d;
    c.fin_horas = h;
    c.fin_minutos = m;
    c.fin_segundos = s;
    return c;
}

TEST(Countdown, Texts) {
    // Minutes and seconds are padded to two digits and hours are not. A 12:00:00 keeps its zero
    // units because they are set.
    const std::pair<Countdown, const char*> cases[] = {
        {units(2, 3, {}, {}), "2 D : 3 Hs"},  {units({}, 5, 7, 9), "5:07:09 Hs"},
        {units({}, 12, 0, 0), "12:00:00 Hs"}, {units({}, {}, 12, 5), "12:05 Hs"},
        {units({}, {}, 3, 29), "03:29 Hs"},   {units({}, {}, {}, 45), "00::45"},
        {units({}, {}, {}, 0), "00::00"},
    };
    for (const auto& [c, text] : cases)
        EXPECT_EQ(countdown_text(c), text);
}

TEST(Countdown, StartsFromTheTimeLeft) {
    struct Case {
        double seconds;
        const char* first_text;  // before any tick
        bool calculating;
        std::optional<double> reminder;
    };
    // The reminder is cut to the whole unit above the smallest shown or dropped: 2 days, 5 hours
    // and 40 minutes gives 53 hours, 5:07:09 gives 307 minutes and 3:30 gives 180 seconds. Seconds
    // alone give none, and a negative time counts by its size.
    const Case cases[] = {
        {2 * 86400 + 5 * 3600 + 40 * 60, "2 D : 5 Hs", false, (48 + 5) * 3600.0},
        {2 * 3600 + 15 * 60, "2:15:00 Hs", false, 135 * 60.0},
        {5 * 3600 + 7 * 60 + 9, "5:07:09 Hs", false, 307 * 60.0},
        {3 * 60 + 30, "03:30 Hs", false, 180.0},
        {45, "00::45", true, std::nullopt},
        {-20, "00::20", true, std::nullopt},  // ended just before the server's time
    };
    for (const auto& c : cases) {
        const CountdownStart s = countdown_for(c.seconds);
        EXPECT_EQ(countdown_text(s.countdown), c.first_text) << c.seconds;
        EXPECT_EQ(s.countdown.calculando, c.calculating) << c.seconds;
        EXPECT_EQ(s.reminder_in, c.reminder) << c.seconds;
    }
}

// Ticks `c` until `text` reads, returning the ticks taken (-1: never within `limit`).
int ticks_until(Countdown& c, const std::string& text, int limit = 10000) {
    // Ticks before it compares, so a text that already shows is not found at 0 ticks. The
    // countdown stays where the search stopped.
    for (int n = 1; n <= limit; ++n) {
        tick(c);
        if (countdown_text(c) == text) return n;
    }
    return -1;
}

TEST(Countdown, ThreeAndAHalfMinutesTurnCalculatingAt158AndEndAfterZero) {
    Countdown c = countdown_for(210).countdown;
    EXPECT_EQ(tick(c), TickResult::kCounting);
    EXPECT_EQ(countdown_text(c), "03:29 Hs");
    // 209 seconds less 90 is 119, or 01:59. The next tick reaches 118 and turns calculating on,
    // and one more leaves 117 to reach zero.
    EXPECT_EQ(ticks_until(c, "01:59 Hs"), 90);
    EXPECT_FALSE(c.calculando);
    EXPECT_EQ(tick(c), TickResult::kNowCalculating);
    EXPECT_EQ(countdown_text(c), "01:58 Hs");
    EXPECT_EQ(tick(c), TickResult::kCounting);
    EXPECT_EQ(ticks_until(c, "00:00 Hs"), 117);
    // Zero is shown for one tick before the end is reported. Ending also clears calculando and
    // sets the hours, which changes the text's form.
    EXPECT_EQ(tick(c), TickResult::kEnded);
    EXPECT_EQ(countdown_text(c), "0:00:00 Hs");
    EXPECT_FALSE(c.calculando);
}

TEST(Countdown, HoursBorrowAndEndWithoutALastStretch) {
    Countdown c = countdown_for(90 * 60).countdown;
    tick(c);
    EXPECT_EQ(countdown_text(c), "1:29:59 Hs");
    EXPECT_EQ(ticks_until(c, "0:59:59 Hs"), 30 * 60);
    bool calculated = false;
    TickResult r = TickResult::kCounting;
    // From 0:59:59 it takes 3599 ticks to reach zero and one more to end, so 3600 is just enough.
    for (int n = 0; n < 3600 && r != TickResult::kEnded; ++n) {
        r = tick(c);
        calculated = calculated || c.calculando;
    }
    EXPECT_EQ(r, TickResult::kEnded);
    // The hours stay set at 0, so the countdown never takes the minutes form that turns
    // calculating on.
    EXPECT_FALSE(calculated);
    EXPECT_EQ(countdown_text(c), "0:00:00 Hs");
}

TEST(Countdown, SecondsAloneStallAtZeroAndDaysNeverMove) {
    Countdown s = countdown_for(45).countdown;
    tick(s);
    EXPECT_EQ(countdown_text(s), "00::44");
    EXPECT_EQ(ticks_until(s, "00::00"), 44);
    // Without minutes there is nothing to borrow from: the tick reports a stall, never an end, and
    // calculando stays on.
    EXPECT_EQ(tick(s), TickResult::kStalled);
    EXPECT_EQ(countdown_text(s), "00::00");
    EXPECT_TRUE(s.calculando);

    Countdown d = countdown_for(2 * 86400 + 3 * 3600 + 59).countdown;
    EXPECT_EQ(tick(d), TickResult::kFixed);
    EXPECT_EQ(countdown_text(d), "2 D : 3 Hs");
}

TEST(Countdown, TestersKeyShortensOnlyHoursAndMinutesCountdowns) {
    Countdown h = units({}, 5, 7, 9), m = units({}, {}, 12, 5), d = units(2, 3, {}, {});
    Countdown s = units({}, {}, {}, 40);
    // Pointers let the loop change the four countdowns themselves. Hours and minutes forms go to 4
    // minutes and 10 seconds, with the hour kept at 5.
    for (Countdown* c : {&h, &m, &d, &s})
        shorten(*c);
    EXPECT_EQ(countdown_text(h), "5:04:10 Hs");
    EXPECT_EQ(countdown_text(m), "04:10 Hs");
    EXPECT_EQ(countdown_text(d), "2 D : 3 Hs");
    EXPECT_EQ(countdown_text(s), "00::40");
}

TEST(Countdown, AFarOffOrGarbledEndIsHeldToTheLongestCountdown) {
    // The longest countdown is an int's worth of seconds in whole days: 2147483647 / 86400 is
    // 24855. Converting a larger double or a NaN to int is undefined in C++, so such input has to
    // be held before the conversion.
    const int days = std::numeric_limits<int>::max() / 86400;
    for (const double seconds : {9e18, -9.3e18, 1e300, std::nan("")}) {
        const CountdownStart start = countdown_for(seconds);
        EXPECT_EQ(start.countdown.fin_dias, days) << seconds;
        EXPECT_FALSE(start.countdown.calculando) << seconds;
    }
}

}  // namespace
}  // namespace lf::compete
