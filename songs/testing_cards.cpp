#include "songs/testing_cards.h"

#include <vector>

#include "core/testing_bot.h"
#include "engine/game.h"
#include "songs/song_card_button.h"

namespace lf::songs {

namespace {

// One unlocked card, each equally likely, among those whose song is installed or coming.
Ref<Instance> pick_card(Game& game) {
    std::vector<Ref<obj_boton1>> playable;
    for (const auto& card : game.world().every<obj_boton1>())
        if (card && card->desbloqueada == 1 && (card->instalado == 1 || card->descargando == 1))
            playable.push_back(card);
    if (playable.empty()) return {};
    const auto last = static_cast<int>(playable.size()) - 1;
    Ref<obj_boton1> chosen = playable[static_cast<size_t>(game.rng().irandom(0, last))];
    chosen->goToPlay();
    return chosen;
}

}  // namespace

void register_test_bot_cards(Game& game) {
    core::test_bot_hooks(game).pick_song_card = pick_card;
}

}  // namespace lf::songs
