#pragma once
// A quiet phone in one plain room with the web-API controller, in whose scope replies and
// pushes are handed to the game.
#include <string>

#include "core/czoapi.h"
#include "engine/game.h"
#include "tests/fuzz/quiet_phone.h"

namespace lf::fuzz {

inline test::PhoneOptions plain_room(const std::string& room) {
    test::PhoneOptions o;
    o.rooms = {room};
    return o;
}

struct ControllerPhone {
    explicit ControllerPhone(const std::string& name, const std::string& room = "room_fuzz")
        : phone(name, plain_room(room)) {}
    QuietPhone phone;
    Ref<core::obj_czoapi> controller = phone.game().world().create<core::obj_czoapi>(0, 0, 0);
};

}  // namespace lf::fuzz
