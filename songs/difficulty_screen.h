#pragma once
// The difficulty screen room_dificultad: the song popup with its title, label and length, the
// three difficulty options with their best scores, one or two players, the preview and the
// Play button, which completes the play settings and opens the play room. Every control lies
// inside the popup, so a press on one never closes the screen.
#include "ui/button.h"

namespace lf::songs {

inline constexpr int kCloseScreenEvent = 0;
inline constexpr int kStartAlarm = 0;
inline constexpr int kStartFrames = 155;
inline constexpr int kWaitFrames = 30;  // a song still downloading is looked at again

class obj_popup_menu : public Instance {
  public:
    LF_OBJECT(obj_popup_menu)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;
    void on_draw() override;

    std::string label, title, length;
};

class obj_jugar_popup : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_jugar_popup)
    void on_create() override;
    void on_alarm(int index) override;
    void on_click() override;
    void on_draw() override;
    void visit_fields(FieldVisitor& v) override;

    int puede = 1;  // the click acts once

  private:
    void slide_out();
    void start();
};

// The two-player option is chosen: obj_player1 shows frame 0.
bool two_players_chosen(World& world);

void register_difficulty_room(Game& game);

}  // namespace lf::songs
