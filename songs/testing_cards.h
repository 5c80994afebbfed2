#pragma once
// What the test bot asks of the song list: at the list's start the first songs that are not
// there yet are fetched and unlocked; later a card whose song is there or coming is unlocked,
// readied for play and handed back for the bot to press.
namespace lf {
class Game;
}

namespace lf::songs {

void register_test_bot_cards(Game& game);

}  // namespace lf::songs
