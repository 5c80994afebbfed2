#pragma once
// The end-of-song screen in its least form: the final score of each player. Its own work adds
// the rows, the record badge, the leaderboard and tournament posts and the buttons.
#include "engine/instance.h"

namespace lf::songs {

class obj_fin : public Instance {
  public:
    LF_OBJECT(obj_fin)
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }
    bool pasorecord = false;
};

}  // namespace lf::songs
