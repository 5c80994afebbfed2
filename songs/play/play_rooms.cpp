/*
 * Builds the definitions of the two play rooms and registers them by name. One builder serves
 * both: it places the driver, the spawn points, player 1's objects and the song's figures, and
 * adds player 2's mirrored half when asked. The positions come from the hit lines, the lane
 * centres and one of two layouts. Nothing is played here; the room carries scr_gameplay_iniciado
 * as its creation code, which resets the counters the placed objects share.
 */
#include "songs/play/play_rooms.h"

#include "core/testing_edit_toggle.h"
#include "engine/game.h"
#include "songs/play/chart_delete_button.h"
#include "songs/play/chart_save_button.h"
#include "songs/play/hit_line.h"
#include "songs/play/lane_button.h"
#include "songs/play/lane_effects.h"
#include "songs/play/lane_fire.h"
#include "songs/play/pause_button.h"
#include "songs/play/play_display.h"
#include "songs/play/play_driver.h"
#include "songs/play/play_session.h"

namespace lf::songs {

namespace {

constexpr double kLaneWidth = 90;
constexpr double kSpawnSpread = 0.6;  // lanes converge towards the top
constexpr const char* kLaneLayer = "carriles";
constexpr double kBarHeight = 600;  // the lane-bar image's height
// With two players each bar covers its player's half, from the hit line to the middle.
constexpr double kDuoBarScale = (kHitLineY - kDuoSpawnY) / kBarHeight;

// Where the song's figures stand. The top right corner (60 x 60) is kept clear for the pause
// button; with two players the clock, progress and name sit between the halves.
struct Layout {
    // The star shares the clock's y, and the difficulty shares the name's position, so moving one
    // row moves both.
    double name_y, clock_y, star_x, progress_y;
    double score_x, score_y, combo_y;
};
constexpr Layout kOnePlayer{.name_y = 18,
                            .clock_y = 48,
                            .star_x = 236,
                            .progress_y = 822,
                            .score_x = 90,
                            .score_y = 140,
                            .combo_y = 260};
// The name, clock and progress rows lie close around y 420, where both players' notes start.
constexpr Layout kTwoPlayers{.name_y = 394,
                             .clock_y = 420,
                             .star_x = 236,
                             .progress_y = 448,
                             .score_x = 100,
                             .score_y = 775,
                             .combo_y = 560};
constexpr double kScoreP2X = 250, kScoreP2Y = 90;
constexpr double kProgressX = 34, kNameX = 12;

// Turns player 2's light, which stands on the top edge, to face into the screen.
void upside_down(obj_luz& light) {
    light.image_angle = 180;
}

// Pulls a lane's x towards the middle of the screen, keeping 0.6 of its distance. On the 360 px
// canvas lane 1 goes from 45 to 99 and lane 4 from 315 to 261, so the notes spread out on their
// way to the hit line.
double spawn_x(int lane) {
    return kCanvasWidth / 2 + (lane_x(lane) - kCanvasWidth / 2) * kSpawnSpread;
}

Layer named_layer(const char* name, double depth) {
    Layer layer;
    layer.name = name;
    layer.depth = depth;
    return layer;
}

LayerBackground background(int sprite, double frame, double alpha) {
    LayerBackground b;
    b.sprite = sprite;
    b.frame = frame;
    b.alpha = alpha;
    b.stretch = true;
    return b;
}

// Two background layers over frames of spr_animacion, the second one faint.
std::vector<Layer> background_layers(Game& game) {
    Layer first = named_layer("capa_fondo", 1000), second = named_layer("capa_fondo2", 999);
    // If the sprite is not found, both layers are still created, only without a picture, so the
    // room keeps the same list of layers.
    if (auto sprite = game.sprites().find("spr_animacion")) {
        first.background = background(*sprite, 0, 1);
        // The alphas 1 and 0.1 are the same as the driver's starting values of alpha_fondo1 and
        // alpha_fondo2, so the cross-fade begins from what the room shows.
        second.background = background(*sprite, 1, 0.1);
    }
    // Objects are placed on these layers by name, so the names here must match those passed to
    // place.
    return {first, second, named_layer(kLaneLayer, 60), named_layer("LineaSincronizacion", 50),
            named_layer(kFireLayer, -20)};
}

// All four points share one y. With one player it is 700 - 768 = -68, above the screen, so notes
// come into view already falling; with two it is 420, between the hit lines.
void add_spawn_points(RoomDef& room, double y) {
    room.instances.push_back(place<obj_posicion1>(spawn_x(1), y));
    room.instances.push_back(place<obj_posicion2>(spawn_x(2), y));
    room.instances.push_back(place<obj_posicion3>(spawn_x(3), y));
    room.instances.push_back(place<obj_posicion4>(spawn_x(4), y));
}

// The lane bars and miss marks of a player's four lanes, on the player's hit line; a negative
// scale turns the bars towards the top.
void add_lanes(RoomDef& room, double hit_y, double bar_yscale) {
    // The scale is captured by value, so the setup function stays valid after add_lanes has
    // returned.
    const auto scaled = [bar_yscale](obj_barraparent& bar) { bar.image_yscale = bar_yscale; };
    room.instances.push_back(place<obj_barraverde>(lane_x(1), hit_y, kLaneLayer, scaled));
    room.instances.push_back(place<obj_barraroja>(lane_x(2), hit_y, kLaneLayer, scaled));
    room.instances.push_back(place<obj_barraazul>(lane_x(3), hit_y, kLaneLayer, scaled));
    room.instances.push_back(place<obj_barraamarilla>(lane_x(4), hit_y, kLaneLayer, scaled));
    for (int lane = 1; lane <= 4; ++lane)
        room.instances.push_back(place<obj_miss>(lane_x(lane), hit_y));
}

void add_player1(RoomDef& room, bool two_players) {
    room.instances.push_back(
        place<obj_linea_sincronizacion>(kCanvasWidth / 2, kHitLineY, "LineaSincronizacion"));
    // Player 1's buttons stand on the bottom edge of the canvas and player 2's on the top edge, y
    // 0.
    room.instances.push_back(place<obj_boton_verde>(lane_x(1), kCanvasHeight));
    room.instances.push_back(place<obj_boton_rojo>(lane_x(2), kCanvasHeight));
    room.instances.push_back(place<obj_boton_azul>(lane_x(3), kCanvasHeight));
    room.instances.push_back(place<obj_boton_amarillo>(lane_x(4), kCanvasHeight));
    // With two players the top belongs to player 2.
    room.instances.push_back(place<obj_barra_vidas>(kCanvasWidth / 2, two_players ? 815 : 80));
    room.instances.push_back(place<obj_multiplicador>(320, two_players ? 775 : 140));
    const Layout& at = two_players ? kTwoPlayers : kOnePlayer;
    room.instances.push_back(place<obj_puntaje>(at.score_x, at.score_y));
    // With two players the bar must span 700 - 420 = 280 px, so the 600 px image is scaled to
    // about 0.467. Alone, it keeps its full height.
    add_lanes(room, kHitLineY, two_players ? kDuoBarScale : 1);
    room.instances.push_back(place<obj_luz>(kCanvasWidth / 2, kCanvasHeight, kLaneLayer));
}

void add_player2(RoomDef& room) {
    room.instances.push_back(
        place<obj_linea_sincronizacionp2>(kCanvasWidth / 2, kHitLineP2Y, "LineaSincronizacion"));
    room.instances.push_back(place<obj_boton_verde2>(lane_x(1), 0));
    room.instances.push_back(place<obj_boton_rojo2>(lane_x(2), 0));
    room.instances.push_back(place<obj_boton_azul2>(lane_x(3), 0));
    room.instances.push_back(place<obj_boton_amarillo2>(lane_x(4), 0));
    room.instances.push_back(place<obj_barra_vidasp2>(kCanvasWidth / 2, 30));
    room.instances.push_back(place<obj_multiplicadorp2>(40, 70));
    room.instances.push_back(place<obj_puntajep2>(kScoreP2X, kScoreP2Y));
    // Player 2's half is also 280 px, from 140 to 420, so the same scale serves with its sign
    // turned.
    add_lanes(room, kHitLineP2Y, -kDuoBarScale);
    room.instances.push_back(place<obj_luz>(kCanvasWidth / 2, 0, kLaneLayer, upside_down));
}

// The song's clock, progress and star, its name and difficulty, and player 1's combo.
void add_song_display(RoomDef& room, bool two_players) {
    const Layout& at = two_players ? kTwoPlayers : kOnePlayer;
    room.instances.push_back(place<obj_tiemporestante>(kCanvasWidth / 2, at.clock_y));
    room.instances.push_back(place<obj_estrella_cancion>(at.star_x, at.clock_y));
    room.instances.push_back(place<obj_barra_tiempo>(kProgressX, at.progress_y));
    room.instances.push_back(place<obj_nombrecancion_UIgameplay>(kNameX, at.name_y));
    room.instances.push_back(place<obj_dificultad_UIgameplay>(kNameX, at.name_y));
    room.instances.push_back(place<obj_combo>(kCanvasWidth / 2, at.combo_y));
}

// Describes a whole room without opening it. The layers depend on the game's sprites, so
// spr_animacion must be loaded before this runs for the backgrounds to have a picture.
RoomDef play_room(Game& game, const char* name, bool two_players) {
    RoomDef room;
    room.name = name;
    room.layers = background_layers(game);
    room.instances.push_back(place<obj_creanotas>(0, 0));
    add_spawn_points(room, two_players ? kDuoSpawnY : kSpawnY);
    add_player1(room, two_players);
    if (two_players) add_player2(room);
    add_song_display(room, two_players);
    room.instances.push_back(place<obj_botonpausa>(kPauseButtonX, kPauseButtonY));
    room.instances.push_back(place<obj_guardar>(kSaveButtonX, kSaveButtonY));
    room.instances.push_back(place<obj_borrar>(kDeleteButtonX, kDeleteButtonY));
    // The editing toggle is placed in the one-player room only, while the save and delete buttons
    // are placed in both.
    if (!two_players)
        room.instances.push_back(
            place<core::obj_editando>(core::kEditTogglePlayX, core::kEditTogglePlayY));
    // Stored as a function, not called here.
    room.creation_code = scr_gameplay_iniciado;
    return room;
}

}  // namespace

// Lanes count from 1 and the result is the lane's centre: 45, 135, 225 and 315.
double lane_x(int lane) {
    return kLaneWidth / 2 + kLaneWidth * (lane - 1);
}

// A name that is already registered is left alone, so a second call neither duplicates nor
// rebuilds a room.
void register_play_rooms(Game& game) {
    if (!game.rooms().exists("room_cancion"))
        game.rooms().add(play_room(game, "room_cancion", false));
    if (!game.rooms().exists("room_dosjugadores"))
        game.rooms().add(play_room(game, "room_dosjugadores", true));
}

}  // namespace lf::songs
