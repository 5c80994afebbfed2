#pragma once
// Analytics stand-in: events (a name and a JSON object text of parameters) are recorded in
// memory for tests and appended to analytics.log in the save area, one JSON line each.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/log.h"

namespace lf {

struct AnalyticsEvent {
    std::string name;
    std::string params_json;  // as given; empty for an event without parameters
};

class Analytics {
  public:
    Analytics(std::filesystem::path save_dir, LogHook log)
        : save_dir_(std::move(save_dir)), log_(std::move(log)) {}

    void set_collection(bool on) { collection_ = on; }
    bool collection() const { return collection_; }
    // Dropped while collection is off.
    void log_event(const std::string& name, const std::string& params_json);
    const std::vector<AnalyticsEvent>& events() const { return events_; }

  private:
    std::filesystem::path save_dir_;
    LogHook log_;
    bool collection_ = true;
    std::vector<AnalyticsEvent> events_;
};

}  // namespace lf
