/*
 * Runs the bars from one controller whose dondeY is the top bar's offset, 0 when fully shown and
 * -cantidadYMax when fully out. Creation arms an alarm that leads to pop_in on the home room. At
 * the end of a step slide turns camera movement into dondeY and moves the elements marked arriba,
 * and on_draw_gui places the band with the same offset. A room start resets dondeY.
 */
#include "ui/interface_bar.h"

#include <algorithm>
#include <cmath>

#include "core/tween.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "ui/move_view.h"
#include "ui/user_badge.h"

namespace lf::ui {

namespace {

Ref<obj_parent_boton_interfaz> home_button(World& w) {
    return w.first_named("obj_boton_home").as<obj_parent_boton_interfaz>();
}

}  // namespace

void obj_interfaz::on_create() {
    if (auto spr = game().sprites().find("spr_interfaz")) sprite_index = *spr;
    // The base runs first so that the values set below are the ones that stay.
    obj_parent_boton_interfaz::on_create();
    depth = kInterfazDepth;
    abajo = true;
    isButton = false;
    isInterfaz = true;
    dondeY = 0;
    // A view 1400 high lets the top bar move by 200.
    cantidadYMax = world().views[0].camera_h / 7;
    margenMoverCam = kFollowFrames;
    useReference = true;
    previousSelected = home_button(world());
    alarm[kPopInAlarm] = kPopInFrames;
}

void obj_interfaz::visit_fields(FieldVisitor& v) {
    obj_parent_boton_interfaz::visit_fields(v);
    v.visit("dondeY", dondeY) && v.visit("margenMoverCam", margenMoverCam);
}

void obj_interfaz::on_alarm(int index) {
    obj_parent_boton_interfaz::on_alarm(index);
    if (index == kPopInAlarm && world().room_name() == "room_inicio") pop_in();
}

void obj_interfaz::pop_in() {
    int i = 0;
    // Elements start in list order: the first waits 30 frames, the next 33, then 36.
    for (auto& e : bar_elements(game())) {
        // Tweens wait whole frames: a delay summed in seconds would drift a frame late.
        const double delay = std::round((kPopInFirstDelay + kPopInStep * i++) * 60) / 60;
        core::create_animation(*e, kPopInSeconds,
                               {"image_xscale", e->image_xscale, e->escalaBoton, "image_yscale",
                                e->image_yscale, e->escalaBoton, "delay", delay});
    }
}

void obj_interfaz::on_end_step() {
    const std::string room = world().room_name();
    if (room != "room_cancion" && room != "room_dosjugadores") slide();
    obj_parent_boton_interfaz::on_end_step();
}

// Follows the camera while the finger is down or frames remain in margenMoverCam. The first
// followed step only records oldCamY, so the bar does not jump by what was scrolled before.
void obj_interfaz::slide() {
    const PointerState& p = game().input().pointer(0);
    // Holding uses the frames up too, so the lift refills them for the glide.
    if (p.released && siguiendo) margenMoverCam = kFollowFrames;
    if (p.held || margenMoverCam > 0) {
        margenMoverCam -= 1;
        if (!siguiendo) {
            oldCamY = world().views[0].camera_y;
            siguiendo = true;
        }
    } else {
        siguiendo = false;
    }
    if (!siguiendo) return;
    camY = world().views[0].camera_y;
    double reference = 0;
    if (useReference)
        if (auto cam = world().first<obj_move_view>()) reference = cam->drag.yinicial;
    // At or above the drag's starting height the bar stays put, and oldCamY is kept for the next
    // comparison.
    if (camY <= reference) return;
    const double change = oldCamY - camY;
    // Returns without touching oldCamY, so three moves of 1 act together as a change of 3.
    if (std::abs(change) <= kSlideDeadZone) return;
    // Scrolling from 300 to 340 gives -40 and lifts the bar; the clamp stops it at its hidden and
    // resting places.
    dondeY = std::clamp(dondeY + change, -cantidadYMax, 0.0);
    oldCamY = camY;
    // Placed from the resting yy, not the present y, so repeated steps add no error.
    for (auto& e : bar_elements(game()))
        if (e->arriba) e->y = e->yy + dondeY;
}

void obj_interfaz::on_room_start() {
    obj_parent_boton_interfaz::on_room_start();
    dondeY = 0;
    useReference = world().exists<obj_move_view>();
    // Covers a home button that did not exist when on_create looked for it.
    if (!previousSelected) previousSelected = home_button(world());
}

void obj_interfaz::on_draw_gui() {
    ownDrawGui();
    auto badge = world().first<obj_usuario>();
    if (!badge || !badge->mostrar) return;
    Renderer& r = game().platform().video();
    DrawState& s = r.state();
    // The whole draw state is put back afterwards, so the band's colour and alpha do not leak into
    // later drawing.
    const DrawState kept = s;
    s.colour = colorArriba;
    s.alpha = badge->image_alpha;
    // With dondeY at -cantidadYMax the band ends at 0, just off the top of the screen.
    r.draw_rectangle(0, dondeY, world().room_width(), cantidadYMax + dondeY, false);
    s = kept;
}

}  // namespace lf::ui
