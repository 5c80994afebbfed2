#pragma once
// The rewarded-video controller: starts the advertising service one second after it is made,
// keeps a video loaded, walks the waterfall of ad units when a load fails, reports to start-up
// when the service is ready and shows videos for the objects that ask (am_show_rewarded).
// Both waits are bounded: start-up goes on after 10 seconds without the ready report, and a
// player waiting for a video to load is let go after 10 seconds.
#include <string>

#include "engine/instance.h"

namespace lf {
class Game;
}

namespace lf::core {

inline constexpr double kAdsStartFrames = 60;
inline constexpr double kAdsWaitFrames = 600;
inline constexpr const char* kLoadingVideoText = "loading video";

class obj_ads_manager : public Instance {
  public:
    LF_OBJECT(obj_ads_manager)
    void on_create() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;
    void on_async(const AsyncEvent& event) override;
    // Ends start-up loading.
    void loadAdsFinished();

    bool ads_inited = false;
    bool starting = false;
    bool hay_video = false;
    bool mostrar_video_post_carga = false;
    int reward_id_cascada_actual = 0;

  private:
    void on_initialised();
    void on_loaded();
    void on_load_failed();
    void on_show_failed();
    void on_revenue(const Value& data);
    void end_video_wait();
};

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
