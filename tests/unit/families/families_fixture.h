#pragma once
// The interface test game with the rooms the button families care about.
#include "tests/unit/ui/ui_fixture.h"

namespace lf::test {

class FamiliesTest : public UiTest {
  protected:
    FamiliesTest() {
        for (const char* room : {"room_dificultad", "room_online", "room_configuracion",
                                 "room_estadisticas", "room_notificaciones", "room_menu"})
            add_room(room);
    }
    std::string room() { return game.world().room_name(); }
};

}  // namespace lf::test
