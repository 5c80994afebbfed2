/*
 * Scrolls screens by moving an instance's y and copying it into a view's camera every step.
 * obj_move_view drives view 0 and obj_mousey view 1; each keeps its limits in a drag record shared
 * with the pinch code. Both can glide back to a saved position on creation, with dragging off
 * until an alarm ends the glide. The scrollbar works on the first obj_move_view, reading its y to
 * place the thumb and writing it while the thumb is held.
 */
#include "ui/move_view.h"

// Index of this file
// [SECTION] the main camera
// [SECTION] the view-1 scrollers
// [SECTION] the scrollbar

#include <algorithm>

#include "core/core_globals.h"
#include "core/print.h"
#include "core/tween.h"
#include "engine/game.h"
#include "ui/overlay.h"

namespace lf::ui {

namespace {

constexpr int kRestoreAlarm = 0;
constexpr double kFrameRate = 60;
constexpr double kBottomShare = 0.75;  // the lowest instance may come up to a quarter from the top
constexpr double kTournamentTail = 500;
constexpr double kOnlinePinX = 28;
constexpr double kView1RestoreSeconds = 0.5;
constexpr double kFriendsBottom = 700;
constexpr double kListTail = 400;
constexpr double kSliderScale = 1.02, kSliderTouchShift = 1.025;

double field_or(Instance& inst, const char* name, double fallback) {
    auto v = inst.get_field(name);
    return v ? *v : fallback;
}

}  // namespace

// [SECTION] the main camera ----------------------------------------------------------------

void obj_move_view::on_create() {
    View& v = world().views[0];
    drag.yinicial = v.camera_y;
    drag.yfinal = y;
    // Written back to the camera with every copied position, which keeps this view from drifting
    // sideways.
    view_x_ = v.camera_x;
    const Value& mousey = core::globals(game()).mousey;
    if (world().room_name() == "room_menu" && mousey.is_number()) {
        // Dragging and the animation would both write y, so dragging stays off until the alarm,
        // timed to the glide's length.
        canMoveCamera = false;
        core::create_animation(*this, kRestoreSeconds, {"y", y, mousey.get<double>()});
        alarm[kRestoreAlarm] = kRestoreSeconds * kFrameRate;
    }
}

void obj_move_view::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    // The chain stops at the first visit that returns false, so the order of the fields matters.
    v.visit("yinicial", drag.yinicial) && v.visit("yfinal", drag.yfinal) &&
        v.visit("canMoveCamera", canMoveCamera) && v.visit("puedo_mover", puedo_mover);
}

void obj_move_view::on_alarm(int index) {
    if (index != kRestoreAlarm) return;
    canMoveCamera = true;
    puedo_mover = 1;
}

// False while the song list is still being built.
bool obj_move_view::compute_bottom_limit() {
    World& w = world();
    if (w.room_name() == "room_menu") {
        auto builder = w.first_named("obj_creabotones");
        // A builder without a "listo" field counts as not ready, just like one that holds 0 there.
        if (!builder || field_or(*builder, "listo", 0) != 1) {
            if (builder) core::print(game(), 0, "Cargando canciones");
            return false;
        }
    }
    // With a room height of 1000 and escaladoY 1 the margin is 750, so an instance at y 2000 puts
    // the lower limit at 1250. The scan only raises the limit, never lowers it.
    const double margin = kBottomShare * w.room_height() * core::globals(game()).escaladoY;
    w.with<Instance>([&](Instance& inst) {
        if (inst.y - margin > drag.yfinal) drag.yfinal = inst.y - margin;
    });
    unavez = 1;
    return true;
}

void obj_move_view::on_step() {
    if (puedo_mover == 0) return;
    World& w = world();
    View& v = w.views[0];
    // Left of this x the online screen is held at the top, and neither dragging nor the limit scan
    // runs.
    if (w.room_name() == "room_online" && x < kOnlinePinX) {
        y = 0;
        v.camera_y = 0;
        return;
    }
    if (canMoveCamera) simplePinch_updateViewMenu2(*this, drag);
    // The scan runs until it has succeeded once, and again on each step while dragging is off. If
    // the song list is not ready, the step ends here and the camera keeps its place.
    if ((!canMoveCamera || unavez == 0) && !compute_bottom_limit()) return;
    if (w.room_name() == "room_torneos") {
        // ultimaPos keeps the largest y seen so far, and the limit from the scan is replaced: a
        // last card at 1800 gives 1300.
        for (auto& card : w.every<Instance>())
            if (card && std::string(card->object_name()) == "obj_torneo")
                ultimaPos = std::max(ultimaPos, card->y);
        drag.yfinal = ultimaPos - kTournamentTail;
    }
    v.camera_x = view_x_;
    v.camera_y = y;
}

void scr_puedo_mover_view(Game& game, bool flag) {
    if (auto cam = game.world().first<obj_move_view>()) cam->puedo_mover = flag ? 1 : 0;
}

