#pragma once
// The online screen's way into a duel: the challenge button of a friend card, the card's duel
// set-up against its friend, and what the duel side does on this screen (registered by it at
// start-up: the screen's entry, the switch to the set-up panel, a pending score's post).
#include <cstdint>
#include <functional>

#include "ui/button.h"

namespace lf::ui {
class obj_parent_lista;
}

namespace lf::social {

inline constexpr int kCardDuelAlarm = 0;    // a friend card starts a duel set-up
inline constexpr int kCardPartsAlarm = 3;   // a friend card makes its challenge button and avatar
inline constexpr int kCardPartsDelay = 15;  // frames

struct OnlineHooks {
    // Switches the online screen to the duel set-up panel.
    std::function<void(Game&)> prepararDuelo;
    // Sends the first pending duel score as the reload button, whose click runs again once
    // it is answered; false when none is pending.
    std::function<bool(Instance& reload)> resend_pending_score;
};
OnlineHooks& online_hooks(Game& game);

// The friend card's challenge button: its click has the card start the set-up a frame later.
class obj_boton_nuevo_duelo : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_boton_nuevo_duelo)
    void on_create() override;
    void on_click() override;
};

// The friend card's challenge button and avatar, made a little after the card.
void make_friend_card_parts(ui::obj_parent_lista& card);
// Run by the friend card's alarm: the set-up panel, with the card's friend as the rival.
void start_duel_against(ui::obj_parent_lista& card, int64_t id);

}  // namespace lf::social
