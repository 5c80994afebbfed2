#pragma once
// Local notifications stand-in: scheduled with an id, a delay in seconds, a title, a text and
// data; delivered while the game runs when due, as a Push event
// {type: local, status: "0", id, title, text, data}, and logged to notifications.log in the
// save area. Scheduling an id again replaces the earlier one.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/async_event.h"
#include "platform/log.h"

namespace lf {

struct LocalNotification {
    std::string id;
    double due = 0;
    std::string title;
    std::string text;
    std::string data;
};

class LocalNotifications {
  public:
    LocalNotifications(AsyncQueue& queue, std::filesystem::path save_dir, LogHook log)
        : queue_(queue), save_dir_(std::move(save_dir)), log_(std::move(log)) {}

    void schedule(const std::string& id, double delay_seconds, const std::string& title,
                  const std::string& text, const std::string& data);
    // False when no notification with that id is waiting.
    bool cancel(const std::string& id);
    const std::vector<LocalNotification>& scheduled() const { return scheduled_; }
    void update(double now);

  private:
    void log_line(const char* what, const LocalNotification& n);

    AsyncQueue& queue_;
    std::filesystem::path save_dir_;
    LogHook log_;
    std::vector<LocalNotification> scheduled_;
    double now_ = 0;
};

}  // namespace lf
