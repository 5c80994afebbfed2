#pragma once
// The panel over the play room once a song has been played to its end: it counts the song as
// completed, works out the results, posts the score (leaderboard or tournament) and lays out
// the result rows (end_rows.h). Duels leave for the duel screen at once.
#include <optional>
#include <string>

#include "engine/instance.h"

namespace lf::songs {

class obj_fin : public Instance {
  public:
    LF_OBJECT(obj_fin)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }

    bool pasorecord = false;
    bool enviando_puntaje = false;
    int unavez_pendiente = 0;
    std::string texto, texto2, texto3;
    double porcentaje = 0, porcentajep2 = 0;
    int puntaje_jugado = 0;       // player 1's score before it was raised to the least shown
    std::optional<int> puesto;    // the leaderboard position the post answered
    bool score_answered = false;  // the leaderboard post was answered, with or without one

    // The leaderboard post's answer: its "ranking_position", when it has one, is the position.
    void score_sent(const Value& reply);
    // A failed request while the score is being posted: the post is given up, and the player
    // is asked (in a box this room never shows) to try again or to go online.
    void post_failed(bool online);
    // The tournament post failed: the first time it is sent again, after that the rows are
    // laid out without it. One hold is released either way.
    void tournament_post_failed();

  private:
    bool two_players();
    void post_score();
    void send_tournament_score();
    void lay_out();
    void lay_out_one_player();
    void lay_out_two_players();
};

// The hit percentage of a player on the end screen; 0 when there is none.
double end_percentage(Game& game, bool player2);

}  // namespace lf::songs
