#pragma once
// The rewarded-video controller: starts the advertising service one second after it is made,
// keeps a video loaded, walks the waterfall of ad units when a load fails, reports to start-up
// when the service is ready and shows videos for the objects that ask (am_show_rewarded).
// Both waits are bounded: start-up goes on after 10 seconds without the ready report, and a
// player waiting for a video to load is let go after 10 seconds.
#include <string>

#include "core/ads_manager_object.h"

namespace lf {
class Game;
}

namespace lf::core {

inline constexpr double kAdsStartFrames = 60;
inline constexpr double kAdsWaitFrames = 600;
inline constexpr const char* kLoadingVideoText = "loading video";

// Shows a video for the asking object (its `este_boton` marks it), or loads one first behind
// the "loading video" overlay. Offline or before the service is ready it does nothing.
void am_show_rewarded(Instance& self);

void initAds(Game& game);
// The ad unit for a type ("reward"): the waterfall's current entry, else the type's own key.
std::string getIdConCascada(Game& game, const std::string& type);
// Moves the waterfall one unit on when another remains; returns whether it moved.
bool sumarIdActualCascada(Game& game, const std::string& type);
void scr_admob_load_ad(Game& game, const std::string& type);

}  // namespace lf::core
