#include "ui/follower.h"

namespace lf::ui {

void seguirObjeto(obj_parent_botones& leader, obj_parent_botones& follower) {
    follower.follow(leader);
}

void newFollower(obj_parent_botones& leader, obj_parent_botones& follower) {
    leader.obj_seguidor.push_back(
        {follower.ref<obj_parent_botones>(), follower.x - leader.x, follower.y - leader.y});
}

// The base's user event 11 is the placing; a leader's own handler may do more.
void acomodarObjetosHijos(obj_parent_botones& leader) {
    leader.obj_parent_botones::on_user_event(11);
}

}  // namespace lf::ui
