#include "core/ads_manager.h"

#include <sstream>
#include <vector>

#include "core/core_globals.h"
#include "core/print.h"
#include "core/remote_config.h"
#include "engine/game.h"
#include "engine/platform.h"
#include "platform/services/reply_types.h"

namespace lf::core {

namespace {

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

}  // namespace

void obj_ads_manager::on_create() {
    if (singleton()) return;
    alarm[0] = kAdsStartFrames;
}

void obj_ads_manager::on_alarm(int index) {
    if (index == 0) event_user(0);
}

void obj_ads_manager::on_user_event(int index) {
    if (index != 0 || !game().has_platform()) return;
    if (globals(game()).testing) game().platform().services().ads().set_test_device(true);
    if (ads_inited || starting) return;
    starting = true;
    initAds(game());
}

void obj_ads_manager::on_async(const AsyncEvent& event) {
    if (event.kind != AsyncKind::Ads) return;
    const std::string type = event.data.value("type", "");
    if (type == reply::kAdsInitialized) {
        ads_inited = true;
        starting = false;
        scr_admob_load_ad(game(), "reward");
        loadAdsFinished();
    } else if (type == reply::kAdsLoaded) {
        hay_video = true;
    } else if (type == reply::kAdsLoadFailed) {
        hay_video = false;
    }
}

void obj_ads_manager::loadAdsFinished() {
    globals(game()).loading = false;
}

void initAds(Game& game) {
    RewardedAds& ads = game.platform().services().ads();
    ads.set_ad_unit(getIdConCascada(game, "reward"));
    ads.initialise();
}

std::string getIdConCascada(Game& game, const std::string& type) {
    const auto list = units(getConfigValue(game, "ad_" + type + "_cascada"));
    int position = 0;
    if (auto m = game.world().first<obj_ads_manager>()) position = m->reward_id_cascada_actual;
    if (!list.empty()) return list[std::min<size_t>(position, list.size() - 1)];
    return text_of(getConfigValue(game, type));
}

void scr_admob_load_ad(Game& game, const std::string& type) {
    if (type != "reward" || !game.has_platform()) return;
    RewardedAds& ads = game.platform().services().ads();
    ads.set_ad_unit(getIdConCascada(game, "reward"));
    ads.load();
}

}  // namespace lf::core
