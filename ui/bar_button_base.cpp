#include "ui/bar_button_base.h"

#include <algorithm>

#include "engine/game.h"
#include "ui/back_controller.h"

namespace lf::ui {

void obj_parent_boton_interfaz::on_create() {
    obj_parent_botones::on_create();
    if (depth == 0) depth = kBarElementDepth;
    if (world().room_name() == "room_inicio") image_xscale = image_yscale = 0;
    new_object_ui(*this);
}

void obj_parent_boton_interfaz::on_room_start() {
    if (arriba) y = yy;
    // Made on the home room and gone from it before the pop-in began: it would stay invisible
    // and out of reach everywhere else.
    if (world().room_name() != "room_inicio" && image_xscale == 0 && image_yscale == 0)
        image_xscale = image_yscale = escalaBoton;
}

void new_object_ui(obj_parent_boton_interfaz& element) {
    element.interfazButton = true;
    element.mostrar = true;
    element.selected = false;
    element.click_gui = 1;
    if (obj_back* back = back_state(element.game()).back.get())
        back->objetos_interfaz.push_back(element.ref());
}

std::vector<Ref<obj_parent_boton_interfaz>> bar_elements(Game& game) {
    std::vector<Ref<obj_parent_boton_interfaz>> out;
    obj_back* back = back_state(game).back.get();
    if (!back) return out;
    auto& registry = back->objetos_interfaz;
    std::erase_if(registry, [](const Ref<Instance>& r) { return !r.exists(); });
    for (const Ref<Instance>& r : registry)
        if (auto e = r.as<obj_parent_boton_interfaz>()) out.push_back(e);
    return out;
}

}  // namespace lf::ui
