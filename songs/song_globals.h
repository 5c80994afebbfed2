#pragma once
// The song-state globals: the song map, progress, the streamed music, the song being played
// and what the song popup shows. Start-up resets them and sets the built-in titles.
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_types.h"
#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::songs {

struct SongGlobals {
    Value map_canciones = Value::object();  // "musica" + N -> pack state, + "_descriptor"
    Value cancionesStructData = Value::object();
    Value numero_cancion = "";
    std::string minutos_popup = "-", segundos_popup = "-";
    std::string texto_remix_popup = "-", texto_band = "-";
    int cancion_instalada = 0;
    std::vector<std::string> txt;  // display titles by song number
};

SongGlobals& globals(Game& game);
// Start-up's reset: these globals and the play settings back to their first values.
void reset_song_state(Game& game);
void init_songs_names(Game& game);
// The built-in songs' display titles, songs 0 to 6.
std::vector<std::string> builtin_song_titles();
// A song global or play setting by name, for scripts; nothing when it is neither.
std::optional<Value> global_value(Game& game, const std::string& name);
// Registers reset_song_state and init_songs_names with start-up.
void register_startup_hooks(Game& game);

}  // namespace lf::songs
