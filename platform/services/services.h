#pragma once
// Every service stand-in of one game, built from its settings and save area, updated once a
// frame. Settings used: service_reply_seconds, remote_config_file, remote_config_fail,
// push_relay_poll_seconds, push_token_fail, ads_*, review_answer, games_service_*.
#include <filesystem>
#include <functional>

#include "platform/services/analytics.h"
#include "platform/services/crash_reports.h"
#include "platform/services/games_service.h"
#include "platform/services/local_notifications.h"
#include "platform/services/push.h"
#include "platform/services/remote_config.h"
#include "platform/services/review_prompt.h"
#include "platform/services/rewarded_ads.h"
#include "platform/settings/settings.h"

namespace lf {

struct ServicesContext {
    AsyncQueue& queue;
    std::filesystem::path save_dir;
    std::function<bool()> network;  // the device's network flag; empty: always up
    LogHook log;
};

AdsOptions ads_options_from(const Settings& settings);

class Services {
  public:
    Services(const Settings& settings, ServicesContext context);

    RemoteConfig& remote_config() { return remote_config_; }
    Analytics& analytics() { return analytics_; }
    CrashReports& crash_reports() { return crash_reports_; }
    PushService& push() { return push_; }
    LocalNotifications& notifications() { return notifications_; }
    RewardedAds& ads() { return ads_; }
    GamesService& games() { return games_; }
    ReviewPrompt& review() { return review_; }

    void update(double now);

  private:
    RemoteConfig remote_config_;
    Analytics analytics_;
    CrashReports crash_reports_;
    PushService push_;
    LocalNotifications notifications_;
    RewardedAds ads_;
    GamesService games_;
    ReviewPrompt review_;
};

}  // namespace lf
