/*
 * Installs the bot-duel hook that ends the song through the world's first obj_creanotas, doing
 * nothing when none exists.
 */
#include "songs/testing_play.h"

#include "core/testing_duel.h"
#include "engine/game.h"
#include "songs/play/play_driver.h"

namespace lf::songs {

void register_testing_play(Game& game) {
    core::bot_duel_hooks(game).end_song = [](Game& g) {
        if (auto driver = g.world().first<obj_creanotas>()) driver->end_as_played();
    };
}

}  // namespace lf::songs
