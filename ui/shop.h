#pragma once
// The shop: an invisible panel over the current menu screen with its darkening, where the player
// watches a video for diamonds and exchanges diamonds for a star. The counters and the plus
// button are lifted above the darkening while it is open, so the balances are seen to change.
// A release outside the panel closes it (user event 0), as do the Back key and the other bar
// buttons; none of them while a video is being fetched or a tile waits for its reward.
#include <vector>

#include "ui/button.h"
#include "ui/overlay.h"

namespace lf::ui {

inline constexpr double kShopY = 130;
inline constexpr double kShopDepth = -500;

class obj_shop_menu : public Instance, public OverlayHolder {
  public:
    LF_OBJECT(obj_shop_menu)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;
    void on_draw() override {}
    bool on_screen_layer() const override { return true; }

    std::vector<Ref<obj_parent_botones>> botones;
    int untween = 0;

  private:
    void lift_bar();
    void make_tiles();
    void put_bar_back();
    void fold_away();
    bool waits_for_reward() const;

    int64_t opened_frame_ = -1;
    std::vector<std::pair<Ref<Instance>, double>> lifted_;  // with the y each had before
};

}  // namespace lf::ui
