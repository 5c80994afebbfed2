#include "songs/song_globals.h"

#include "core/audio.h"

#include "core/hooks.h"
#include "engine/game.h"

namespace lf::songs {

SongGlobals& globals(Game& game) {
    return game.state<SongGlobals>();
}

void reset_song_state(Game& game) {
    SongGlobals& g = globals(game);
    std::vector<std::string> titles = std::move(g.txt);
    g = SongGlobals{};
    g.txt = std::move(titles);  // titles are start-up's own step
}

std::vector<std::string> builtin_song_titles() {
    return {"Green Lane Sunrise", "Red Wire",      "Blue Hour Drive", "Yellow Static",
            "Four on the Floor",  "Falling Notes", "Last Lane Home"};
}

void init_songs_names(Game& game) {
    globals(game).txt = builtin_song_titles();
}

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
    return std::nullopt;
}

void register_startup_hooks(Game& game) {
    core::Hooks& h = core::hooks(game);
    h.reset_song_state = reset_song_state;
    h.init_songs_names = init_songs_names;
}

}  // namespace lf::songs
