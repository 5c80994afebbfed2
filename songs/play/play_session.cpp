/*
 * Prepares a song when its play room opens and reports its start, loss or completion to analytics.
 * Opening resets the shared play counters, sends the start event and fades the menu music.
 */
#include "songs/play/play_session.h"

#include "core/analytics.h"
#include "core/audio.h"
#include "core/core_globals.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "songs/play/play_globals.h"
#include "songs/play/play_request.h"

namespace lf::songs {

namespace {

constexpr double kMenuFadeMs = 1500;

void quiet_menu_music(Game& game) {
    auto& menu = core::globals(game).id_musica_fondo;
    if (!menu) return;
    Audio& audio = game.platform().audio();
    // Only the gain goes down, over 1.5 s; the menu track is not stopped here.
    if (audio.is_playing(*menu)) audio.set_gain(*menu, 0, kMenuFadeMs);
}

}  // namespace

void scr_gameplay_iniciado(Game& game) {
    initGlobalVarsGameplay(game);
    sendLevelEvent(game, "start");
    quiet_menu_music(game);
}

void sendLevelEvent(Game& game, const std::string& kind) {
    const PlayRequest r = play_request(game);
    // The number of players is told from the room's name, so this must match the name used in
    // register_play_rooms.
    const bool two = game.world().room_name() == "room_dosjugadores";
    const std::string n = std::to_string(r.numero_cancion);
    // Song 7 on normal gives "cancion_7_normal". An instaplay game also counts as multiplayer.
    Value params = {{"level_name", "cancion_" + n + "_" + r.dificultad_string},
                    {"single_player", two ? 0 : 1},
                    {"two_players", two ? 1 : 0},
                    {"multiplayer", r.instaplay || r.multiplayer ? 1 : 0},
                    {"instaplay", r.instaplay ? 1 : 0},
                    {"difficult", r.dificultad_string},
                    {"num_song", r.numero_cancion}};
    // A kind other than these three sends nothing.
    if (kind == "start") {
        core::scr_analytics_event(game, "nivel_iniciado", params);
    } else if (kind == "pierde") {
        params["success"] = "0";
        core::scr_analytics_event(game, "game_over", params);
    } else if (kind == "nivel_terminado_comun") {
        params["success"] = "1";
        core::scr_analytics_event(game, "nivel_terminado_comun", params);
    }
}

}  // namespace lf::songs
