#pragma once
// The duel screen before and after the song of a duel with a player: it builds the duel card
// from the current challenge, plays a break and opens the song (once a missing pack is in,
// or leaves when its download fails); after the song it reads the duel from the server, posts
// the own score once and waits for the rival's, then shows the result, a loss by time, or the
// missing-score message.
#include <string>

#include "engine/instance.h"
#include "platform/value.h"

namespace lf::compete {

inline constexpr double kFixtureWaitSeconds = 45;
inline constexpr double kLostByTimeSeconds = 43;

class obj_fixture_cancion;

class obj_crea_botones_fixture : public Instance {
  public:
    LF_OBJECT(obj_crea_botones_fixture)
    void on_create() override;
    void on_alarm(int index) override;

    double demora = 8;  // seconds between two readings
    int ya_envie = 0, listo = 0, perdi = 0;
    int terminadas = 0, cantidad = 0;
    Ref<obj_fixture_cancion> fixtureCancion;
    bool set_up_once = false;
    Value duel_id;              // the challenge this screen plays
    bool waiting_pack = false;  // the song waits for its pack, with the loader up
    bool decided = false;       // the result step or the loss by time has run

    // The reading of the duel from a user/private reply, and the own score's post answered.
    void read_duel(const Value& reply);
    void score_posted();
    // A request of the fixture failed: the player is told and leaves for the online screen.
    void request_failed();

  private:
    void set_up();
    bool sync_may_set_up() const;
    void next_step();
    void start_break();
    void to_song();
    void pack_failed();
    void wait_and_read();
    void result_step();
    void lost_by_time();
    bool waiting() const;
};

// The duel card: the song, its difficulty label, both players' names.
class obj_fixture_cancion : public Instance {
  public:
    LF_OBJECT(obj_fixture_cancion)
    void on_create() override;
    void on_alarm(int index) override;
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }

    int cual_cancion = 0;
    std::string dificultad, spr;
    int color_dif = 0;
    Value descriptor;
    std::string ruta_archivo, texto_enganchado;
};

// The waiting counter: 45 seconds for the rival's score.
class obj_esperando : public Instance {
  public:
    LF_OBJECT(obj_esperando)
    void on_create() override;
    void on_alarm(int index) override;
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }

    int contando = static_cast<int>(kFixtureWaitSeconds);

  private:
    void open_quick_result();
};

// "Lost by time", drawn above its position.
class obj_perdiste_x_tiempo : public Instance {
  public:
    LF_OBJECT(obj_perdiste_x_tiempo)
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }
};

// The screen's title: "challenge ready" before the song.
class obj_fixture_titulo : public Instance {
  public:
    LF_OBJECT(obj_fixture_titulo)
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }
};

// Callbacks of the fixture's requests; they run as the controller.
void scr_callback_user_get_private_data_fixture(Instance& self, const Value& reply);
void scr_callback_scores_ok(Instance& self, const Value& reply);
void scr_callback_error_fin(Instance& self, int code, const std::string& title,
                            const std::string& detail);
// The duel's own score post failed: the score is kept pending, then scr_callback_error_fin.
void score_not_taken(Instance& self, int code, const std::string& title, const std::string& detail);

void register_fixture_room(Game& game);

}  // namespace lf::compete
