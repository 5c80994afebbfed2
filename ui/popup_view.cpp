/*
 * Keeps a popup's view in the world's own view slot: opening fills the slot, hiding clears its
 * visible flag, and drawing reads it back on each call, so a body runs only while the view is
 * shown.
 */
#include "ui/popup_view.h"

#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::ui {

namespace {

bool valid(int view) {
    return view >= 0 && view < kViewCount;
}

}  // namespace

void popup_view_open(World& world, int view, double x, double top) {
    if (!valid(view)) return;
    if (!world.views_enabled) {
        world.views_enabled = true;
        world.views[0].visible = true;
    }
    View& v = world.views[view];
    v.camera_x = x;
    v.camera_y = top;
    v.camera_w = v.port_w = world.room_width();
    // Camera and port share one size, so nothing is scaled: a room 800 high with top 176 gives
    // both a height of 624.
    v.camera_h = v.port_h = world.room_height() - top;
    v.port_x = 0;
    v.port_y = top;
    v.visible = true;
}

void popup_view_hide(World& world, std::optional<int> view) {
    if (view && valid(*view)) world.views[*view].visible = false;
}

bool popup_view_shown(const World& world, int view) {
    return valid(view) && world.views_enabled && world.views[view].visible;
}

void draw_through_view(Instance& self, int view, const std::function<void()>& body) {
    World& w = self.world();
    if (!popup_view_shown(w, view)) return;
    const View& v = w.views[view];
    Renderer& video = self.game().platform().video();
    video.begin_view({v.camera_x, v.camera_y, v.camera_w, v.camera_h},
                     {v.port_x, v.port_y, v.port_w, v.port_h});
    body();
    // Goes back to screen-layer drawing, so what is drawn after the body is not mapped through the
    // view.
    video.begin_gui();
}

}  // namespace lf::ui
