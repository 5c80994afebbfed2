/*
 * Answers a Back press in two stages: open panels are tried first, in a fixed order, and the
 * current room's own answer runs only when no panel took the press. The panel stage returns true
 * to end the action there. The room stage gives back a value only when it asks the exit question,
 * whose id then goes up to the caller. Objects of other screens are found by name and driven
 * through user events or alarms.
 */
#include "ui/back_key.h"

#include <functional>
#include <string>

#include "core/core_globals.h"
#include "core/print.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "ui/loading.h"
#include "ui/messages.h"
#include "ui/overlay.h"
#include "ui/title_bar_button.h"

namespace lf::ui {

namespace {

// Several screens are made by later work; their objects are found by name.
Ref<Instance> named(World& w, const char* name) {
    return w.first_named(name);
}

// True means the object was found and got the event, not that the event did anything;
// close_open_panel uses this to decide whether the press is used up.
bool fire(World& w, const char* name, int event) {
    auto inst = named(w, name);
    if (!inst) return false;
    inst->event_user(event);
    return true;
}

void toast(Game& g, const char* key, const char* english) {
    scr_mensaje(g, core::getTranslate(g, key, english), kShowToast);
}

void box(Game& g, const char* key, const char* english) {
    scr_mensaje(g, core::getTranslate(g, key, english), kShowBox);
}

// Rows 1 to 4: open panels close first, in every room.
bool close_open_panel(World& w) {
    // Only a menu at full horizontal scale counts as open; at 0.5, for example, the press goes on
    // to the checks below.
    if (auto panel = named(w, "obj_gui_menu"); panel && panel->image_xscale == 1) {
        core::print(panel->game(), 1, "Cerrando GUI menu Debug");
        panel->event_user(8);
        return true;
    }
    // The mere presence of this object uses up the press with no action.
    if (named(w, "obj_botduelo_solo")) return true;
    if (auto box = named(w, "obj_texto")) {
        w.with<Instance>([](Instance& k) {
            if (std::string(k.object_name()) == "obj_parent_teclado") k.alarm[9] = 1;
        });
        box->alarm[1] = 1;
        return true;
    }
    return fire(w, "obj_shop_menu", 0);
}

void back_in_play(Game& g) {
    const core::DuelState& d = core::globals(g).duel;
    if (d.instaplay == 1 || d.multiplayer == 1) {
        box(g, "cannot_pausar_aleat",
            "In random duel you can not pause or return to the menu until you finish the song, "
            "if you leave the game you will be banned for a while and you will lose the "
            "diamonds.");
        return;
    }
    fire(g.world(), "obj_botonpausa", 0);
}

void back_in_fixture(Game& g) {
    const core::DuelState& d = core::globals(g).duel;
    // A non-zero value makes Back do nothing here, without a message.
    if (d.fixture_finalizado != 0) return;
    if (d.instaplay == 0)
        g.world().room_goto("room_inicio");
    else
        toast(g, "inicia_duelo", "Starting a duel, you can not go back");
}

std::optional<int> back_by_room(Game& g, const std::string& room) {
    World& w = g.world();
    if (room == "room_inicio") {
        if (!w.exists<obj_oscuro>()) return g.platform().device().dialogs().ask_question("Exit?");
    } else if (room == "room_menu") {
        if (w.exists<obj_cargando>())
            toast(g, "aguarde", "Wait a moment");
        else
            w.room_goto("room_inicio");
    } else if (room == "room_dificultad") {
        if (named(w, "obj_frases"))
            toast(g, "aguarde", "Wait a moment");
        else
            fire(w, "obj_popup_menu", 0);
    } else if (room == "room_online") {
        // With neither object present nothing happens and the room stays.
        if (w.exists<obj_oscuro>() || w.exists<obj_cargando>())
            box(g, "espera_cargando", "Wait until I finish loading");
    } else if (room == "room_cancion" || room == "room_dosjugadores") {
        back_in_play(g);
    } else if (room == "room_fixture") {
        back_in_fixture(g);
    } else if (room == "room_torneos") {
        if (!w.exists<obj_oscuro>()) fire(w, "obj_torneos_volver", 10);
    } else {
        // Rooms without a row of their own hand the press to their title buttons; with none
        // present it has no effect.
        for (auto& title : w.every<obj_parent_boton_titulos>())
            if (title) title->on_click();
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> back_action(Game& game) {
    World& w = game.world();
    if (close_open_panel(w)) return std::nullopt;
    return back_by_room(game, w.room_name());
}

}  // namespace lf::ui
