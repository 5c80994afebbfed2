#pragma once
// Sending a challenge and waiting for its answer: the request with the game's fixed wager, the
// popup that counts a minute while syncing every 10 seconds (a sync that finds the challenge
// accepted, or the acceptance's push, opens the duel screen), and the answers' callbacks.
#include <string>

#include "engine/instance.h"
#include "platform/value.h"
#include "ui/button.h"

namespace lf::compete {

inline constexpr int kPopupSeconds = 60;
inline constexpr int kDuelWager = 15;  // what every challenge the game sends is worth

// Opens the duel screen for the challenge now held as the current one (after accepting it,
// or when the rival's acceptance arrives).
void enter_fixture(Game& game);

// Challenges `rival` to `song` at `difficulty` ("easy", "normal" or "hard"); false, with the
// message "selecciona_cancion", when no song is chosen.
bool send_challenge(Instance& self, const Value& rival, const Value& song,
                    const std::string& difficulty);

class obj_cuadro_desafio_timer : public Instance {
  public:
    LF_OBJECT(obj_cuadro_desafio_timer)
    void on_create() override;
    void on_alarm(int index) override;
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }

    int contador = kPopupSeconds;
    bool closed = false;
    int syncs_sent = 0;
    void close_soon();

  private:
    void tick();
    void close();
};

class obj_cancelar_duelo : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_cancelar_duelo)
    void on_create() override;
    void on_click() override;
};

void scr_callback_challenge_send(Instance& self, const Value& reply);
void scr_callback_challenge_accept(Instance& self, const Value& reply);
void scr_callback_challenge_delete(Instance& self, const Value& reply);

}  // namespace lf::compete
