/*
 * Runs rewarded videos as a small state machine driven by alarms and by the advertising service's
 * replies. User event 0 initialises the service, the ready reply loads the first video and ends
 * start-up loading, and a failed load moves on to the next ad unit. am_show_rewarded either shows
 * a loaded video at once or opens a wait, which a load, a failure or the video alarm closes
 * through end_video_wait. The wait flag, the overlay and the alarm belong together, and the mark
 * on the asking object tells whom the reward is for.
 */
#include "core/ads_manager.h"

#include <sstream>
#include <vector>

#include "core/analytics.h"
#include "core/controllers.h"
#include "core/core_globals.h"
#include "core/hooks.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/remote_config.h"
#include "core/rewarded_video.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "platform/services/reply_types.h"

namespace lf::core {

namespace {

constexpr int kStartAlarm = 0;
constexpr int kReadyWaitAlarm = 1;
constexpr int kVideoWaitAlarm = 2;

// Splits at commas without trimming and drops empty parts: "a,,b" gives a and b. A value that is
// not text gives an empty list, which sends getIdConCascada to the type's own key.
std::vector<std::string> units(const Value& list) {
    std::vector<std::string> out;
    if (!list.is_string()) return out;
    std::stringstream in(list.get<std::string>());
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) out.push_back(part);
    return out;
}

std::string text_of(const Value& v) {
    return v.is_string() ? v.get<std::string>() : "";
}

std::vector<std::string> waterfall(Game& game, const std::string& type) {
    return units(getConfigValue(game, "ad_" + type + "_cascada"));
}

bool network_up(Game& game) {
    return game.platform().device().network();
}

RewardedAds& ads_of(Game& game) {
    return game.platform().services().ads();
}

void hold(Game& game) {
    if (auto& load = hooks(game).scr_cargar) load(game, kLoadingVideoText);
}

void release(Game& game) {
    if (auto& unload = hooks(game).scr_descargar) unload(game);
}

// Clears the marks of other askers before setting this one, so a single object stands marked for
// the coming reward.
void mark(Instance& self) {
    auto* asker = dynamic_cast<RewardedAsker*>(&self);
    if (!asker) return;  // the manager itself, showing what its asker waited for
    clear_rewarded_marks(self.game(), asker);
    asker->este_boton = 1;
}

void count_video(Game& game) {
    CoreGlobals& g = globals(game);
    const long long shown = static_cast<long long>(number_or_zero(g.cantidad_videos)) + 1;
    g.cantidad_videos = shown;
    setUserValue(game, "cantidad_videos", shown);
    // Reported at every fifth video, so counts 5, 10 and 15 send an event and those between are
    // only stored.
    if (shown % 5 == 0)
        scr_analytics_event(game, "videos_mostrados", Value{{"cantidad", std::to_string(shown)}});
}

}  // namespace

// [SECTION] the controller ---------------------------------------------------------------

void obj_ads_manager::on_create() {
    if (singleton()) return;
    alarm[kStartAlarm] = kAdsStartFrames;
    alarm[kReadyWaitAlarm] = kAdsWaitFrames;
}

void obj_ads_manager::on_alarm(int index) {
    if (index == kStartAlarm) event_user(0);
    // A ready report that came in time has already ended the loading, so the alarm then does
    // nothing.
    if (index == kReadyWaitAlarm && !ads_inited) {
        print(game(), 2, "Ads: no ready report after 10 s, loading goes on without it");
        loadAdsFinished();
    }
    if (index == kVideoWaitAlarm && mostrar_video_post_carga) {
        print(game(), 2, "Ads: the video did not load within 10 s, the player is let go");
        end_video_wait();
        clear_rewarded_marks(game());
    }
}

void obj_ads_manager::on_user_event(int index) {
    if (index != 0) return;
    if (globals(game()).testing) ads_of(game()).set_test_device(true);
    // The event may come again while the service is starting or after it is ready; neither case
    // initialises it twice.
    if (ads_inited || starting) return;
    starting = true;
    initAds(game());
}

void obj_ads_manager::on_async(const AsyncEvent& event) {
    if (event.kind != AsyncKind::Ads) return;
    const std::string type = event.data.value("type", "");
    if (type == reply::kAdsInitialized) on_initialised();
    if (type == reply::kAdsLoaded) on_loaded();
    if (type == reply::kAdsLoadFailed) on_load_failed();
    if (type == reply::kAdsShowFailed) on_show_failed();
    if (type == reply::kAdsDismissed) scr_admob_load_ad(game(), "reward");
    if (type == reply::kAdsPaid) on_revenue(event.data);
}

