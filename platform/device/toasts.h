#pragma once
// The native toast, drawn by the game as a timed message: the long form when asked for or for
// more than 30 characters, the short form otherwise. Toasts queue; each shows for its
// duration, then the next.
#include <deque>
#include <string>

#include "platform/log.h"

namespace lf {

inline constexpr double kShortToastSeconds = 2.0;
inline constexpr double kLongToastSeconds = 3.5;
inline constexpr size_t kShortToastMaxChars = 30;

struct Toast {
    std::string text;
    bool long_form = false;
    double seconds = kShortToastSeconds;
    double shown_at = -1;  // -1 until it reaches the screen
};

class Toasts {
  public:
    explicit Toasts(LogHook log) : log_(std::move(log)) {}

    void show(std::string text, bool long_form = false);
    // The toast on screen, or null.
    const Toast* current() const;
    size_t queued() const { return queue_.size(); }
    void update(double now);

  private:
    LogHook log_;
    std::deque<Toast> queue_;
};

// Characters of a UTF-8 text (code points, not bytes).
size_t utf8_length(std::string_view text);

}  // namespace lf
