/*
 * Hands a card's song over to the song room. The song number, title, hard difficulty and music go
 * into the shared song, duel and play settings before the chart is loaded, and the room change
 * comes last, when those settings are in place.
 */
#include "compete/tournament_entry.h"

#include <cmath>

#include "compete/tournament_card.h"
#include "compete/tournament_values.h"
#include "core/analytics.h"
#include "core/core_globals.h"
#include "core/remote_config.h"
#include "core/request.h"
#include "core/translate.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "songs/catalogue.h"
#include "songs/chart_loader.h"
#include "songs/dlc_index.h"
#include "songs/song_globals.h"
#include "songs/song_state.h"
#include "ui/messages.h"

namespace lf::compete {

namespace {

constexpr int kStartAlarm = 2;

}  // namespace

void start_tournament_song(obj_torneo& card) {
    Game& g = card.game();
    const int n = card.num_cancion;
    const std::string number = std::to_string(n);
    songs::PlaySettings& play = songs::play_settings(g);
    play.torneo_activo =
        Value{{"id", card.id_torneo}, {"num_cancion", n}, {"cual", "musica" + number + "hard"}};
    songs::globals(g).numero_cancion = n;
    songs::globals(g).texto_band = tournament_song_title(g, n);
    songs::globals(g).cancion_instalada = 1;
    core::DuelState& duel = core::globals(g).duel;
    duel.dificultad_string = "hard";
    duel.dificultad_numero = 3;
    play.soundfile_musica = card.soundfile_musica;
    songs::scr_cargar_archivo(g, Value(n));
    // For song 7 this key is cancion7hard2, while the id stored in torneo_activo above is
    // musica7hard.
    play.cual = "cancion" + number + "hard" + "2";
    play.jugando_torneo = 1;
    card.world().room_goto("room_cancion");
}

}  // namespace lf::compete
