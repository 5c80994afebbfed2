#include "compete/reference_scores.h"

#include "core/hooks.h"
#include "core/playerprefs.h"
#include "engine/game.h"

namespace lf::compete {

Value builtin_reference_scores() {
    // [score of the 100th place, best score] on hard, from the shipped charts' perfect runs
    // (tools/songs/reference_scores.json, which the assets tests keep in step).
    return Value{
        {"0", {10018, 20036}}, {"1", {8478, 16956}},  {"2", {8134, 16268}}, {"3", {10360, 20720}},
        {"4", {7826, 15652}},  {"5", {10982, 21964}}, {"6", {7346, 14692}},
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
