/*
 * Gathers the play settings and the duel globals into one PlayRequest, and writes duel results
 * back to the same globals. The request is a copy, so later changes to the settings do not reach
 * it.
 */
#include "songs/play/play_request.h"

#include "core/core_globals.h"
#include "engine/game.h"
#include "songs/chart_loader.h"
#include "songs/song_globals.h"

namespace lf::songs {

PlayRequest play_request(Game& game) {
    const PlaySettings& s = play_settings(game);
    const auto& duel = core::globals(game).duel;
    PlayRequest r;
    r.archivo = s.archivo;
    r.soundfile_musica = s.soundfile_musica;
    // A song number that does not come out as a whole number becomes 0.
    r.numero_cancion = whole_song_number(globals(game).numero_cancion).value_or(0);
    r.cual = s.cual;
    r.dificultad_string = duel.dificultad_string;
    // These flags are numbers in the globals; a value other than 1 counts as false.
    r.instaplay = duel.instaplay == 1;
    r.multiplayer = duel.multiplayer == 1;
    r.jugando_torneo = s.jugando_torneo == 1;
    return r;
}

void set_fixture_score_yo(Game& game, int score) {
    core::globals(game).duel.fixture_score_yo = score;
}

void add_fixture_cancion_terminada(Game& game) {
    ++core::globals(game).duel.fixture_canciones_terminadas;
}

void set_fixture_finalizado(Game& game) {
    core::globals(game).duel.fixture_finalizado = 1;
}

}  // namespace lf::songs
