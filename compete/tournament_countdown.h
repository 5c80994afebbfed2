#pragma once
// A tournament card's countdown: the units it counts (days and hours, hours to seconds, minutes
// and seconds, or seconds alone), its one-second tick and its text. An absent unit is one the
// card does not count.
#include <optional>
#include <string>

namespace lf::compete {

struct Countdown {
    std::optional<int> fin_dias, fin_horas, fin_minutos, fin_segundos;
    bool calculando = false;  // the last stretch: results are being worked out
};

// The countdown for `seconds_left` (server time), and how far ahead the end reminder is due
// (seconds; none when a minute or less is left).
struct CountdownStart {
    Countdown countdown;
    std::optional<double> reminder_in;
};
CountdownStart countdown_for(double seconds_left);

enum class TickResult {
    kCounting,        // one second less
    kNowCalculating,  // one second less, and the card has just entered its last stretch
    kEnded,           // the end reached on screen: every counted unit at 0, hours included
    kStalled,         // a seconds-only countdown at 0: it stays so until the screen reloads
    kFixed,           // a days countdown never moves
};
TickResult tick(Countdown& c);

// "2 D : 3 Hs", "5:07:09 Hs", "12:05 Hs" or "00::45".
std::string countdown_text(const Countdown& c);

// The testers' key: an hours or minutes countdown jumps to 4 minutes and 10 seconds.
void shorten(Countdown& c);

}  // namespace lf::compete
