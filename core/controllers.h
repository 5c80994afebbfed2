#pragma once
// The core's controllers that exist once, held by handle in the core's state instead of being
// looked for on every call.
#include <tuple>

#include "engine/game.h"

namespace lf::core {

class obj_ads_manager;
class obj_anim_controller;
class obj_czoapi;
class obj_firebase_remote_config;
class obj_gameController;
class obj_playerprefs;
class obj_userController;

struct CoreControllers {
    std::tuple<Ref<obj_ads_manager>, Ref<obj_anim_controller>, Ref<obj_czoapi>,
               Ref<obj_firebase_remote_config>, Ref<obj_gameController>, Ref<obj_playerprefs>,
               Ref<obj_userController>>
        held;
};

// The live controller of class T, or null while there is none.
template <class T>
Ref<T> held_controller(Game& game) {
    return game.world().controller(std::get<Ref<T>>(game.state<CoreControllers>().held));
}

}  // namespace lf::core
