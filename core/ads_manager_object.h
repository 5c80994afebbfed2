#pragma once
// The rewarded-video controller's declaration, below the remote configuration (remote_config.h)
// that makes it once the values are in; its handlers are in ads_manager.cpp.
#include "engine/instance.h"

namespace lf::core {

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

}  // namespace lf::core
