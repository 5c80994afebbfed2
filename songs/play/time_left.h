#pragma once
// The time left of the song, the progress bar under it and the song's star: one star is given
// the first time less than a third of the music remains, where the star marker stands.
#include <string>

#include "engine/instance.h"

namespace lf::songs {

inline constexpr double kProgressFull = 7.3;

// "0M:SS" of the remaining seconds; the leading zero is always written, so ten minutes show 010:00.
std::string remaining_text(double seconds);
// The progress bar's scale at `time` into a song of `duracion` seconds.
double progress_scale(double time, double duracion);

class obj_barra_tiempo : public Instance {
  public:
    LF_OBJECT(obj_barra_tiempo)
    void on_create() override;
    void on_draw() override;
    double escalaMaxima = kProgressFull;
};

// Where the song's star flies from; it goes once the star is given.
class obj_estrella_cancion : public Instance {
  public:
    LF_OBJECT(obj_estrella_cancion)
    void on_create() override;
};

class obj_tiemporestante : public Instance {
  public:
    LF_OBJECT(obj_tiemporestante)
    void on_create() override;
    void on_alarm(int index) override;
    void on_draw_gui() override;
    void on_draw() override {}
    bool on_screen_layer() const override { return true; }
    // The music has started and lasts `seconds`.
    void start(double seconds);
    bool showing();

    double duracion = 0;
    bool started = false;
    bool fin = false;
    std::string stringToDraw = "--:--";
    bool gano_estrella = false;

  private:
    void check();
    void give_star();
};

}  // namespace lf::songs
