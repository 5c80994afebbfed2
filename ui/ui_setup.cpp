/*
 * Fills the core's hook tables with the interface's functions, so that core code can call them
 * without naming them, then registers the interface's parts and rooms. register_ui has to run
 * before anything relies on those hooks.
 */
#include "ui/ui_setup.h"

#include "core/hooks.h"
#include "core/translate.h"
#include "engine/game.h"
#include "ui/back_controller.h"
#include "ui/bar_layout.h"
#include "ui/bars.h"
#include "ui/currency_counters.h"
#include "ui/home_room.h"
#include "ui/loading.h"
#include "ui/messages.h"
#include "ui/move_view.h"
#include "ui/popup_ranking.h"
#include "ui/rating.h"
#include "ui/start_button.h"

namespace lf::ui {

namespace {

void add_empty_room(Game& game, const char* name) {
    // A room already registered under this name is kept, so one added earlier wins over the empty
    // one.
    if (game.rooms().exists(name)) return;
    RoomDef room;
    room.name = name;
    game.rooms().add(std::move(room));
}

}  // namespace

void register_ui(Game& game) {
    core::Hooks& h = core::hooks(game);
    // The lambdas capture nothing and get their Game at each call, so none holds on to the game
    // passed here.
    h.scr_cargar = [](Game& g, const std::string& text) { scr_cargar(g, text); };
    h.scr_descargar = [](Game& g) { scr_descargar(g); };
    h.create_start_button = create_start_button;
    h.refresh_start_button = refresh_start_button;
    core::translate_display(game).scr_mensaje = [](Game& g, const std::string& text, int kind) {
        scr_mensaje(g, text, kind);
    };
    register_scrolling(game);
    register_currency_ui(game);
    h.create_back_controller = [](Game& g) { create_obj_back(g); };
    back_state(game).hooks.create_rating_panel = create_rating_panel;
    register_bars(game);
    PopupHooks& popups = popup_hooks(game);
    popups.scr_ocultar_ui = [](Game& g, const std::string& which) { scr_ocultar_ui(g, which); };
    popups.scr_mostrar_ui = [](Game& g, const std::string& which) { scr_mostrar_ui(g, which); };
    add_empty_room(game, "room_tutorial");
    if (!game.rooms().exists(kHomeRoom)) game.rooms().add(home_room());
}

}  // namespace lf::ui
