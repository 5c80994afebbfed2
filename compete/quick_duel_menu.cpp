/*
 * Places the quick duel block on the online screen and starts its search. The room definition puts
 * the panel, the difficulty boxes and the button out of sight, and the panel's alarms later choose
 * a difficulty and move the block into place below the rows above it. A click on the button only
 * opens a question; the search itself starts from the button's alarm 0. The panel finds the boxes
 * by type and the button by object name.
 */
#include "compete/quick_duel_menu.h"

#include "compete/quick_duel_search.h"
#include "core/core_globals.h"
#include "core/record_member.h"
#include "core/request.h"
#include "core/translate.h"
#include "core/tween.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "social/online_scroller.h"
#include "ui/list_builder.h"
#include "ui/message_box.h"
#include "ui/messages.h"
#include "ui/radio_option.h"
#include "ui/swiped_card.h"
#include "ui/use_sprite.h"

namespace lf::compete {

namespace {

constexpr int kSearchAlarm = 0;
// These belong to the panel, so its alarm 0 does not clash with the button's search alarm of the
// same number.
constexpr int kPreselectAlarm = 0, kBoxesAlarm = 1, kPanelAlarm = 2;
constexpr int kBoxesFrames = 50, kPanelFrames = 70;
constexpr double kGrowSeconds = 0.25;
constexpr double kPendingGap = 20, kPendingGapWithDuels = 90;
constexpr double kConnectedCardsTail = 240;  // the cards reach 212 px below their row
constexpr double kTitleDy = -46, kTitleScale = 0.5, kLabelScale = 0.55;
constexpr double kPanelDepth = -30, kBoxDepth = -31;
constexpr double kWaitingY = 2 * kCanvasHeight;  // out of sight until the block moves in

void move_all_to(World& world, const std::string& name, double y) {
    // The name must match in full, so moving "obj_aleatorio" leaves the obj_aleatorio_cuadro boxes
    // where they are.
    for (const Ref<Instance>& r : world.every<Instance>())
        if (r && r->object_name() == name) r->y = y;
}

}  // namespace

double quick_duel_top(World& world) {
    auto pending = world.first_named("obj_crea_botones_aceptar_duelos");
    if (!pending) {
        // Without pending duels the block follows the recently-connected row, clear of its cards.
        auto row = world.first<ui::obj_crea_botones_ultimos_conectados>();
        if (!row) return kQuickDuelTop;
        const bool cards = world.exists<ui::obj_boton1_ultimos_conectados>();
        // With the row at 500 the block starts at 740 when there are cards and at 520 when there
        // are none.
        return row->y + (cards ? kConnectedCardsTail : kPendingGap);
    }
    // A missing field counts as no pending duels, which gives the smaller gap.
    const bool duels = pending->get_field("duelos_pendientes").value_or(0) != 0;
    return pending->y + (duels ? kPendingGapWithDuels : kPendingGap);
}

// [SECTION] the button -------------------------------------------------------------------------

void obj_aleatorio::on_create() {
    obj_parent_botones::on_create();
    Game& g = game();
    ui::use_sprite(*this, "spr_boton_verde");
    image_speed = 0;
    cantidad = static_cast<int>(dificultad);
    ui::TextParams& label = activeText();
    label._text = core::getTranslate(g, "desafio_rapido");
    label._xx = label._yy = 0;
    label._font = 0;
    label._colorText = kWhite;
    label._halign = label._valign = 1;
    label._xscale = label._yscale = kLabelScale;
    ui::TextParams& title = activeTitle();
    title._text = core::getTranslate(g, "partida_rapida_online");
    title._xx = 0;
    title._yy = kTitleDy;
    title._font = 0;
    title._colorText = core::globals(g).palette.color_azul_violet;
    title._halign = title._valign = 1;
    title._xscale = title._yscale = kTitleScale;
}

void obj_aleatorio::visit_fields(FieldVisitor& v) {
    obj_parent_botones::visit_fields(v);
    v.visit("dificultad", dificultad) && v.visit("cantidad", cantidad);
}

void obj_aleatorio::on_click() {
    Game& g = game();
    if (!core::scr_os_is_network_connected(g)) {
        // The call is made for the message box it is asked to show; the text it returns is not
        // used.
        core::getTranslate(g, "no_conexion", Value(), 1, ui::kShowBox);
        return;
    }
    auto box = world().create<ui::obj_scr_mensaje>(0, 0);
    // If no box could be created, the click ends without a question and without a search.
    if (!box) return;
    box->txt = core::getTranslate(g, "aleatorio_confirmar_busqueda");
    box->soy_yes = 1;
    box->no_grande = 0;
    // The box is given a reference to this button, which ties its question to the button that
    // asked.
    box->cual_pregunta = ref();
}

void obj_aleatorio::on_alarm(int index) {
    if (index == kSearchAlarm) {
        World& w = world();
        // A search is not started while another exists, nor when the difficulty boxes are gone.
        // The three boxes are placed together, so the normal one is checked for all of them.
        if (!w.exists<obj_botduelo_solo>() && w.exists<ui::obj_aleatorio_cuadro_normal>())
            botduelo_solo_creation(*this);
        // Alarm 0 stops here even when no search starts, so the parent class does not get it.
        return;
    }
    obj_parent_botones::on_alarm(index);
}

// [SECTION] the panel --------------------------------------------------------------------------

void obj_fondo_seleccion::on_create() {
    ui::use_sprite(*this, "spr_fondo_seleccion");
    image_speed = 0;
    image_yscale = 0;
    core::create_animation(*this, kGrowSeconds, {"image_yscale", 0, 1});
    // The boxes stand after the panel in the room's list, so the choice waits a step for them to
    // exist.
    alarm[kPreselectAlarm] = 1;
    alarm[kBoxesAlarm] = kBoxesFrames;
    alarm[kPanelAlarm] = kPanelFrames;
}

void obj_fondo_seleccion::on_alarm(int index) {
    World& w = world();
    // The top is worked out at each alarm, not once at creation, because it depends on rows and
    // cards that may have come since.
    const double top = quick_duel_top(w);
    if (index == kPreselectAlarm) {
        const int stored = core::int_or_zero(core::getUserValue(game(), "aleatorio_dificultad", 2));
        // A stored value outside 1 to 3, such as 0 or 7, falls back to 2, so there is a box to
        // match.
        const int chosen = stored >= 1 && stored <= 3 ? stored : 2;
        w.with<ui::obj_aleatorio_cuadro_parent>([chosen](ui::obj_aleatorio_cuadro_parent& box) {
            if (box.costo == chosen) box.selectButton();
        });
    } else if (index == kBoxesAlarm) {
        // The boxes move 20 frames before the panel and the button do, each time to a place
        // measured from the same top.
        w.with<ui::obj_aleatorio_cuadro_parent>(
            [top](ui::obj_aleatorio_cuadro_parent& box) { box.y = top + kBoxesDy; });
    } else if (index == kPanelAlarm) {
        y = top;
        move_all_to(w, "obj_aleatorio", top + kButtonDy);
        // The screen's scroll reach now takes the block in.
        w.with<social::obj_mouseymultiplayer>(
            [](social::obj_mouseymultiplayer& s) { s.unavez = 0; });
    }
}

void add_quick_duel(RoomDef& room) {
    // The depth is captured by value, since the returned function outlives the call that made it.
    auto at_depth = [](double d) { return [d](Instance& i) { i.depth = d; }; };
    room.instances.push_back(
        place<obj_fondo_seleccion>(kCanvasWidth / 2, kWaitingY, {}, at_depth(kPanelDepth)));
    // Boxes and button use depth -31 against the panel's -30, which keeps them apart from it in
    // the drawing order.
    room.instances.push_back(
        place<ui::obj_aleatorio_cuadro_easy>(kBoxX[0], kWaitingY, {}, at_depth(kBoxDepth)));
    room.instances.push_back(
        place<ui::obj_aleatorio_cuadro_normal>(kBoxX[1], kWaitingY, {}, at_depth(kBoxDepth)));
    room.instances.push_back(
        place<ui::obj_aleatorio_cuadro_hard>(kBoxX[2], kWaitingY, {}, at_depth(kBoxDepth)));
    room.instances.push_back(
        place<obj_aleatorio>(kCanvasWidth / 2, kWaitingY, {}, at_depth(kBoxDepth)));
}

}  // namespace lf::compete
