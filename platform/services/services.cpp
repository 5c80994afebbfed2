/*
 * Reads the settings into option structs, builds every service from them and moves all but
 * analytics and crash reports forward on each update. The options are read once, while the
 * services are built, so a later settings change does not reach them by itself.
 */
#include "platform/services/services.h"

namespace lf {

namespace {

// One delay shared by remote config, push, games and review; ads have their own times.
double reply_seconds(const Settings& s) {
    return s.get_number("service_reply_seconds", 0.1);
}

RemoteConfigOptions remote_config_options(const Settings& s, const ServicesContext& c) {
    RemoteConfigOptions o;
    o.save_dir = c.save_dir;
    o.file = s.get_text("remote_config_file", "");
    o.reply_seconds = reply_seconds(s);
    o.fail = s.get_bool("remote_config_fail", false);
    return o;
}

PushOptions push_options(const Settings& s, const ServicesContext& c) {
    PushOptions o;
    o.save_dir = c.save_dir;
    o.reply_seconds = reply_seconds(s);
    o.poll_seconds = s.get_number("push_relay_poll_seconds", 5);
    o.token_fail = s.get_bool("push_token_fail", false);
    return o;
}

GamesServiceOptions games_options(const Settings& s, const ServicesContext& c) {
    GamesServiceOptions o;
    o.save_dir = c.save_dir;
    o.enabled = s.get_bool("games_service_enabled", false);
    o.signed_in = s.get_bool("games_service_signed_in", false);
    o.sign_in_ok = s.get_bool("games_service_sign_in_ok", true);
    o.player_name = s.get_text("games_service_player_name", "Player");
    // This key has no built-in default, so the fallback here applies until a settings file or an
    // override sets it.
    o.player_id = s.get_text("games_service_player_id", "local-player");
    o.reply_seconds = reply_seconds(s);
    return o;
}

}  // namespace

// The fallbacks also cover a value of the wrong kind: ads_fill stored as a text reads as true. The
// result can be passed to RewardedAds::set_options when settings change later.
AdsOptions ads_options_from(const Settings& s) {
    AdsOptions o;
    o.init_seconds = s.get_number("ads_init_seconds", 0.5);
    o.load_seconds = s.get_number("ads_load_seconds", 1.0);
    o.video_seconds = s.get_number("ads_video_seconds", 5);
    o.fill = s.get_bool("ads_fill", true);
    o.fail_loads = s.get_int("ads_fail_loads", 0);
    o.show_fails = s.get_bool("ads_show_fails", false);
    // Read through get_int, so a value beyond the int range gives 1500.
    o.revenue_micros = s.get_int("ads_revenue_micros", 1500);
    return o;
}

Services::Services(const Settings& s, ServicesContext c)
    : remote_config_(c.queue, remote_config_options(s, c), c.network, c.log),
      analytics_(c.save_dir, c.log),
      crash_reports_(c.save_dir, c.log),
      push_(c.queue, push_options(s, c), c.network, c.log),
      notifications_(c.queue, c.save_dir, c.log),
      ads_(c.queue, ads_options_from(s), c.network),
      games_(c.queue, games_options(s, c), c.log),
      review_(c.queue, s.get_text("review_answer", "success") == "success", reply_seconds(s)) {}

// The order shows in the queue: ads replies enter it before review replies released by the same
// call, even when the review was due earlier.
void Services::update(double now) {
    remote_config_.update(now);
    push_.update(now);
    notifications_.update(now);
    ads_.update(now);
    games_.update(now);
    review_.update(now);
}

}  // namespace lf
