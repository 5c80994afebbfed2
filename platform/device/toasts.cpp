/*
 * Queues timed messages and shows the front one; show() only appends, and update() stamps, expires
 * and advances.
 */
#include "platform/device/toasts.h"

namespace lf {

size_t utf8_length(std::string_view text) {
    size_t count = 0;
    for (unsigned char c : text) {
        // Continuation bytes have the form 10xxxxxx, so a two-byte letter such as C3 A9 counts
        // once.
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

void Toasts::show(std::string text, bool long_form) {
    Toast toast;
    toast.long_form = long_form || utf8_length(text) > kShortToastMaxChars;
    toast.seconds = toast.long_form ? kLongToastSeconds : kShortToastSeconds;
    toast.text = std::move(text);
    log_to(log_, LogLevel::Info, std::string("toast: ") + toast.text);
    queue_.push_back(std::move(toast));
}

const Toast* Toasts::current() const {
    if (queue_.empty() || queue_.front().shown_at < 0) return nullptr;
    return &queue_.front();
}

void Toasts::update(double now) {
    while (!queue_.empty()) {
        Toast& front = queue_.front();
        if (front.shown_at < 0) front.shown_at = now;
        // A toast that just moved up is stamped with now, so it stays for its full duration.
        if (now - front.shown_at < front.seconds) return;
        queue_.pop_front();
    }
}

}  // namespace lf
