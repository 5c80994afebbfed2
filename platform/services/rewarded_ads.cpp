/*
 * Turns ad calls into replies on a timeline and keeps the ad state in step with them. The
 * initialised and loaded flags become true when their replies are delivered, not when the calls
 * are made, so a load made before the start-up reply goes out is answered with a failure. Showing
 * uses up the loaded ad, and update() ends the video by its elapsed time.
 */
#include "platform/services/rewarded_ads.h"

#include "platform/services/reply_types.h"

namespace lf {

RewardedAds::RewardedAds(AsyncQueue& queue, AdsOptions options, std::function<bool()> network)
    : replies_(queue, [this](const Value& data) { on_delivered(data); }),
      options_(options),
      network_(std::move(network)) {}

void RewardedAds::on_delivered(const Value& data) {
    auto type = data.value("type", "");
    if (type == reply::kAdsInitialized) {
        initialised_ = true;
        initialising_ = false;
    } else if (type == reply::kAdsLoaded) {
        loaded_ = true;
    }
}

void RewardedAds::reply(double delay, const char* type, Value extra) {
    extra["type"] = type;
    extra["ad_unit"] = unit_;
    replies_.after(delay, AsyncKind::Ads, std::move(extra));
}

void RewardedAds::initialise() {
    // Every call gets its reply; a repeated call is answered without a second start-up.
    if (!initialised_ && !initialising_) init_due_ = replies_.now() + options_.init_seconds;
    initialising_ = true;
    // With a 0.5 second start-up, a first call at 10.0 is due at 10.5 and a second at 10.2 waits
    // the remaining 0.3.
    reply(initialised_ ? 0 : init_due_ - replies_.now(), reply::kAdsInitialized);
}

void RewardedAds::load() {
    // Counted before the test, even for a load that fails: with fail_loads at 2, calls 1 and 2
    // fail and call 3 can succeed.
    ++loads_;
    bool online = !network_ || network_();
    bool fills = initialised_ && online && options_.fill && loads_ > options_.fail_loads;
    if (!fills) {
        const char* why = !initialised_ ? "not initialised" : !online ? "no network" : "no fill";
        reply(options_.load_seconds, reply::kAdsLoadFailed, Value{{"error", why}});
        return;
    }
    reply(options_.load_seconds, reply::kAdsLoaded);
}

void RewardedAds::show() {
    if (!loaded_ || video_ || options_.show_fails) {
        reply(0, reply::kAdsShowFailed, Value{{"error", loaded_ ? "show failed" : "not loaded"}});
        return;
    }
    loaded_ = false;
    video_ = AdVideo{unit_, replies_.now(), options_.video_seconds, 0};
    reply(0, reply::kAdsPaid,
          Value{{"ad_format", "rewarded"},
                {"value_micros", options_.revenue_micros},
                {"currency_code", "USD"},
                {"precision", "estimated"}});
}

void RewardedAds::close_video() {
    if (!video_) return;
    video_.reset();
    reply(0, reply::kAdsDismissed);
}

void RewardedAds::finish_video() {
    video_.reset();
    reply(0, reply::kAdsFullyShown);
    reply(0, reply::kAdsReward, Value{{"reward_type", "reward"}, {"amount", 1}});
    reply(0, reply::kAdsDismissed);
}

void RewardedAds::update(double now) {
    // The video goes first: its closing replies are due at the previous update's time, so the
    // timeline update below delivers them in this same call.
    if (video_) {
        video_->elapsed = now - video_->started_at;
        if (video_->elapsed >= video_->length) finish_video();
    }
    replies_.update(now);
}

}  // namespace lf
