/*
 * Gives access to the one PlayGlobals object held by the game, resets it for a new song and reads
 * it by name for scripts. All three functions work on that same object, so a reset is seen at once
 * by whoever holds a reference to it. Access by name is read-only, since the getters take a const
 * object and return a Value.
 */
#include "songs/play/play_globals.h"

#include <functional>
#include <map>

#include "core/audio.h"
#include "engine/game.h"

namespace lf::songs {

PlayGlobals& play_globals(Game& game) {
    return game.state<PlayGlobals>();
}

void initGlobalVarsGameplay(Game& game) {
    PlayGlobals& g = play_globals(game);
    const double time = g.time;
    // Assigning a fresh object also restores the defaults that are not zero, such as both
    // multipliers at 1, and covers fields added later without a change here.
    g = PlayGlobals{};
    g.time = time;  // the driver sets its own clock
    // With no track set, the driver reports position 0 and no music playing until start_music sets
    // a new one.
    core::sound_state(game).tema.reset();
}

std::optional<Value> play_global_value(Game& game, const std::string& name) {
    using Getter = std::function<Value(const PlayGlobals&)>;
    // Built once, on the first call. The getters receive the object as an argument and capture
    // nothing, so the table holds no state of a particular game. A new counter can be read by name
    // only after it gets an entry here.
    static const std::map<std::string, Getter> getters = {
        {"time", [](const PlayGlobals& g) { return Value(g.time); }},
        {"deltaT", [](const PlayGlobals& g) { return Value(g.deltaT); }},
        {"puntaje", [](const PlayGlobals& g) { return Value(g.puntaje); }},
        {"multiplicador", [](const PlayGlobals& g) { return Value(g.multiplicador); }},
        {"acertadas", [](const PlayGlobals& g) { return Value(g.acertadas); }},
        {"miss", [](const PlayGlobals& g) { return Value(g.miss); }},
        {"combo", [](const PlayGlobals& g) { return Value(g.combo); }},
        {"combomax", [](const PlayGlobals& g) { return Value(g.combomax); }},
        {"puntajep2", [](const PlayGlobals& g) { return Value(g.puntajep2); }},
        {"multiplicadorp2", [](const PlayGlobals& g) { return Value(g.multiplicadorp2); }},
        {"acertadasp2", [](const PlayGlobals& g) { return Value(g.acertadasp2); }},
        {"missp2", [](const PlayGlobals& g) { return Value(g.missp2); }},
        {"combop2", [](const PlayGlobals& g) { return Value(g.combop2); }},
        {"combomaxp2", [](const PlayGlobals& g) { return Value(g.combomaxp2); }},
        {"notasabajo", [](const PlayGlobals& g) { return Value(g.notasabajo); }},
        {"notasarriba", [](const PlayGlobals& g) { return Value(g.notasarriba); }},
        {"fallado", [](const PlayGlobals& g) { return Value(g.fallado); }},
        {"modoritmeo", [](const PlayGlobals& g) { return Value(g.modoritmeo); }},
        {"diamantesrecolectados",
         [](const PlayGlobals& g) { return Value(g.diamantesrecolectados); }},
    };
    auto it = getters.find(name);
    if (it == getters.end()) return std::nullopt;
    return it->second(play_globals(game));
}

}  // namespace lf::songs
