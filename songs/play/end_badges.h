#pragma once
// The end screen's badges: the new-record badge that lands on the panel and the banner that
// congratulates the player for a while.
#include "engine/instance.h"

namespace lf::songs {

inline constexpr double kRecordBadgeStartScale = 5;
inline constexpr int kRecordBadgeFrames = 60;  // one second to its own size
inline constexpr int kCongratulationFrames = 8 * 60;

class obj_nuevo : public Instance {
  public:
    LF_OBJECT(obj_nuevo)
    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }
};

// The text of "ganaste" over a glow.
class obj_felicitaciones : public Instance {
  public:
    LF_OBJECT(obj_felicitaciones)
    void on_create() override;
    void on_alarm(int index) override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }
};

}  // namespace lf::songs
