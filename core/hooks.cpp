/*
 * Hands out the Hooks table kept in the game's own state.
 */
#include "core/hooks.h"

#include "engine/game.h"

namespace lf::core {

Hooks& hooks(Game& game) {
    return game.state<Hooks>();
}

}  // namespace lf::core