void register_scrolling(Game& game) {
    // Fills the overlay's camera hook, so the view can be locked through it without naming
    // obj_move_view.
    overlay_camera(game).scr_puedo_mover_view = scr_puedo_mover_view;
}

// [SECTION] the view-1 scrollers -------------------------------------------------------------

void obj_mousey::on_create() {
    drag.yinicial = drag.yfinal = y;
    const Value& mousey = core::globals(game()).mousey;
    if (mousey.is_number()) {
        core::create_animation(*this, kView1RestoreSeconds, {"y", y, mousey.get<double>()});
        basta = 1;
        // Half a second at 60 frames is 30 steps; basta holds dragging off for that long while the
        // animation moves y.
        alarm[kRestoreAlarm] = kView1RestoreSeconds * kFrameRate;
    }
}

void obj_mousey::on_alarm(int index) {
    if (index == kRestoreAlarm) basta = 0;
}

void obj_mousey::on_step() {
    if (basta == 0) simplePinch_updateViewMenu2(*this, drag);
    bottom_limit();
    world().views[1].camera_y = y;
}

void obj_mousey::bottom_limit() {
    // The limit is taken once, from a finished list; later changes to that list do not move it.
    if (limit_set_) return;
    Ref<Instance> builder;
    double best = 0;
    for (auto& b : world().every<Instance>()) {
        if (!b || std::string(b->object_name()) != "obj_creabotones") continue;
        // Squared distances are enough to find the nearest builder, as they are only compared with
        // each other.
        const double d = (b->x - x) * (b->x - x) + (b->y - y) * (b->y - y);
        if (!builder || d < best) builder = b, best = d;
    }
    if (!builder || field_or(*builder, "listo", 0) != 1) return;
    // A list whose cuanto is 2000 can be scrolled down to 1600.
    drag.yfinal = field_or(*builder, "cuanto", 0) - kListTail;
    limit_set_ = true;
    core::print(game(), 0, "Y final: ", drag.yfinal);
    core::print(game(), 0, "Y Inicial: ", drag.yinicial);
}

void obj_mousey_amigos::bottom_limit() {
    // A fixed limit that needs no builder, so this scroller works without waiting for a list.
    drag.yfinal = kFriendsBottom;
}

// [SECTION] the scrollbar ------------------------------------------------------------------

void obj_slider::on_create() {
    if (auto spr = game().sprites().find("spr_slider_thumb")) sprite_index = *spr;
}

void obj_slider::on_pointer_pressed() {
    if (auto cam = world().first<obj_move_view>()) {
        presionado = true;
        // Stops the camera's own dragging, which would otherwise answer the same finger as the
        // thumb.
        cam->canMoveCamera = false;
    }
}

void obj_slider::on_step() {
    auto cam = world().first<obj_move_view>();
    if (!cam) return;
    // The limit may still be 0 before the camera's scan. 1 then stands in to keep the divisions
    // below valid, and the next step tries again; the first nonzero limit is kept.
    if (!yaChekiePos) {
        posFinal = kSliderScale * cam->drag.yfinal;
        if (posFinal != 0)
            yaChekiePos = true;
        else
            posFinal = 1;
    }
    // Thumb travel per unit of scroll: on a 600 px track with posFinal 3000 it is 0.2, so 10 px of
    // finger movement scrolls 50.
    const double p = (kSliderBottom - kSliderTop) / posFinal;
    const PointerState& touch = game().input().pointer(0);
    // A held thumb whose finger leaves the track takes the other branch: the camera stays put and
    // the thumb is placed from it.
    if (presionado && touch.y > kSliderTop && touch.y < kSliderBottom) {
        y = world().screen_to_room(touch.x, touch.y).second;
        cam->y = (touch.y - kSliderTouchShift * kSliderTop) / p;
    } else {
        // The thumb lives in room space, so the camera's y is added to keep it still on screen. At
        // scroll 1500 of 3000 it sits halfway down the track.
        y = cam->y + kSliderTop + (kSliderBottom - kSliderTop) * cam->y / posFinal;
    }
    // Only a release that ends a hold on the thumb gives dragging back; others must not cut short
    // the camera's restoring glide.
    if (touch.released && presionado) {
        presionado = false;
        cam->canMoveCamera = true;
    }
}

void obj_slider::on_draw() {
    if (!presionado) game().draw_self(*this);
}

void obj_slider::on_draw_gui() {
    if (!presionado) return;
    auto spr = game().sprites().find("spr_slider");
    const double saved_y = y;
    const int saved_sprite = sprite_index;
    // Drawing here is in screen space, so y is borrowed for the finger's position, clamped to the
    // track, and then restored because the rest of the class keeps it in room space. If the held
    // sprite is not found, the current one is drawn.
    y = std::clamp(game().input().pointer(0).y, kSliderTop, kSliderBottom);
    if (spr) sprite_index = *spr;
    game().draw_self(*this);
    y = saved_y;
    sprite_index = saved_sprite;
}

}  // namespace lf::ui
