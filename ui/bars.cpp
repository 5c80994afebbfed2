/*
 * Decides for each bar element whether it shows, by room or on request. Most changes only set
 * mostrar and cambiar_estado; the button base's fade then moves the alpha step by step. Elements
 * are matched to a bar by their arriba and abajo flags, which must be set before any of these
 * calls.
 */
#include "ui/bars.h"

#include "core/core_globals.h"
#include "engine/game.h"
#include "ui/bar_button_base.h"

namespace lf::ui {

namespace {

using enum BarLook;

// The alpha is left alone here: cambiar_estado starts the fade from whatever value it has now.
void show(obj_parent_boton_interfaz& e) {
    e.mostrar = true;
    e.cambiar_estado = true;
}

void hide(obj_parent_boton_interfaz& e) {
    e.mostrar = false;
    e.cambiar_estado = true;
}

void apply(Game& game, obj_parent_boton_interfaz& e, BarLook look) {
    switch (look) {
        case shown:
            show(e);
            break;
        case hidden:
            hide(e);
            break;
        case dimmed:
            e.mostrar = true;
            // Stops a running fade, which would otherwise carry the alpha from 0.3 on up to 1.
            e.cambiar_estado = false;
            e.image_alpha = kDimmedBarAlpha;
            break;
        case shown_unless_rival:
            // With a rival picked the bar isn't hidden, it just keeps the state it came with.
            if (!core::globals(game).duel.id_enemigo) show(e);
            break;
        case unchanged:
            break;
    }
}

bool in_bar(const obj_parent_boton_interfaz& e, const std::optional<std::string>& which) {
    // No value matches every element, even one that belongs to neither bar.
    if (!which) return true;
    return (*which == "arriba" && e.arriba) || (*which == "abajo" && e.abajo);
}

}  // namespace

const std::vector<BarRoomRule>& bar_room_table() {
    static const std::vector<BarRoomRule> table = {
        {"room_dificultad", dimmed, hidden},
        {"room_inicio", shown, shown},
        {"room_menu", shown, shown},
        {"room_torneos", shown, shown},
        {"room_cancion", hidden, hidden},
        {"room_dosjugadores", hidden, hidden},
        {"room_estadisticas", hidden, hidden},
        {"room_notificaciones", hidden, hidden},
        {"room_datos_usuario", hidden, hidden},
        {"room_configuracion", hidden, hidden},
        {"room_fixture", hidden, hidden},
        {"room_online", hidden, shown_unless_rival},
    };
    return table;
}

// The first row with the room's name decides and the search ends there. An element flagged for
// both bars would take the bottom look last.
void scr_oculta_muestra_ui(Game& game) {
    const std::string room = game.world().room_name();
    for (const BarRoomRule& rule : bar_room_table()) {
        if (room != rule.room) continue;
        for (auto& e : bar_elements(game)) {
            if (e->arriba) apply(game, *e, rule.top);
            if (e->abajo) apply(game, *e, rule.bottom);
        }
        return;
    }
}

// Naming a bar touches only elements that are still shown; without a name the fade is restarted on
// all of them.
void scr_ocultar_ui(Game& game, const std::optional<std::string>& which) {
    for (auto& e : bar_elements(game))
        if (in_bar(*e, which) && (!which || e->mostrar)) hide(*e);
}

// A dimmed element already has mostrar set, so naming its bar leaves it at 0.3, while a call
// without a name fades it up to 1 in eight steps.
void scr_mostrar_ui(Game& game, const std::optional<std::string>& which) {
    for (auto& e : bar_elements(game))
        if (in_bar(*e, which) && (!which || !e->mostrar)) show(*e);
}

bool bar_element_at(Game& game, double gx, double gy) {
    // mostrar drops as soon as hiding starts, so an element still fading out no longer claims the
    // point.
    for (auto& e : bar_elements(game))
        if (e->mostrar && e->visible && e->bbox().contains(gx, gy)) return true;
    return false;
}

bool scr_check_rooms_interfaz(Game& game) {
    const std::string room = game.world().room_name();
    return room == "room_menu" || room == "room_inicio" || room == "room_dificultad" ||
           room == "room_online";
}

}  // namespace lf::ui
