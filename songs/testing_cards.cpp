#include "songs/testing_cards.h"

#include <vector>

#include "core/testing_bot.h"
#include "engine/game.h"
#include "songs/pack_queue.h"
#include "songs/song_card_button.h"
#include "songs/song_card_preview.h"
#include "songs/song_state.h"
#include "songs/unlock.h"

namespace lf::songs {

namespace {

constexpr int kCardsFetched = 3;

// The preview learns of a download at once; the card only at the first progress report.
bool downloading(const obj_boton1& card) {
    if (card.descargando == 1) return true;
    auto* preview = dynamic_cast<const obj_vistaprevia*>(card.vistaprevia.get());
    return preview && preview->descargando == 1;
}

// Unlocks the card through its buy button, as a purchase would; `fetching`: its pack has
// been asked for already, so the unlock does not ask again.
void unlock_card(Game& game, obj_boton1& card, bool fetching) {
    auto* buy = dynamic_cast<unlock_button_base*>(card.boton_comprar.get());
    if (!buy) {
        store_song_unlocked(game, card.cual);
        card.desbloqueada = 1;
        return;
    }
    if (fetching) buy->descargando = 1;
    scr_unlock_song(*buy, card.cual);
}

void song_list_started(Game& game) {
    int fetched = 0;
    for (const auto& card : game.world().every<obj_boton1>()) {
        if (fetched == kCardsFetched) return;
        if (!card || card->instalado == 1 || downloading(*card)) continue;
        ++fetched;
        scr_descargar_cancion(game, card->cual);
        if (cancionEstaBloqueada(game, card->cual) == 0) unlock_card(game, *card, true);
    }
}

// One card, each equally likely, among those whose song is installed or coming; every locked
// one of them is unlocked first.
Ref<Instance> pick_card(Game& game) {
    std::vector<Ref<obj_boton1>> playable;
    for (const auto& card : game.world().every<obj_boton1>())
        if (card && (card->instalado == 1 || downloading(*card))) playable.push_back(card);
    for (const auto& card : playable)
        if (card && cancionEstaBloqueada(game, card->cual) == 0)
            unlock_card(game, *card, card->instalado != 1);
    if (playable.empty()) return {};
    const auto last = static_cast<int>(playable.size()) - 1;
    Ref<obj_boton1> chosen = playable[static_cast<size_t>(game.rng().irandom(0, last))];
    if (!chosen) return {};
    chosen->goToPlay();
    return chosen;
}

}  // namespace

void register_test_bot_cards(Game& game) {
    core::TestBotHooks& hooks = core::test_bot_hooks(game);
    hooks.pick_song_card = pick_card;
    hooks.song_list_started = song_list_started;
}

}  // namespace lf::songs
