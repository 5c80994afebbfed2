#pragma once
// A tournament card of room_torneos: one running or finished tournament of the player, with
// its song, prizes, countdown and one action button (Play, View positions, Reload) or the
// Claim button. Alarm 1 is its tick, alarm 2 starts its song, user event 2 loads the song and
// starts the tick, user event 3 opens the standings.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "compete/tournament_countdown.h"
#include "engine/instance.h"
#include "songs/play_settings.h"

namespace lf::compete {

inline constexpr double kCardPitch = 280;

class obj_torneo;

enum class CardButton { play, view_positions, claim, reload };

// What a card asks of the screen's other parts (registered with the room).
struct CardActions {
    std::function<Ref<Instance>(obj_torneo&, CardButton, double x, double y)> make_button;
    std::function<void(obj_torneo&)> start_song, open_standings;
};
CardActions& card_actions(Game& game);

class obj_torneo : public Instance {
  public:
    LF_OBJECT(obj_torneo)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;
    void on_draw() override;

    std::string id_torneo, nombre;
    Value tipo;
    int num_cancion = 0;
    long long mi_score = 0;                                 // 0: the player has not scored
    std::optional<long long> mi_posicion;                   // none: no place
    std::optional<long long> premio_1, premio_2, premio_3;  // running cards only
    long long premio = 0;           // finished cards: the diamonds of the player's place
    std::optional<int> recompensa;  // finished cards: 1 while unclaimed
    int compre_entrada = 0;
    int torneo_finalizado = 0;
    Countdown countdown;  // fin_dias ... fin_segundos, calculando_puntajes
    std::optional<std::string> tiempo_restante;
    std::optional<double> fecha_notificacion;  // game-clock seconds of the end reminder
    long long num_participantes = 0;
    long long cant_usuarios = 0;
    long long precio_entrada = 0;
    std::vector<std::string> user_nombre, user_id, user_score;
    std::vector<std::string> user_win1, user_win2, user_win3, user_rank, user_total_torneos;
    int datos_cargados = 0;
    Ref<Instance> boton;  // Play, View positions or Reload
    CardButton boton_tipo = CardButton::play;
    Ref<Instance> boton_recompensa;
    int descargando = 0, porcentaje = 0;
    int instalado = 0;
    Value descriptor;
    songs::SongMusic soundfile_musica;
    std::string titulo;  // the song's display title

    bool calculando() const { return countdown.calculando; }
    // The card's action-button spot, in room coordinates.
    double button_x() const;
    double button_y() const;
    // Fills the song fields from the catalogue.
    void load_song();

  private:
    void first_tick();
    Ref<Instance> make(CardButton kind, double bx, double by);
    void count();
    void end_on_screen();
    void draw_open();
    void draw_finished();
    void text(const std::string& s, double dx, double dy, double scale, int halign = 0);
};

// The song's display title; "----------" for a number the titles do not reach.
std::string tournament_song_title(Game& game, int song);

}  // namespace lf::compete
