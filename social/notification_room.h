#pragma once
// The notification list screen room_notificaciones: the title bar, every notification as an
// entry one below the other (a finger drags the list up and down), and the button that marks
// them all read.
#include "engine/room.h"
#include "ui/button.h"
#include "ui/scroll_view.h"

namespace lf::social {

class obj_borrar_notificaciones : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_borrar_notificaciones)
    void on_create() override;
    void on_click() override;
    void on_draw_gui() override;
};

// Moves the list's entries and its builder by the finger's drag, and hides the entries that
// would stand under the title bar or the button.
class obj_scroll_notificaciones : public Instance {
  public:
    LF_OBJECT(obj_scroll_notificaciones)
    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    ui::DragState drag;
};

RoomDef notification_room(Game& game);

}  // namespace lf::social
