/*
 * Keeps the choice of song and mode that the screens hand to the play rooms, and answers for it by
 * field name. The fields are split between PlaySettings and the core globals, so both the reset
 * and the lookup by name go through the two of them.
 */
#include "songs/play_settings.h"

#include "core/core_globals.h"
#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::songs {

PlaySettings& play_settings(Game& game) {
    return game.state<PlaySettings>();
}

void reset_play_settings_on_home(Game& game) {
    PlaySettings& s = play_settings(game);
    // An empty SongMusic has kind none, which is what empty() tests.
    s.soundfile_musica = {};
    s.archivo.clear();
    s.jugando_torneo = 0;
    core::CoreGlobals& g = core::globals(game);
    g.editando = false;
    g.duel.multiplayer = 0;
    g.duel.instaplay = 0;
    // Name and number describe the same difficulty and must change together: "normal" is 2.
    g.duel.dificultad_string = "normal";
    g.duel.dificultad_numero = 2;
    g.record = 0;
}

SongMusic builtin_song_music(Game& game, int song) {
    // Song 3 gives the sound "musica3" if music/musica3.ogg exists. Song 7 is past the built-in
    // range and gives nothing, which tells the caller to look for a pack.
    if (song < 0 || song >= kBuiltInSongs) return {};
    const std::string name = "musica" + std::to_string(song);
    if (!game.platform().files().file_exists("music/" + name + ".ogg")) return {};
    return SongMusic::sound(name);
}

namespace {

// Only the name is passed on, so a script cannot tell a built-in sound from a file by kind.
Value music_value(const SongMusic& music) {
    return music.empty() ? Value("") : Value(music.name);
}

std::optional<Value> duel_value(const core::DuelState& d, const std::string& name) {
    if (name == "multiplayer") return Value(d.multiplayer);
    if (name == "instaplay") return Value(d.instaplay);
    if (name == "fixture_score_yo") return Value(d.fixture_score_yo);
    if (name == "fixture_canciones_terminadas") return Value(d.fixture_canciones_terminadas);
    if (name == "fixture_finalizado") return Value(d.fixture_finalizado);
    return std::nullopt;
}

}  // namespace

// An unknown name gives no value at all, unlike torneo_activo, which can be a known field holding
// null. Fields kept in the song globals, such as numero_cancion, are not answered here.
std::optional<Value> play_settings_value(Game& game, const std::string& name) {
    const PlaySettings& s = play_settings(game);
    if (name == "soundfile_musica") return music_value(s.soundfile_musica);
    if (name == "archivo") return Value(s.archivo);
    if (name == "cual") return Value(s.cual);
    if (name == "jugando_torneo") return Value(s.jugando_torneo);
    if (name == "torneo_activo") return s.torneo_activo;
    const core::CoreGlobals& g = core::globals(game);
    if (name == "editando") return Value(g.editando);
    if (name == "dificultad_string") return Value(g.duel.dificultad_string);
    if (name == "dificultad_numero") return Value(g.duel.dificultad_numero);
    return duel_value(g.duel, name);
}

}  // namespace lf::songs
