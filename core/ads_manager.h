#pragma once
// The rewarded-video controller: starts the advertising service one second after it is made,
// keeps a video loaded, and reports to start-up when the service is ready.
#include <string>

#include "engine/instance.h"

namespace lf {
class Game;
}

namespace lf::core {

inline constexpr double kAdsStartFrames = 60;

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
};

void initAds(Game& game);
// The ad unit for a type ("reward"): the waterfall's current entry, else the type's own key.
std::string getIdConCascada(Game& game, const std::string& type);
void scr_admob_load_ad(Game& game, const std::string& type);

}  // namespace lf::core
