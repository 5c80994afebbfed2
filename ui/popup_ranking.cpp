/*
 * Opens and closes the song leaderboard and the tournament standings, which share one frame, dark
 * band and list background. Opening first checks the network, then moves the screen's own items
 * aside, places the parts and opens the camera view. Closing removes the band and the list view at
 * once but lets frame and background slide away; the frame's end event then hides the view and
 * destroys it. `cerrando` marks a frame on its way out, and `cards_aside` records that the
 * tournament cards are shifted.
 */
#include "ui/popup_ranking.h"

// Index of this file
// [SECTION] helpers
// [SECTION] the frame
// [SECTION] the song leaderboard
// [SECTION] the tournament standings

#include <functional>
#include <string>
#include <vector>

#include "core/audio.h"
#include "core/print.h"
#include "core/request.h"
#include "core/translate.h"
#include "core/tween.h"
#include "engine/game.h"
#include "ui/avatar.h"
#include "ui/messages.h"
#include "ui/popup_view.h"

namespace lf::ui {

namespace {

constexpr double kSlideSeconds = 0.25;
// Smaller depth is nearer the front: with the list view at depth D, the frame stands at D + 1 and
// the background at D + 2.
constexpr double kPartsDepthAhead = kListDepthAhead - 1;  // just behind the list view
constexpr const char* kEndScreenItems[] = {"obj_puesto_fin_cancion", "obj_boton_restart_fin",
                                           "obj_continuar", "obj_ranking_fin"};
constexpr const char* kTournamentItems[] = {"obj_torneo", "obj_boton_rank_torneo", "obj_registro"};

// [SECTION] helpers ---------------------------------------------------------------------------

template <size_t N>
void each_named(World& w, const char* const (&names)[N], const std::function<void(Instance&)>& f) {
    // Matches are gathered before `f` runs, so a callback that changes or removes instances does
    // not disturb the search. The names are compared exactly, and an instance gone by its turn is
    // skipped.
    std::vector<Ref<Instance>> found;
    for (auto& inst : w.every<Instance>())
        for (const char* name : names)
            if (inst && std::string(inst->object_name()) == name) found.push_back(inst);
    for (auto& inst : found)
        if (inst) f(*inst);
}

// True means the caller must stop. Both openers ask before touching anything, so a refusal leaves
// the screen as it was apart from the message.
bool refused_offline(Game& g) {
    if (core::scr_os_is_network_connected(g)) return false;
    scr_mensaje(
        g,
        core::getTranslate(g, "no_conexion", "You do not have internet, reconnect && try again."),
        kShowBox);
    return true;
}

double default_top(World& w, std::optional<double> y) {
    return y.value_or(kPopupTopShare * w.room_height());
}

// Gives 0 when the sprite is missing, which lets the list background start at the frame's top
// edge.
double frame_height(Game& g) {
    auto spr = g.sprites().find("spr_ranking_popup");
    const SpriteInfo* info = spr ? g.sprites().get(*spr) : nullptr;
    return info ? info->height : 0;
}

void bars(Game& g, bool show) {
    PopupHooks& h = popup_hooks(g);
    // Either hook may be unset; the popup then still opens and closes, and a line is printed
    // instead of moving the bars.
    auto& hook = show ? h.scr_mostrar_ui : h.scr_ocultar_ui;
    if (hook)
        hook(g, "abajo");
    else
        core::print(g, 1, show ? "scr_mostrar_ui" : "scr_ocultar_ui",
                    ": not available in this build");
}

// An open frame is reused; one sliding away is left to finish.
Ref<obj_ranking_popup> frame_at(Instance& caller, double x, double top, int view) {
    World& w = caller.world();
    // Reuse keeps the frame's state, above all `cards_aside`. The view given here reaches a new
    // frame only, as a reused one keeps its `cualview`.
    for (auto& frame : w.every<obj_ranking_popup>())
        if (!frame->cerrando) return frame;
    return w.create<obj_ranking_popup>(x, top, caller.depth - kPartsDepthAhead,
                                       [view](obj_ranking_popup& f) { f.cualview = view; });
}

// Starts where the frame's sprite ends: a top of 240 and a frame 90 px high put it at 330.
void list_background(Instance& caller, double x, double top, int view) {
    caller.world().create<obj_listado_ranking>(
        x, top + frame_height(caller.game()), caller.depth - kPartsDepthAhead + 1,
        [view](obj_listado_ranking& b) { b.cualview = view; });
}

// Down to twice the room's height, then the piece's end event.
void slide_away(Instance& piece) {
    core::create_animation(piece, kSlideSeconds,
                           {"y", core::undefined, 2 * piece.world().room_height(), "onComplete",
                            [](Instance& self) { self.event_user(kPopupEndEvent); }});
}

// The band, the frame and the background that every close removes.
void close_common(Game& g) {
    World& w = g.world();
    for (auto& band : w.every<obj_oscuro_ranking>())
        band->event_user(0);
    for (auto& frame : w.every<obj_ranking_popup>()) {
        // Set before the slide starts, so that a popup opened during the slide gets a new frame
        // and taps no longer close this one.
        frame->cerrando = true;
        slide_away(*frame);
    }
    for (auto& list : w.every<obj_listado_ranking>())
        slide_away(*list);
    for (auto& avatar : w.every<obj_avatar_ranking>())
        avatar->destroy();
}

// Shifts by a difference instead of setting a position, so each shift needs exactly one opposite
// call; `cards_aside` keeps the two paired.
void move_cards(World& w, double dx) {
    each_named(w, kTournamentItems, [dx](Instance& item) { item.x += dx; });
}

}  // namespace

PopupHooks& popup_hooks(Game& game) {
    return game.state<PopupHooks>();
}

// [SECTION] the frame -------------------------------------------------------------------------

void obj_ranking_popup::on_create() {
    if (auto spr = game().sprites().find("spr_ranking_popup")) sprite_index = *spr;
    // The frame brings its own band, whose height is the frame's y at creation, so it covers the
    // screen from the top down to the popup.
    world().create<obj_oscuro_ranking>(0, 0, depth, [this](obj_oscuro_ranking& b) { b.alto = y; });
}

void obj_ranking_popup::on_step() {
    const PointerState& p = game().input().pointer(0);
    // A press strictly above the top edge closes the popup: with the frame at y 300, a press at
    // 299 closes it and one at 300 does not.
    if (cerrando || !p.pressed || p.y >= y) return;
    const bool standings = world().exists<obj_move_view_rank_torneo>();
    closePopupRanking(game());
    // The first close removes the shared parts for either popup; the standings also need their
    // list destroyed, the bars shown and the cards moved back.
    if (standings) closePopupRankTorneo(game());
}

void obj_ranking_popup::on_user_event(int index) {
    if (index == kPopupLoadEvent) {
        if (auto& load = popup_hooks(game()).load_leaderboard)
            load(*this);
        else
            core::print(game(), 1, "the leaderboard rows: not available in this build");
        return;
    }
    if (index != kPopupEndEvent) return;
    // A popup opened again meanwhile keeps the view.
    bool reopened = false;
    // The closing frame has `cerrando` set and so does not count itself. Only an open frame on the
    // same view keeps that view from being hidden.
    for (auto& other : world().every<obj_ranking_popup>())
        reopened = reopened || (!other->cerrando && other->cualview == cualview);
    if (!reopened) popup_view_hide(world(), cualview);
    destroy();
}

// [SECTION] the song leaderboard --------------------------------------------------------------

void openPopupRanking(Instance& caller, int /*song*/, int dif, std::optional<double> y, int view) {
    Game& g = caller.game();
    World& w = g.world();
    if (refused_offline(g)) return;
    const double top = default_top(w, y);
    // The end screen's items are parked at one common x; closing relies on xstart to bring them
    // back.
    each_named(w, kEndScreenItems, [](Instance& item) { item.x = kAsideX; });
    Ref<obj_ranking_popup> frame = frame_at(caller, kPopupLeft, top, view);
    // The list is created inset from the frame, but its view_top is set to the frame's top, so the
    // inset does not shift the camera. The lambda captures by reference, which suits a call made
    // during create.
    w.create<obj_move_view_ranking>(kPopupLeft - kListInset, top + kListInset,
                                    caller.depth - kListDepthAhead,
                                    [&](obj_move_view_ranking& list) {
                                        list.dif = dif;
                                        list.cualview = view;
                                    })
        ->view_top = top;
    popup_view_open(w, view, kPopupLeft, top);
    // A reused frame may still carry another difficulty or position, so these are written on every
    // opening.
    frame->dif = dif;
    frame->x = kPopupLeft;
    frame->y = top;
    list_background(caller, kPopupLeft, top, view);
    // The load event comes after `dif`, x and y are set, because the loader is handed this frame.
    // Without a registered loader a line is printed and the popup stays without rows.
    frame->event_user(kPopupLoadEvent);
    core::scr_efecto_sonido(g, {"sound_wosh2"});
}

void closePopupRanking(Game& game, std::optional<int> view) {
    World& w = game.world();
    close_common(game);
    for (auto& list : w.every<obj_move_view_ranking>())
        list->destroy();
    popup_view_hide(w, view);
    // Undoes the opener's move to kAsideX. Setting xstart is repeatable, so closing twice does no
    // harm to the positions.
    if (w.room_name() == "room_cancion")
        each_named(w, kEndScreenItems, [](Instance& item) { item.x = item.xstart; });
}

// [SECTION] the tournament standings ----------------------------------------------------------

void openPopupRankTorneo(Instance& caller, double x, std::optional<double> y, int view) {
    Game& g = caller.game();
    World& w = g.world();
    if (refused_offline(g)) return;
    const double top = default_top(w, y);
    bars(g, false);
    popup_view_open(w, view, x, top);
    // A frame left open by an earlier call comes back with `cards_aside` still true, which is what
    // the check below depends on.
    Ref<obj_ranking_popup> frame = frame_at(caller, x, top, view);
    frame->image_yscale = 1;
    // Opened again while aside, the items stay where they are: one step back brings them home.
    if (!frame->cards_aside) move_cards(w, kCardShift);
    frame->cards_aside = true;
    auto list = w.create<obj_move_view_rank_torneo>(
        x + kCardShift, top, caller.depth - kListDepthAhead,
        [view](obj_move_view_rank_torneo& l) { l.cualview = view; });
    // The list is created one card shift to the side and then put at the popup's x.
    list->x = x;
    list->view_top = top;
    list_background(caller, x, top, view);
    core::scr_efecto_sonido(g, {"sound_wosh2"});
}

void closePopupRankTorneo(Game& game, std::optional<int> view) {
    World& w = game.world();
    bars(game, true);
    bool aside = false;
    // The flag is read and cleared in one pass. A frame lives on while it slides, so a second
    // close in that time finds false and does not shift the cards again.
    for (auto& frame : w.every<obj_ranking_popup>()) {
        aside = aside || frame->cards_aside;
        frame->cards_aside = false;
    }
    close_common(game);
    for (auto& list : w.every<obj_move_view_rank_torneo>())
        list->destroy();
    popup_view_hide(w, view);
    // Example: a card at x 100 stands at 100 + kCardShift while the standings are open and is back
    // at 100 here. With no shift on record the cards stay put.
    if (aside) move_cards(w, -kCardShift);
}

}  // namespace lf::ui
