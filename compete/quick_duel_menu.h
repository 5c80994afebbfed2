#pragma once
// The quick duel's corner of the online screen: a panel with the three difficulty boxes and
// the quick-duel button. The panel preselects the last chosen difficulty; the button asks for
// confirmation and starts the search.
#include "engine/room.h"
#include "ui/button.h"

namespace lf::compete {

// Where the block stands when the screen has no pending-duels block to stand under.
inline constexpr double kQuickDuelTop = 480;
inline constexpr double kBoxesDy = 103, kButtonDy = 221;
inline constexpr double kBoxX[] = {70, 180, 290};

class obj_aleatorio : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_aleatorio)
    void on_create() override;
    void on_click() override;
    void on_alarm(int index) override;
    void visit_fields(FieldVisitor& v) override;

    double dificultad = 2;  // 1 to 3, from the selected box, with its cost in `cantidad`
};

class obj_fondo_seleccion : public Instance {
  public:
    LF_OBJECT(obj_fondo_seleccion)
    void on_create() override;
    void on_alarm(int index) override;
};

// The top of the block: under the pending duels when the screen shows them.
double quick_duel_top(World& world);
// Places the block's panel, boxes and button in the room.
void add_quick_duel(RoomDef& room);

}  // namespace lf::compete
