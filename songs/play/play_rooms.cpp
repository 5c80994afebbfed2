#include "songs/play/play_rooms.h"

#include "engine/game.h"
#include "songs/play/hit_line.h"
#include "songs/play/lane_button.h"
#include "songs/play/play_display.h"
#include "songs/play/play_driver.h"

namespace lf::songs {

namespace {

constexpr double kLaneWidth = 90;
constexpr double kSpawnSpread = 0.6;  // lanes converge towards the top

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
    if (auto sprite = game.sprites().find("spr_animacion")) {
        first.background = background(*sprite, 0, 1);
        second.background = background(*sprite, 1, 0.1);
    }
    return {first, second, named_layer("LineaSincronizacion", 50),
            named_layer("fuegos_no_borrar", -20)};
}

void add_spawn_points(RoomDef& room, double y) {
    room.instances.push_back(place<obj_posicion1>(spawn_x(1), y));
    room.instances.push_back(place<obj_posicion2>(spawn_x(2), y));
    room.instances.push_back(place<obj_posicion3>(spawn_x(3), y));
    room.instances.push_back(place<obj_posicion4>(spawn_x(4), y));
}

void add_player1(RoomDef& room, bool two_players) {
    room.instances.push_back(
        place<obj_linea_sincronizacion>(kCanvasWidth / 2, kHitLineY, "LineaSincronizacion"));
    room.instances.push_back(place<obj_boton_verde>(lane_x(1), kCanvasHeight));
    room.instances.push_back(place<obj_boton_rojo>(lane_x(2), kCanvasHeight));
    room.instances.push_back(place<obj_boton_azul>(lane_x(3), kCanvasHeight));
    room.instances.push_back(place<obj_boton_amarillo>(lane_x(4), kCanvasHeight));
    // With two players the top belongs to player 2.
    room.instances.push_back(place<obj_barra_vidas>(kCanvasWidth / 2, two_players ? 815 : 80));
    room.instances.push_back(place<obj_multiplicador>(320, two_players ? 775 : 140));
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
}

RoomDef play_room(Game& game, const char* name, bool two_players) {
    RoomDef room;
    room.name = name;
    room.layers = background_layers(game);
    room.instances.push_back(place<obj_creanotas>(0, 0));
    add_spawn_points(room, two_players ? kDuoSpawnY : kSpawnY);
    add_player1(room, two_players);
    if (two_players) add_player2(room);
    room.instances.push_back(
        place<obj_tiemporestante>(kCanvasWidth / 2, two_players ? kDuoSpawnY : 40));
    room.creation_code = scr_gameplay_iniciado;
    return room;
}

}  // namespace

double lane_x(int lane) {
    return kLaneWidth / 2 + kLaneWidth * (lane - 1);
}

void register_play_rooms(Game& game) {
    if (!game.rooms().exists("room_cancion"))
        game.rooms().add(play_room(game, "room_cancion", false));
    if (!game.rooms().exists("room_dosjugadores"))
        game.rooms().add(play_room(game, "room_dosjugadores", true));
}

}  // namespace lf::songs
