#pragma once
// The game-over panel: the song stops with the screen darkened, and either the revive offer
// comes first (online, with a video ready) or the panel shows with its exit and restart
// buttons.
#include "engine/instance.h"

namespace lf::songs {

inline constexpr int kPanelButtonsAlarm = 1;
inline constexpr int kPanelCloseAlarm = 9;
inline constexpr double kOfflineButtonsFrames = 60;
inline constexpr double kNoVideoButtonsFrames = 180;

class obj_gameover : public Instance {
  public:
    LF_OBJECT(obj_gameover)
    void on_create() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }

    int tween_borro = 0;  // the closing has started

  private:
    void close();
};

// The song is lost: the panel comes in from the left.
void scr_game_over(Game& game);

}  // namespace lf::songs
