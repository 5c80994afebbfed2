/*
 * Hands out the Game's single PlayState, looked up by type.
 */
#include "songs/play/play_state.h"

#include "engine/game.h"

namespace lf::songs {

PlayState& play_state(Game& game) {
    return game.state<PlayState>();
}

}  // namespace lf::songs
