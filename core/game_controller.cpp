/*
 * Empties the shared online tables when the controller is created and releases the song-file
 * stream when a room ends.
 */
#include "core/game_controller.h"

#include "core/core_globals.h"
#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::core {

void obj_gameController::on_create() {
    persistent = true;
    CoreGlobals& g = globals(game());
    g.usuarios_conectados = Value::object();
    g.amigos = Value::object();
    g.dataUsuarios = Value::object();
    g.cantidad_usuarios_conectados = 0;
    g.cantidad_amigos = 0;
    stream_id.reset();
    stream = 0;
    reintentos = 0;
}

void obj_gameController::on_room_end() {
    // Runs only with both marks set. Clearing them after the destroy keeps the next room end from
    // destroying the same stream again.
    if (stream != 1 || !stream_id) return;
    game().platform().audio().destroy_stream(*stream_id);
    stream = 0;
    stream_id.reset();
}

}  // namespace lf::core
