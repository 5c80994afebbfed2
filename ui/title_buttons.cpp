/*
 * Sets labels and targets for inner-screen title buttons and slides the online screen's panels.
 * The two click handlers here pass a negative shift, so the panels move left and the room does not
 * change.
 */
#include "ui/title_buttons.h"

#include "core/core_globals.h"
#include "engine/game.h"
#include "ui/back_controller.h"
#include "ui/bar_button_base.h"
#include "ui/bars.h"

namespace lf::ui {

namespace {

constexpr double kDesafiosDepth = -800;
constexpr double kSetUpPanelShift = 400, kSongPanelShift = 200;

}  // namespace

void move_panels_sideways(World& world, double dx) {
    world.with<Instance>([dx](Instance& inst) {
        // Bar elements are told apart by their base class and stay put; x and xstart take the same
        // dx, so their difference is kept.
        if (dynamic_cast<obj_parent_boton_interfaz*>(&inst)) return;
        inst.x += dx;
        inst.xstart += dx;
    });
}

void obj_titulo_datos_usuario::on_create() {
    title_create(nullptr, "room_configuracion");
    texto = "Mis datos";
}

void obj_titulo_desafios::on_create() {
    title_create("online", "room_inicio");
    depth = kDesafiosDepth;
}

void obj_titulo_estadisticas::on_create() {
    const std::string& before = back_state(game()).room_anterior;
    // roomGoTo takes a copy, so a later change of room_anterior does not move this button's
    // target.
    title_create("estadisticas", before.empty() ? "room_inicio" : before.c_str());
}

void obj_titulo_ranking::on_create() {
    title_create(nullptr, "room_inicio");
    texto = "Ranking";
}

void obj_titulo_iniciar_desafio::on_click() {
    World& w = world();
    move_panels_sideways(w, -kSetUpPanelShift);
    scr_mostrar_ui(game(), "abajo");
    core::DuelState& duel = core::globals(game()).duel;
    duel.id_enemigo = Value();
    duel.nombre_enemigo = Value();
}

void obj_titulo_selec_canciones::on_click() {
    move_panels_sideways(world(), -kSongPanelShift);
}

}  // namespace lf::ui
