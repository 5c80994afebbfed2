#pragma once
// The end of a duel: the result panel (won, tied or lost, both scores; a winner has the wager
// counted up and credited), the winner's name with its analytics event, and the home button.
#include <string>

#include "compete/challenge_send.h"
#include "engine/instance.h"
#include "platform/value.h"
#include "ui/button.h"

namespace lf::compete {

// The winner's name: the player's when the own score is higher, "" on equal scores, the
// rival's when theirs is higher; the matching analytics event goes out.
std::string scr_set_duelo_end(Game& game, const Value& challenge, const Value& rival, int own,
                              int theirs, int deleted = 0);

class obj_elganador : public Instance {
  public:
    LF_OBJECT(obj_elganador)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }

    Value cuantos = "";  // the wager, given by the creator
    int contando = 0;    // diamonds counted so far
    bool gano_local_user = false;
    Value empate;  // true on equal scores, null otherwise
    std::string usuario_ganador;
    bool credited = false;  // the wager went to the balance (once)
    // The count drawn: a count started above the wager (the quick duel's) shows the wager.
    int shown_count() const;

  private:
    void count_once();
    void credit();
    double pulse = 1;
};

// Home: leaves the fixture for the home room.
class obj_volver_inicio_fixture : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_volver_inicio_fixture)
    void on_create() override;
    void on_click() override;
};

// Rematch: the same rival, song and difficulty again.
class obj_revancha_duelo : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_revancha_duelo)
    void on_create() override;
    void on_click() override;

    Value cual_cancion;
    std::string dificultad_seleccionada;
    int diamantes_min = kDuelWager, diamantes_max = kDuelWager;
};

}  // namespace lf::compete