void obj_ads_manager::on_initialised() {
    ads_inited = true;
    starting = false;
    scr_admob_load_ad(game(), "reward");
    loadAdsFinished();
}

void obj_ads_manager::on_loaded() {
    hay_video = true;
    if (!mostrar_video_post_carga) return;
    // The wait is closed before showing, so the overlay is gone and the alarm cannot let go a
    // player whose video has started.
    end_video_wait();
    // The manager passes itself, and since it is no RewardedAsker, mark() leaves the waiting
    // object's mark in place.
    am_show_rewarded(*this);
}

void obj_ads_manager::on_load_failed() {
    // The player is let go at the first failure; a retry with the next unit then loads in the
    // background, with no overlay.
    if (mostrar_video_post_carga) end_video_wait();
    if (!ads_of(game()).is_loaded()) {
        clear_rewarded_marks(game());
        hay_video = false;
    }
    // With three units the position goes 0, 1, 2, and a failure on the last one starts no further
    // load, which keeps failures from looping.
    if (sumarIdActualCascada(game(), "reward") && network_up(game()))
        scr_admob_load_ad(game(), "reward");
}

void obj_ads_manager::on_show_failed() {
    // The asker would otherwise take the reward of whichever video is shown next.
    clear_rewarded_marks(game());
    scr_admob_load_ad(game(), "reward");
}

void obj_ads_manager::on_revenue(const Value& data) {
    const std::string format = data.value("ad_format", "");
    game().platform().services().analytics().log_event("ad_impression_" + format, data.dump());
}

// Closes the wait in one place for the loaded, failed and timed-out cases: the flag falls, the
// alarm is put back to -1 and the overlay taken by hold() is released.
void obj_ads_manager::end_video_wait() {
    mostrar_video_post_carga = false;
    alarm[kVideoWaitAlarm] = -1;
    release(game());
}

void obj_ads_manager::loadAdsFinished() {
    globals(game()).loading = false;
}

// [SECTION] showing ------------------------------------------------------------------------

void am_show_rewarded(Instance& self) {
    Game& game = self.game();
    auto manager = held_controller<obj_ads_manager>(game);
    if (!manager || !manager->ads_inited || !network_up(game)) return;
    if (ads_of(game).is_loaded()) {
        mark(self);
        manager->hay_video = false;
        ads_of(game).show();
        manager->mostrar_video_post_carga = false;
        count_video(game);
        return;
    }
    // One hold per wait: a second asker joining the wait must not leave a hold behind.
    if (!manager->mostrar_video_post_carga) hold(game);
    scr_admob_load_ad(game, "reward");
    manager->mostrar_video_post_carga = true;
    // A second asker restarts the 600 frames and takes the mark over from the first.
    manager->alarm[kVideoWaitAlarm] = kAdsWaitFrames;
    mark(self);
}

// [SECTION] the waterfall of ad units ------------------------------------------------------

void initAds(Game& game) {
    ads_of(game).set_ad_unit(getIdConCascada(game, "reward"));
    ads_of(game).initialise();
}

std::string getIdConCascada(Game& game, const std::string& type) {
    const auto list = waterfall(game, type);
    int position = 0;
    if (auto m = held_controller<obj_ads_manager>(game)) position = m->reward_id_cascada_actual;
    // The position is clamped to the last entry, so a list that has become shorter still yields a
    // unit: with two entries, position 5 reads index 1.
    if (!list.empty()) return list[std::min<size_t>(position, list.size() - 1)];
    return text_of(getConfigValue(game, type));
}

bool sumarIdActualCascada(Game& game, const std::string& type) {
    auto m = held_controller<obj_ads_manager>(game);
    if (!m) return false;
    const auto list = waterfall(game, type);
    if (list.empty() || static_cast<size_t>(m->reward_id_cascada_actual) + 1 >= list.size())
        return false;
    ++m->reward_id_cascada_actual;
    return true;
}

void scr_admob_load_ad(Game& game, const std::string& type) {
    if (type != "reward") return;
    // The unit is set before every load because the waterfall may have moved since the last one.
    ads_of(game).set_ad_unit(getIdConCascada(game, "reward"));
    ads_of(game).load();
}

}  // namespace lf::core
