#pragma once
// The play settings: what every screen that starts a song tells the play rooms (which song,
// chart, music and difficulty, and the mode of play). One set for the whole run; nothing of
// it is stored.
//
// The record's fields live with their owners, one copy each:
// - here: soundfile_musica, archivo, cual, jugando_torneo, torneo_activo;
// - songs::globals(game) (song_globals.h): numero_cancion, texto_band, texto_remix_popup,
//   minutos_popup, segundos_popup, cancion_instalada;
// - core::globals(game).duel (the duel reset is core's): dificultad_string,
//   dificultad_numero, multiplayer, instaplay, fixture_score_yo,
//   fixture_canciones_terminadas, fixture_finalizado; core::globals(game).editando.
#include <optional>
#include <string>
#include <string_view>

#include "core/difficulty.h"
#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::songs {

inline constexpr int kBuiltInSongs = 7;  // songs 0 to 6 ship with the game

// The song's music: a built-in sound by name, a pack's music file by path, or nothing.
struct SongMusic {
    enum class Kind { none, sound, file };
    Kind kind = Kind::none;
    std::string name;  // the sound's name or the file's path

    static SongMusic sound(std::string name) { return {Kind::sound, std::move(name)}; }
    static SongMusic file(std::string path) { return {Kind::file, std::move(path)}; }
    bool empty() const { return kind == Kind::none; }
};

struct PlaySettings {
    SongMusic soundfile_musica;
    std::string archivo;  // the chart path
    std::string cual;     // "cancion" + N, then + the difficulty digit once play starts
    int jugando_torneo = 0;
    Value torneo_activo;  // null until a tournament is played
};

PlaySettings& play_settings(Game& game);

using core::getDifficultNumberByString;

// Entering the home room: the mode flags and the difficulty back to their start; the song,
// its labels and `cual` keep their last values.
void reset_play_settings_on_home(Game& game);

// The built-in sound of song N's music ("musica" + N), or nothing when the game has none.
SongMusic builtin_song_music(Game& game, int song);

// A play-settings field by name, for scripts; nothing when the name is not one of them.
std::optional<Value> play_settings_value(Game& game, const std::string& name);

}  // namespace lf::songs
