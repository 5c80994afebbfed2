#pragma once
// The reference scores of the built-in songs: per song, the score of the 100th place and the
// best score. The quick duel draws its computer opponent's score from a song's pair.
#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::compete {

inline constexpr const char* kReferenceScoresKey = "top_puntajes";

// {"0": [100th place, best], ... "6": [...]}
Value builtin_reference_scores();
// Stores the built-in table under "top_puntajes" when the store has no such key.
void botduelo_solo_init_pp(Game& game);
void register_startup_hooks(Game& game);

}  // namespace lf::compete
