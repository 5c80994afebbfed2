/*
 * Holds waiting notifications in memory and turns them into Push events once the time passed to
 * update reaches them. The class has no clock of its own: delays count from the last update.
 * Waiting entries are not read back from disk, so they end with the object.
 */
#include "platform/services/local_notifications.h"

#include <algorithm>
#include <cmath>

#include "platform/services/reply_types.h"
#include "platform/services/save_files.h"

namespace lf {

void LocalNotifications::schedule(const std::string& id, double delay_seconds,
                                  const std::string& title, const std::string& text,
                                  const std::string& data) {
    // Removing the old entry keeps ids unique, which cancel relies on as it erases only the first
    // match. A replacement therefore logs a cancelled line before the scheduled one.
    cancel(id);
    // With now_ at 10, a delay of 5 falls due at 15, while -3, NaN or infinity fall due at 10. A
    // NaN due time would break the ordering that the sort in update needs.
    double delay = std::isfinite(delay_seconds) ? std::max(0.0, delay_seconds) : 0.0;
    scheduled_.push_back({id, now_ + delay, title, text, data});
    log_line("scheduled", scheduled_.back());
}

bool LocalNotifications::cancel(const std::string& id) {
    auto it = std::find_if(scheduled_.begin(), scheduled_.end(),
                           [&](const LocalNotification& n) { return n.id == id; });
    if (it == scheduled_.end()) return false;
    log_line("cancelled", *it);
    scheduled_.erase(it);
    return true;
}

void LocalNotifications::update(double now) {
    now_ = now;
    std::vector<LocalNotification> due;
    std::erase_if(scheduled_, [&](LocalNotification& n) {
        if (n.due > now) return false;
        due.push_back(std::move(n));
        return true;
    });
    // Entries stand in scheduling order, so after a long gap those due at 12 and 9 must be put as
    // 9, 12. The stable sort keeps scheduling order for equal times.
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.due < b.due; });
    for (const auto& n : due) {
        log_line("delivered", n);
        queue_.push(AsyncKind::Push, Value{{"type", reply::kPushLocal},
                                           {"status", "0"},
                                           {"id", n.id},
                                           {"title", n.title},
                                           {"text", n.text},
                                           {"data", n.data}});
    }
}

void LocalNotifications::log_line(const char* what, const LocalNotification& n) {
    Value line{{"event", what}, {"id", n.id}, {"due", n.due}, {"title", n.title}};
    auto text = line.dump(-1, ' ', false, Value::error_handler_t::replace);
    log_to(log_, LogLevel::Info, std::string("local notification ") + text);
    if (!save_dir_.empty()) append_line(save_dir_ / "notifications.log", text);
}

}  // namespace lf
