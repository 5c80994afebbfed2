#pragma once
// What the play rooms read of the play settings (which chart, which music, which mode) and
// what they write back at the end of a song.
#include <string>

#include "songs/play_settings.h"

namespace lf {
class Game;
}

namespace lf::songs {

struct PlayRequest {
    std::string archivo;  // chart path
    SongMusic soundfile_musica;
    int numero_cancion = 0;
    std::string cual;  // "cancion" + N + difficulty digit
    std::string dificultad_string = "normal";
    bool instaplay = false, multiplayer = false, jugando_torneo = false;
};

PlayRequest play_request(Game& game);
// Results: the player's score of a duel song, and the duel bookkeeping of the driver.
void set_fixture_score_yo(Game& game, int score);
void add_fixture_cancion_terminada(Game& game);
void set_fixture_finalizado(Game& game);

}  // namespace lf::songs
