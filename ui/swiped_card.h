#pragma once
// Swiped cards: the cards of a horizontal row that the finger drags sideways. The card takes no
// taps itself (its follower buttons do); a touch that starts in its band drags the row, never
// right of where the card was made, and every move places the card's followers. While a duel
// rival is picked the rows stay still. A card with a view shows only while it lies in it.
#include <functional>
#include <optional>

#include "platform/value.h"
#include "ui/button.h"
#include "ui/scroll_view.h"

namespace lf::ui {

inline constexpr int kCardVisibilityEvent = 11;

class obj_parent_lista;

// What the social side does with a card's alarms (its friend operations); true when it took it.
struct CardHooks {
    std::function<bool(obj_parent_lista& card, int alarm)> alarm;
};
CardHooks& card_hooks(Game& game);

class obj_parent_lista : public obj_parent_botones {
  public:
    LF_OBJECT(obj_parent_lista)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;

    // The card's user record; setting it up marks the card loaded.
    virtual void setVars(const Value& record);

    int evento_user = kCardVisibilityEvent;
    int nro_boton = 0;  // the card's place in its row, from 1
    RowDrag drag;       // the swipe; its cantidad and nro_boton follow the card's
    bool info_cargada = false;
    Value userData;

  protected:
    // A member's creation: the family's, then its band above and below its y.
    void card_create(double above, double below);
};

// The card of a pending friend request.
class obj_boton1_aceptar_amigos : public obj_parent_lista {
  public:
    LF_OBJECT(obj_boton1_aceptar_amigos)
    void on_create() override { card_create(5, 140); }
};

// The card of a recently connected player.
class obj_boton1_ultimos_conectados : public obj_parent_lista {
  public:
    LF_OBJECT(obj_boton1_ultimos_conectados)
    void on_create() override { card_create(5, 212); }
};

// The card of a friend.
class obj_cuadro_amigo : public obj_parent_lista {
  public:
    LF_OBJECT(obj_cuadro_amigo)
    void on_create() override { card_create(5, 117); }
};

// Whether a duel rival is picked: then the card rows do not move.
bool rival_picked(Game& game);

}  // namespace lf::ui
