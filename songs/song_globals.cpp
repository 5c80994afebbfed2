/*
 * Hands out one SongGlobals per Game by reference, so a write through globals() is seen by later
 * readers. Start-up reaches the reset and the titles through two hooks, and scripts read single
 * values by name through global_value.
 */
#include "songs/song_globals.h"

#include "core/audio.h"

#include "core/hooks.h"
#include "engine/game.h"
#include "songs/play_settings.h"

namespace lf::songs {

SongGlobals& globals(Game& game) {
    return game.state<SongGlobals>();
}

void reset_song_state(Game& game) {
    SongGlobals& g = globals(game);
    // The titles are moved out first because the assignment below would wipe them with the rest.
    std::vector<std::string> titles = std::move(g.txt);
    g = SongGlobals{};
    g.txt = std::move(titles);  // titles are start-up's own step
    play_settings(game) = PlaySettings{};
}

std::vector<std::string> builtin_song_titles() {
    // The titles the music and charts were made under (tools/songs/songs.json).
    return {"Sunrise Steps", "Neon Run",      "Dust Road",  "Circuit Breaker",
            "Harbor Lights", "Skyline Chase", "Paper Kites"};
}

void init_songs_names(Game& game) {
    globals(game).txt = builtin_song_titles();
}

// Names are tried here first and only then among the play settings. tema is kept in the sound
// state and reads as an empty string while unset.
std::optional<Value> global_value(Game& game, const std::string& name) {
    const SongGlobals& g = globals(game);
    if (name == "numero_cancion") return g.numero_cancion;
    if (name == "tema") {
        auto& tema = core::sound_state(game).tema;
        return tema ? Value(static_cast<int64_t>(*tema)) : Value("");
    }
    if (name == "cancion_instalada") return Value(g.cancion_instalada);
    if (name == "map_canciones") return g.map_canciones;
    if (name == "txt") return Value(g.txt);
    if (name == "texto_band") return Value(g.texto_band);
    if (name == "texto_remix_popup") return Value(g.texto_remix_popup);
    if (name == "minutos_popup") return Value(g.minutos_popup);
    if (name == "segundos_popup") return Value(g.segundos_popup);
    return play_settings_value(game, name);
}

void register_startup_hooks(Game& game) {
    core::Hooks& h = core::hooks(game);
    h.reset_song_state = reset_song_state;
    h.init_songs_names = init_songs_names;
}

}  // namespace lf::songs
