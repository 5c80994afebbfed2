/*
 * Decides whether a button may take a press by asking a series of questions, the first firm answer
 * winning. A focus hint settles it alone, then the duel search, then the button's own state, then
 * bars over the pointer, and last the loader, boxes and overlays. Buttons with boton_confirmatorio
 * pass some of these barriers but not all. Depth decides what lies in front: the smaller value is
 * nearer. Nothing is stored, so each call reads the world as it stands.
 */
#include "ui/gate.h"

#include "engine/game.h"
#include "ui/bar_button_base.h"
#include "ui/button.h"
#include "ui/focus_hint.h"
#include "ui/loading.h"
#include "ui/message_box.h"
#include "ui/overlay.h"

namespace lf::ui {

namespace {

bool named_exists(Game& game, const char* name) {
    return game.world().first_named(name).exists();
}

// A bar element over a touch that the bar layout keeps above this button.
bool bar_blocks(obj_parent_botones& self, double gx, double gy) {
    Game& g = self.game();
    const bool bar_over = getObjetoEncimado<obj_parent_boton_interfaz>(self, gx, gy).exists();
    // Comes before the confirmatory exemption: a room button under a bar is refused even if it is
    // confirmatory.
    if (self.click_gui == 0 && bar_over) return true;
    if (self.boton_confirmatorio) return false;
    if (bar_over) return true;
    // With no bar over the point, a bar's own button is still held back while an overlay or the
    // ranking popup exists.
    return self.interfazButton &&
           (g.world().exists<obj_oscuro>() || named_exists(g, "obj_ranking_popup"));
}

bool modal_blocks(obj_parent_botones& self) {
    Game& g = self.game();
    World& w = g.world();
    // These two stop confirmatory buttons as well, unlike the boxes below.
    if (w.exists<obj_cargando>() || named_exists(g, "obj_texto")) return true;
    const bool box_open = w.exists<obj_scr_mensaje>() || named_exists(g, "obj_encuesta") ||
                          named_exists(g, "obj_creanubes");
    if (box_open && !self.boton_confirmatorio) return true;
    Ref<obj_oscuro> front = frontmost_overlay(g);
    // Equal depth counts as behind: with the overlay at -500, a button at -500 is blocked and one
    // at -501 passes.
    return front && front->depth <= self.depth;
}

}  // namespace

bool buttonIsActive(const obj_parent_botones* inst) {
    return inst && (inst->isButton || inst->isInterfaz) && inst->mostrar && inst->visible;
}

// The screen layer covers the room whatever the depths; within one layer only a strictly smaller
// depth is over. A room instance is therefore never reported over a screen button.
template <class Kind>
Ref<obj_parent_botones> getObjetoEncimado(obj_parent_botones& self, double px, double py) {
    for (const Ref<Kind>& hit : self.world().at_point<Kind>(px, py)) {
        obj_parent_botones* other = hit.get();
        if (!other || other == &self || !buttonIsActive(other)) continue;
        const bool other_screen = other->click_gui == 1, self_screen = self.click_gui == 1;
        const bool over = (!other_screen && !self_screen && other->depth < self.depth) ||
                          (other_screen && !self_screen) ||
                          (other_screen && self_screen && other->depth < self.depth);
        if (over) return other->ref<obj_parent_botones>();
    }
    return {};
}

// The template's body lives in this file, so other files can link only the kinds instantiated
// here; a new kind needs its own line.
template Ref<obj_parent_botones> getObjetoEncimado<obj_parent_botones>(obj_parent_botones&, double,
                                                                       double);
template Ref<obj_parent_botones> getObjetoEncimado<obj_parent_boton_interfaz>(obj_parent_botones&,
                                                                              double, double);

bool scr_puedo(obj_parent_botones& self) {
    Game& g = self.game();
    // Returns even when the hint names another object, so no later check can let that button
    // through.
    if (auto hint = g.world().first<obj_tuto_base>()) return hint->names(self);
    if (named_exists(g, "obj_botduelo_solo")) return self.boton_confirmatorio;
    if (!self.visible || !self.isButton || !self.mostrar) return false;
    const PointerState& p = g.input().pointer(0);
    if (bar_blocks(self, p.x, p.y)) return false;
    return !modal_blocks(self);
}

// Test for a value first, then read it: an optional holding false, a press elsewhere, still
// converts to true.
std::optional<bool> gui_pressed_on_me(Instance& self) {
    const PointerState& p = self.game().input().pointer(0);
    if (!p.pressed) return std::nullopt;
    return self.bbox().contains(p.x, p.y);
}

// The box may be in screen or room units, so the pointer is tried in both.
bool scr_not_pressed_on_me(Instance& self) {
    const PointerState& p = self.game().input().pointer(0);
    const auto [rx, ry] = self.world().screen_to_room(p.x, p.y);
    const BoundingBox box = self.bbox();
    return !box.contains(p.x, p.y) && !box.contains(rx, ry);
}

bool badge_shown(obj_parent_botones& self) {
    if (!self.dibujarNotificaciones) return false;
    // Either sign is enough: a count of 0 still passes when circulo_rojo is 1.
    if (self.cantidad_notificaciones <= 0 && self.circulo_rojo != 1) return false;
    Game& g = self.game();
    return !g.world().exists<obj_oscuro>() && !named_exists(g, "obj_texto");
}

}  // namespace lf::ui
