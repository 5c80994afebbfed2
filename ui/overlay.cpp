/*
 * Creates, fades and removes the darkening layers, and holds the main camera still under them in
 * two rooms. An overlay raises its alpha step by step until `stop`; user event 1 switches it to
 * fading out, which ends in user event 0, the one that removes it. The camera is reached through a
 * registered function, and without one the freeze is skipped.
 */
#include "ui/overlay.h"

#include "core/print.h"
#include "engine/game.h"

namespace lf::ui {

namespace {

bool freezes_camera(World& w) {
    const std::string room = w.room_name();
    return room == "room_inicio" || room == "room_menu";
}

void set_camera(Game& game, bool can_move) {
    if (auto& f = overlay_camera(game).scr_puedo_mover_view) f(game, can_move);
}

}  // namespace

OverlayCamera& overlay_camera(Game& game) {
    return game.state<OverlayCamera>();
}

void obj_oscuro::on_create() {
    if (auto spr = game().sprites().find("spr_oscuro")) sprite_index = *spr;
    image_speed = 0;
    image_xscale = kCanvasWidth;
    image_yscale = kCanvasHeight;
    image_alpha = 0;
    if (freezes_camera(world())) set_camera(game(), false);
}

void obj_oscuro::on_step() {
    if (deleting) {
        image_alpha -= kOverlayFadeOut;
        // The tolerance absorbs rounding left by repeated subtraction. From 1, sixteen steps of
        // 0.06 leave 0.04 and the seventeenth ends the fade.
        if (image_alpha <= 1e-9) event_user(0);
        return;
    }
    if (stop) return;
    if (image_alpha < 1) image_alpha += kOverlayFadeIn;
    if (image_alpha >= 1 - 1e-9) {
        image_alpha = 1;
        stop = true;
    }
}

void obj_oscuro::on_user_event(int index) {
    if (index == 1) deleting = true;
    if (index != 0) return;
    // The count still includes this overlay, as destroy comes after it, so 1 means the last one:
    // closing one of two keeps the camera frozen.
    if (freezes_camera(world()) && world().count<obj_oscuro>() == 1) set_camera(game(), true);
    destroy();
}

// Full darkness still lets the screen behind show through, dimmed.
void obj_oscuro::on_draw_gui() {
    // The shade is applied for the draw alone. Left in image_alpha, it would feed back into the
    // fade that on_step computes.
    const double opacity = image_alpha;
    image_alpha = opacity * kOverlayShade;
    game().draw_self(*this);
    image_alpha = opacity;
}

Ref<obj_oscuro> scr_oscurecer(Instance& caller) {
    core::print(caller.game(), 0, std::string("Objeto ") + caller.object_name() + " oscureciendo");
    return caller.world().create<obj_oscuro>(0, 0, caller.depth + 1);
}

void scr_oscuro_cerrar(Instance& caller, bool fade) {
    World& w = caller.world();
    auto all = w.every<obj_oscuro>();
    if (all.empty()) return;
    auto* holder = dynamic_cast<OverlayHolder*>(&caller);
    Ref<obj_oscuro> target = holder && holder->oscuro ? holder->oscuro : all.back();
    target->event_user(fade ? 1 : 0);
    if (holder) holder->oscuro = {};
}

Ref<obj_oscuro> frontmost_overlay(Game& game) {
    Ref<obj_oscuro> front;
    // At equal depth the earlier one in the list stays the front.
    for (const auto& o : game.world().every<obj_oscuro>())
        if (!front || o->depth < front->depth) front = o;
    return front;
}

}  // namespace lf::ui
