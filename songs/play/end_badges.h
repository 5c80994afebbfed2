#pragma once
// The end screen's badges: the new-record badge that lands on the panel, the banner that
// congratulates the player for a while, and the winner badge that spins in.
#include "engine/instance.h"

namespace lf::songs {

inline constexpr double kRecordBadgeStartScale = 5;
inline constexpr int kRecordBadgeFrames = 60;  // one second to its own size
inline constexpr int kCongratulationFrames = 8 * 60;
inline constexpr double kWinnerBadgeStartScale = 3;
inline constexpr int kWinnerBadgeFrames = 30;  // half a second to its size and a full turn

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

// Frame 0 for player 1, 1 for player 2. A whoosh as it spins in, a bang half a second later.
class obj_player1_2win : public Instance {
  public:
    LF_OBJECT(obj_player1_2win)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }

    int giro = 0;  // frames of the spin so far
};

}  // namespace lf::songs
