#pragma once
// The general notification balloon: outside the notification list it drops in from the top,
// rests at y 60, can be swiped off to the right once in, and folds away 4 s after it was made;
// on the list it is an entry. A tap leads to the online screen.
#include <string>

#include "ui/button.h"
#include "ui/list_builder.h"

namespace lf::social {

inline constexpr const char* kNotificationsRoom = "room_notificaciones";

// The drag of a popup balloon that a finger swipes sideways off the screen.
struct BalloonSwipe {
    bool activado = false;
    double mouse_prev_x = 0, pos_prev_x = 0, mouse_x_dif = 0;
};

class obj_globo_notificacion : public ui::obj_parent_botones, public ui::ListEntry {
  public:
    LF_OBJECT(obj_globo_notificacion)
    void on_create() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;
    void on_step() override;
    void on_click() override;
    void on_draw_gui() override;
    bool set_member(const std::string& name, const Value& value) override;
    void setCustomValues() override;

    Value _id;
    std::string _type, _title, _text, _date;
    bool _read = false;
    bool isPopup = false;
    double posicionRespectoRoom = 60;
    bool anim_completada = false;
    BalloonSwipe swipe;
};

// Title, text and icon of a balloon as an entry gives them.
void set_balloon_face(ui::obj_parent_botones& balloon, const std::string& type,
                      const std::string& title, const std::string& text);
// One step of the swipe of a popup balloon; true when it went off the screen (destroyed).
bool swipe_balloon(ui::obj_parent_botones& balloon, BalloonSwipe& swipe);
// A general balloon for the entry (a record of the list), at the top of the screen.
void show_general_balloon(Game& game, const Value& entry);
// The notification list's builder at (x, y), with an entry per notification, in place of any
// list already shown.
void make_notification_list(Game& game, double x, double y);
// The list shown again, where it stands, with what the list holds now.
void refresh_notification_list(Game& game);

}  // namespace lf::social
