#pragma once
// What the unlock buttons and the reward button ask of a song card: its song, whether it is
// unlocked, its buttons, and a play button of the card's own kind. The song list's card
// derives from it.
#include <functional>

#include "ui/button.h"

namespace lf::songs {

class song_card_base : public ui::obj_parent_botones {
  public:
    void visit_fields(FieldVisitor& v) override;
    // Makes the card's play button (the duel picker's checkbox in its room) following the
    // card, and returns it.
    virtual Ref<ui::obj_parent_botones> make_play_button() = 0;

    int cual = 0;  // the song number
    int desbloqueada = 0;
    int todos_niveles_complet = 0;  // 1: every difficulty done; 2: its reward claimed
    int descargando = 0;
    Ref<ui::obj_parent_botones> botonplay, boton_comprar, boton_video;
};

// The duel picker's control of a card on the online screen, made by the duel side.
struct SongCardHooks {
    std::function<Ref<ui::obj_parent_botones>(song_card_base& card)> picker_button;
};
SongCardHooks& song_card_hooks(Game& game);

}  // namespace lf::songs
