#include "compete/reference_scores.h"

#include "core/hooks.h"
#include "core/playerprefs.h"
#include "engine/game.h"

namespace lf::compete {

Value builtin_reference_scores() {
    // Our own figures for the seven built-in charts.
    return Value{
        {"0", {18000, 52000}},  {"1", {26000, 71000}},  {"2", {31000, 88000}},
        {"3", {35000, 97000}},  {"4", {42000, 118000}}, {"5", {47000, 131000}},
        {"6", {55000, 152000}},
    };
}

void botduelo_solo_init_pp(Game& game) {
    if (core::playerprefs_has(game, kReferenceScoresKey)) return;
    core::playerprefs_set(game, kReferenceScoresKey, builtin_reference_scores().dump());
}

void register_startup_hooks(Game& game) {
    core::hooks(game).botduelo_solo_init_pp = botduelo_solo_init_pp;
}

}  // namespace lf::compete
