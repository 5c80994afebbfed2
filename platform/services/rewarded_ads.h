#pragma once
// Rewarded-video stand-in. Initialise -> ads_initialized; load -> ads_loaded or
// ads_load_failed (fill set by settings); show -> a simulated video of a set length (drawn by
// the game as an overlay from video()), with ads_paid at its start and ads_fully_shown,
// ads_reward and ads_dismissed at its end, or only ads_dismissed when closed early; a show
// with nothing loaded gives ads_show_failed. All replies are AsyncKind::Ads events.
#include <functional>
#include <optional>
#include <string>

#include "platform/services/reply_timeline.h"

namespace lf {

struct AdsOptions {
    double init_seconds = 0.5;
    double load_seconds = 1.0;
    double video_seconds = 5;
    bool fill = true;    // loads succeed
    int fail_loads = 0;  // the first N loads fail whatever the fill
    bool show_fails = false;
    long revenue_micros = 1500;
};

struct AdVideo {
    std::string unit;
    double started_at = 0;
    double length = 0;
    double elapsed = 0;
};

class RewardedAds {
  public:
    RewardedAds(AsyncQueue& queue, AdsOptions options, std::function<bool()> network);

    void set_options(const AdsOptions& options) { options_ = options; }
    void set_test_device(bool on) { test_device_ = on; }
    bool test_device() const { return test_device_; }
    void set_ad_unit(const std::string& unit) { unit_ = unit; }
    const std::string& ad_unit() const { return unit_; }

    void initialise();
    bool initialised() const { return initialised_; }
    void load();
    bool is_loaded() const { return loaded_; }
    void show();
    // The player closes the video before its end.
    void close_video();
    // The video on screen, for the overlay; none when not showing.
    const std::optional<AdVideo>& video() const { return video_; }
    int loads_requested() const { return loads_; }

    void update(double now);

  private:
    void reply(double delay, const char* type, Value extra = Value::object());
    void finish_video();
    void on_delivered(const Value& data);

    ReplyTimeline replies_;
    AdsOptions options_;
    std::function<bool()> network_;
    bool test_device_ = false;
    bool initialising_ = false;
    bool initialised_ = false;
    double init_due_ = 0;
    bool loaded_ = false;
    int loads_ = 0;
    std::string unit_;
    std::optional<AdVideo> video_;
};

}  // namespace lf
