#pragma once
// The buttons of the tournaments screen: a card's Play, View positions, Claim and Reload, and
// the screen's Back and history controls. A card's button keeps its card in `card` (the
// card's `cualsigo`).
#include "compete/tournament_card.h"
#include "engine/world.h"
#include "ui/button.h"

namespace lf::compete {

class TournamentButton : public ui::obj_parent_botones {
  public:
    LF_OBJECT(TournamentButton)
    Ref<obj_torneo> card;

  protected:
    // Its sprite and label, grown in with scale and opacity over `seconds`.
    void set_up(const char* sprite, const std::string& label, double scale, double seconds);
};

class obj_jugar_torneo : public TournamentButton {
  public:
    LF_OBJECT(obj_jugar_torneo)
    void on_create() override;
    void on_step() override;
    void on_click() override;

    int una_vez = 0;
    int ya_instalado = 0;
    bool esperando = false;  // pressed, and waiting for the song's pack
};

class obj_boton_rank_torneo : public TournamentButton {
  public:
    LF_OBJECT(obj_boton_rank_torneo)
    void on_create() override;
    void on_click() override;
    void on_alarm(int index) override;

    int unavez = 0;
};

class obj_recompensa_torneo : public TournamentButton {
  public:
    LF_OBJECT(obj_recompensa_torneo)
    void on_create() override;
    void on_click() override;

    long long cant_diamantes = 0;
    bool claimed = false;
};

class obj_recargar_torneos : public TournamentButton {
  public:
    LF_OBJECT(obj_recargar_torneos)
    void on_create() override;
    void on_click() override;
};

class obj_torneos_volver : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_torneos_volver)
    void on_create() override;
    void on_click() override;
};

// Only shows the dot of pending prizes.
class obj_historial_torneos : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_historial_torneos)
    void on_create() override;
    void on_click() override {}
};

// The Play press (once per button).
void enter_tournament(obj_jugar_torneo& button);
// While the press waits for its song: starts it once the song's music is on the device.
void wait_for_song(obj_jugar_torneo& button);
// The Claim press: the prize is credited, then recorded, and the button turns to View positions.
void claim_prize(obj_recompensa_torneo& button);
// The card's button of that kind at (x, y); a claim carries the card's prize.
Ref<Instance> make_card_button(obj_torneo& card, CardButton kind, double x, double y);

// Creates `T` for the card at its button spot.
template <class T>
Ref<T> make_card_button(obj_torneo& card, double x, double y) {
    return card.world().create<T>(x, y, card.depth - 1,
                                  [&card](T& b) { b.card = card.ref<obj_torneo>(); });
}

}  // namespace lf::compete
