#pragma once
// The home room room_inicio: the menu backdrop with the game's logo near the top. Every other
// screen returns here.
#include <functional>

#include "engine/instance.h"
#include "engine/room.h"

namespace lf::ui {

inline constexpr const char* kHomeRoom = "room_inicio";

// The game's logo on the home room, drawn in the room.
class obj_logo_inicio : public Instance {
  public:
    LF_OBJECT(obj_logo_inicio)
    void on_create() override;
};

// The home room; `on_enter` is the creation code of the subsystems that reset state there.
RoomDef home_room(std::function<void(Game&)> on_enter = {});

}  // namespace lf::ui
