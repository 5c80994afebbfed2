#pragma once
// Leaders and followers: controls made at an offset from a card or a popup that move and hide
// with it. The leader keeps every follower with its offset (registering one twice gives two
// entries, and none is ever dropped); its user event 11 places them, and a follower's user
// event 12 glides it back to its leader.
#include "engine/world.h"
#include "ui/button.h"

namespace lf::ui {

// The follower takes the leader and its offset from it, and the leader takes the follower.
void seguirObjeto(obj_parent_botones& leader, obj_parent_botones& follower);
// The leader alone takes the follower at its present offset.
void newFollower(obj_parent_botones& leader, obj_parent_botones& follower);
// Run as the leader: every follower that still exists goes to the leader's position plus its
// offset and takes the leader's visibility.
void acomodarObjetosHijos(obj_parent_botones& leader);

// Makes a T at (x, y) that follows the leader.
template <class T>
Ref<T> scr_crear_y_seguir(double x, double y, obj_parent_botones& leader, double depth = 0) {
    Ref<T> made = leader.world().create<T>(x, y, depth);
    if (T* follower = made.get()) seguirObjeto(leader, *follower);
    return made;
}

// Keeps an instance at its first offset to the nearest T, looked for until one exists.
template <class T>
struct NearestOffset {
    Ref<T> leader;
    double dx = 0, dy = 0;

    void keep(Instance& self) {
        if (!leader) {
            leader = self.world().nearest<T>(self.x, self.y);
            if (!leader) return;
            dx = self.x - leader->x;
            dy = self.y - leader->y;
        }
        self.x = leader->x + dx;
        self.y = leader->y + dy;
    }
};

}  // namespace lf::ui
