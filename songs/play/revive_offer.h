#pragma once
// The revive offer over the game-over panel: four seconds to choose a rewarded video; its
// reward refills the lives and the song goes on after the 3-2-1. When the count runs out the
// panel shows instead.
#include <string>

#include "ui/button.h"

namespace lf::songs {

inline constexpr int kOfferSeconds = 4;
inline constexpr int kReviveEvent = 11;

class obj_video_continue : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_video_continue)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;
    void on_click() override;
    void on_video_reward() override;
    void on_draw_gui() override;
    void visit_fields(FieldVisitor& v) override;

    int cuanto = kOfferSeconds;
    std::string texto_continue;

  private:
    void tick();
    void give_up();
    void revive();
    void close();
};

}  // namespace lf::songs
