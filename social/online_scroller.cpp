/*
 * Scrolls the online screen and switches its panels. scr_mover_menu leaves the chosen panel,
 * builder and view in the scroller, arms its alarm and sets the buttons' states; the alarm then
 * slides the panels. On each step the scroller handles the drag, looks for its limit until the
 * followed builder can give it, and passes its y to the followed view's camera.
 */
#include "social/online_scroller.h"

#include "core/translate.h"
#include "core/tween.h"
#include "engine/game.h"
#include "social/profile_popup.h"
#include "ui/back_controller.h"
#include "ui/list_builder.h"
#include "ui/messages.h"
#include "ui/panels.h"

namespace lf::social {

namespace {

// The next panel starts 0.15 s in, while the old one still has 0.10 s to slide.
constexpr double kSlideSeconds = 0.25, kSlideInDelay = 0.15;
constexpr double kAnchorBackDelay = 0.25;
// At 60 frames a second this is 0.5 s: the 0.25 s delay plus the 0.25 s slide. A shorter hold
// would let the anchor's own step overwrite x and y while the animation runs.
constexpr int kAnchorReleaseFrames = 30;
constexpr int kViewShowFrames = 20;  // a third of a second
constexpr int kShowViewAlarm = 10, kHideViewAlarm = 11;
constexpr int kAnchorReleaseAlarm = 0;
constexpr int kStartView = 1;

// The tab buttons of the screen, which show their plain frame while not chosen.
bool is_tab(const Instance& button) {
    const std::string name = button.object_name();
    for (const char* tab : {"obj_boton_amigos_OLD", "obj_aceptarduelos", "obj_nuevoduelo",
                            "obj_buscar_amigos", "obj_ultimos_conectados"})
        if (name == tab) return true;
    return false;
}

template <class T>
Ref<T> first_as(World& w, const char* name) {
    return w.first_named(name).as<T>();
}

void slide_x(Instance& inst, double to, double delay = 0) {
    core::create_animation(inst, kSlideSeconds, {"x", core::undefined, to, "delay", delay});
}

// The anchor held aside comes back to its place over view 0, and is let go a little later.
void bring_anchor_back(World& w, const Instance& near) {
    auto anchor = w.nearest<obj_interfaz_multiplayer>(near.x, near.y);
    if (!anchor || anchor->aguanta != 1) return;
    const View& v0 = w.views[0];
    // The target is the sum the anchor's on_step uses: with ystart 0 and view 0 at y 120 it goes
    // to 120, where on_step keeps it after the release.
    core::create_animation(
        *anchor, kSlideSeconds,
        {"x", core::undefined, anchor->xstart + v0.camera_x, "y", core::undefined,
         anchor->ystart + v0.camera_y, "delay", kAnchorBackDelay});
    anchor->alarm[kAnchorReleaseAlarm] = kAnchorReleaseFrames;
}

}  // namespace

// [SECTION] the scroller ---------------------------------------------------------------------

void obj_mouseymultiplayer::on_create() {
    drag.yinicial = drag.yfinal = y;
}

void obj_mouseymultiplayer::on_step() {
    World& w = world();
    if (!started_) {
        // The main panel and its builder are made after the scroller.
        started_ = true;
        if (!actual) actual = first_as<ui::obj_parent_menues>(w, "obj_menu_duelos_activos");
        if (!cualsigo)
            cualsigo = first_as<ui::obj_parent_crea_botones>(w, "obj_crea_botones_duelos_activos");
    }
    ui::simplePinch_updateViewMenu2(*this, drag);
    find_limit();
    if (cualview >= 0 && cualview < kViewCount) w.views[cualview].camera_y = y;
}

void obj_mouseymultiplayer::find_limit() {
    // A cuanto of 0 means the builder has no value to give yet, so the search goes on at the next
    // step. Once found, say 1000 giving a limit of 600, the limit stays until to_start clears
    // unavez.
    if (unavez != 0 || !cualsigo || cualsigo->cuanto == 0) return;
    drag.yfinal = cualsigo->cuanto - kScrollReach;
    unavez = 1;
}

void obj_mouseymultiplayer::on_alarm(int index) {
    if (index == kPanelSwitchAlarm) switch_panels();
}

void obj_mouseymultiplayer::to_start() {
    y = drag.yinicial;
    world().views[kStartView].camera_y = drag.yinicial;
    unavez = 0;
}

void obj_mouseymultiplayer::switch_panels() {
    to_start();
    // Asking for the panel already shown slides nothing away; the view returns to the start and
    // the panel slides to its own place.
    if (actual && actual != cual_muevo) {
        slide_x(*actual, kHiddenPanelX);
        actual->mostrando = 0;
    }
    if (cual_muevo) {
        // The target is the scroller's own x, so the scroller must be placed where the shown panel
        // is to stand.
        slide_x(*cual_muevo, x, kSlideInDelay);
        cual_muevo->mostrando = 1;
        actual = cual_muevo;
    }
}

void scr_mover_menu(ui::obj_parent_botones& caller, Ref<ui::obj_parent_menues> panel,
                    Ref<ui::obj_parent_crea_botones> builder, const std::string& position,
                    std::optional<int> view) {
    Game& g = caller.game();
    World& w = g.world();
    if (auto back = ui::back_state(g).back; back && back->encontre == 1) {
        ui::showToast(g, core::getTranslate(g, "inicia_duelo"));
        return;
    }
    if (auto scroller = w.first<obj_mouseymultiplayer>()) {
        scroller->cual_muevo = panel;
        scroller->cualsigo = builder;
        scroller->posicion = position;
        if (view) scroller->cualview = *view;
        scroller->alarm[kPanelSwitchAlarm] = 1;
    }
    w.with<ui::obj_parent_botones>([](ui::obj_parent_botones& b) {
        b.seleccionado = 0;
        if (is_tab(b)) b.image_index = 0;
        if (b.miview) b.alarm[kHideViewAlarm] = 1;
    });
    // The loop above can reach the caller too, so its marks are set again and its hide alarm is
    // called off here; placed before the loop, these lines would be undone.
    caller.seleccionado = 1;
    caller.image_index = 1;
    caller.alarm[kHideViewAlarm] = -1;
    caller.alarm[kShowViewAlarm] = kViewShowFrames;
    scr_ocultar_info(g);
    if (position == "duelosactivos") bring_anchor_back(w, caller);
}

// [SECTION] the anchor and the requests tab ---------------------------------------------------

void obj_interfaz_multiplayer::on_step() {
    if (aguanta == 1) return;
    const View& v0 = world().views[0];
    x = xstart + v0.camera_x;
    y = ystart + v0.camera_y;
}

void obj_interfaz_multiplayer::on_alarm(int index) {
    if (index == kAnchorReleaseAlarm) aguanta = 0;
}

void obj_boton_amigos_OLD::on_create() {
    obj_parent_botones::on_create();
    visible = false;
    miview = 2;
}

void obj_boton_amigos_OLD::on_step() {
    anchor_.keep(*this);
}

void obj_boton_amigos_OLD::on_click() {
    World& w = world();
    // The requests panel is in view 2, so the scroller now moves that view's camera in place of
    // view 1's.
    scr_mover_menu(*this, first_as<ui::obj_parent_menues>(w, "obj_menu_aceptar_amigo"),
                   first_as<ui::obj_parent_crea_botones>(w, "obj_crea_botones_aceptar_amigos"),
                   "aceptaramigos", 2);
}

}  // namespace lf::social
