/*
 * Extends the online screen's room with the two duel panels and opens the first of them when a
 * rival is already chosen. with_challenge_panels adds the layer and the instances to the room's
 * definition and wraps its creation code, so that the network check and the duel reset come before
 * the screen's own code. prepararDuelo then slides the panels into view; it also serves as a hook
 * for the social code. register_challenge_setup connects these functions to the social and song
 * modules.
 */
#include "compete/challenge_setup.h"

#include "compete/challenge_panel.h"
#include "compete/challenge_panel_stake.h"
#include "compete/duel_pending.h"
#include "core/core_globals.h"
#include "core/global_init.h"
#include "core/request.h"
#include "core/translate.h"
#include "engine/game.h"
#include "social/online_duel.h"
#include "songs/song_card.h"
#include "songs/song_list.h"
#include "ui/bars.h"
#include "ui/messages.h"
#include "ui/radio_option.h"
#include "ui/swiped_card.h"
#include "ui/title_buttons.h"

namespace lf::compete {

namespace {

// The panels wait to the left of the screen, at -400 and -800. One slide of 400 brings the set-up
// to 0, and "Editar" adds another that brings the songs there.
constexpr double kSetUpX = -kPanelStep, kSongsX = -2 * kPanelStep;
constexpr double kMiddle = 180, kPanelY = 70, kTextsY = 160, kEditY = 250;
constexpr double kLevelY = 330, kTogglesY = 450, kStakesY = 520, kSendY = 640;
// Measured from the panel's left edge: the x3 stake at 220 is placed at -180 and stands at 220
// once the panel has slid in.
constexpr double kLevelX[] = {24, 128, 232};
constexpr double kToggleX[] = {110, 250};
constexpr double kStakeX[] = {60, 140, 220, 300};
constexpr double kSongListY = 170, kContinueY = 790;
constexpr double kCardGap = 20, kCardsAsideX = 350;
constexpr int kRowsView = 1;
constexpr int kPlaceFollowersEvent = 11;
constexpr double kLayerDepth = -10;

template <class T>
void add(RoomDef& room, double x, double y) {
    room.instances.push_back(place<T>(x, y, kChallengeLayer));
}

void add_set_up_panel(RoomDef& room) {
    const double o = kSetUpX;
    add<ui::obj_titulo_iniciar_desafio>(room, o, 0);
    room.instances.push_back(
        place<ui::obj_menu_nuevo_duelo>(o + kMiddle, kPanelY, kChallengeLayer,
                                        [](ui::obj_parent_menues& p) { p.mi_view = kRowsView; }));
    add<obj_textos_desafio>(room, o + kMiddle, kTextsY);
    add<obj_seleccionar_canciones_duelo>(room, o + kMiddle, kEditY);
    // The send button first: the default difficulty reaches it as its option is made.
    add<obj_boton_ok_seleccion_canciones>(room, o + kMiddle, kSendY);
    add<ui::obj_botoneasy>(room, o + kLevelX[0], kLevelY);
    add<ui::obj_botonnormal>(room, o + kLevelX[1], kLevelY);
    add<ui::obj_botonhard>(room, o + kLevelX[2], kLevelY);
    add<obj_jugar_diamantes>(room, o + kToggleX[0], kTogglesY);
    add<obj_jugar_gratis>(room, o + kToggleX[1], kTogglesY);
    // Listed before the stake buttons because x3 looks for the marker as it is created.
    add<obj_seleccion_diamantes>(room, o + kStakeX[2], kStakesY);
    add<obj_diamantes_x0>(room, o + kStakeX[0], kStakesY);
    add<obj_diamantes_x1>(room, o + kStakeX[1], kStakesY);
    add<obj_diamantes_x3>(room, o + kStakeX[2], kStakesY);
    add<obj_diamantes_x8>(room, o + kStakeX[3], kStakesY);
    add<obj_vk_cambiar_precio>(room, o + kStakeX[2], kStakesY);
}

void add_song_panel(RoomDef& room) {
    const double o = kSongsX;
    add<ui::obj_titulo_selec_canciones>(room, o, 0);
    room.instances.push_back(place<obj_menu_seleccionar_canciones>(
        o + kMiddle, kPanelY, kChallengeLayer, [](obj_menu_seleccionar_canciones& p) {
            p.mi_view = kRowsView;
            // The greater depth keeps the panel behind the instances drawn at lower depths.
            p.depth = 1;
        }));
    add<obj_interfaz_multiplayer_canciones>(room, o + kMiddle, kPanelY);
    // Unlike its neighbours it names no layer and takes the default of place().
    room.instances.push_back(place<songs::obj_creabotones>(o + kMiddle, kSongListY));
    add<obj_boton_elegir_desafio>(room, o + kMiddle, kContinueY);
}

// Offline the screen is left at once; otherwise the duel state starts afresh, and a rival
// picked beforehand opens the set-up.
bool enter_online(Game& g) {
    // On false the caller stops, so neither the screen's own code nor the set-up runs in a room
    // that is being left.
    if (!core::scr_os_is_network_connected(g)) {
        ui::showToast(g, core::getTranslate(g, "conect_para_jugar",
                                            "Connect to the internet to play online"));
        g.world().room_goto("room_inicio");
        return false;
    }
    // The picked rival is read after this reset, so the reset must leave id_enemigo in place.
    core::initGlobalVarsDuels(g);
    return true;
}

void open_set_up_for_picked_rival(Game& g) {
    core::DuelState& duel = core::globals(g).duel;
    // Both an unset optional and a null Value mean no rival; closing the countdown popup leaves
    // the latter.
    if (!duel.id_enemigo || duel.id_enemigo->is_null()) return;
    duel.multiplayer = 1;
    prepararDuelo(g);
}

template <class Card>
void put_cards_aside(World& w) {
    w.with<Card>([](Card& card) {
        // The cards form a row starting at x 350: with a sprite 300 wide, nro_boton 2 gives 350 +
        // 2 * 320 = 990. The event comes after the move because it works from the new x.
        card.x = kCardsAsideX + card.nro_boton * (card.sprite_width() + kCardGap);
        card.event_user(kPlaceFollowersEvent);
    });
}

}  // namespace

void prepararDuelo(Game& game) {
    World& w = game.world();
    // Moves all panels one step, so it should run once per opening; a second call would bring the
    // song panel into view instead of the set-up.
    ui::move_panels_sideways(w, kPanelStep);
    ui::scr_ocultar_ui(game, "abajo");
    put_cards_aside<ui::obj_cuadro_amigo>(w);
    put_cards_aside<ui::obj_boton1_ultimos_conectados>(w);
    put_cards_aside<ui::obj_boton1_aceptar_amigos>(w);
    w.with<ui::obj_parent_botones>([](ui::obj_parent_botones& b) { b.seleccionado = 0; });
}

RoomDef with_challenge_panels(RoomDef room) {
    Layer layer;
    layer.name = kChallengeLayer;
    layer.depth = kLayerDepth;
    // The panels' instances refer to this layer by name, so the room must contain it.
    room.layers.push_back(layer);
    room.instances.push_back(place<obj_crea_botones_duelos_activos>(kMiddle, 0));
    add_set_up_panel(room);
    add_song_panel(room);
    // The old creation code is moved into the lambda before the member is replaced, and it may be
    // empty.
    room.creation_code = [screen = std::move(room.creation_code)](Game& g) {
        if (!enter_online(g)) return;
        // Runs before the set-up opens, so the cards it creates are already there for
        // prepararDuelo to put aside.
        if (screen) screen(g);
        open_set_up_for_picked_rival(g);
    };
    return room;
}

void register_challenge_setup(Game& game) {
    social::online_hooks(game).prepararDuelo = prepararDuelo;
    social::online_hooks(game).resend_pending_score = resend_first_pending_score;
    // Song cards get their checkbox through this hook, so it has to be set before the online
    // screen builds them.
    songs::song_card_hooks(game).picker_button = make_song_checkbox;
}

}  // namespace lf::compete
