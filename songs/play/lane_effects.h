#pragma once
// The play screen's lane effects and song labels: a lane bar's flash and strip after a hit,
// the miss mark, the touch light, the vanish of a cancelled special note, and the song's name
// and difficulty.
#include <string>

#include "engine/instance.h"

namespace lf::songs {

// The parent of the four lane bars. `animar` 1 asks for a flash.
class obj_barraparent : public Instance {
  public:
    LF_OBJECT(obj_barraparent)
    void on_create() override;
    void on_step() override;
    void on_draw() override;

    int animar = 0;
    double alphaMax = 0.75;
    double xScaleBarra = 0, alphaBarra = 1;

  private:
    void step_bar();
    void step_strip();
    bool strip_requested_ = false;
};

// The four lane bars, green to yellow: the frames of the lane-bar image.
#define LF_LANE_BAR(name, frame)          \
    class name : public obj_barraparent { \
      public:                             \
        LF_OBJECT(name)                   \
        void on_create() override {       \
            obj_barraparent::on_create(); \
            image_index = frame;          \
        }                                 \
    };
LF_LANE_BAR(obj_barraverde, 0)
LF_LANE_BAR(obj_barraroja, 1)
LF_LANE_BAR(obj_barraazul, 2)
LF_LANE_BAR(obj_barraamarilla, 3)
#undef LF_LANE_BAR

// Turns back to upright while it fades after a miss.
class obj_miss : public Instance {
  public:
    LF_OBJECT(obj_miss)
    void on_create() override;
    void on_step() override;
    // Shows the mark again at full tilt.
    void animate();

    double angleOfAnimation = 30;
    double turn_per_frame = 2;
};

class obj_luz : public Instance {
  public:
    LF_OBJECT(obj_luz)
    void on_create() override;
    void on_step() override;
    bool sumar = false;
};

class obj_efectodesaparece : public Instance {
  public:
    LF_OBJECT(obj_efectodesaparece)
    void on_create() override;
    void on_animation_end() override { destroy(); }
};

class obj_nombrecancion_UIgameplay : public Instance {
  public:
    LF_OBJECT(obj_nombrecancion_UIgameplay)
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }
};

class obj_dificultad_UIgameplay : public Instance {
  public:
    LF_OBJECT(obj_dificultad_UIgameplay)
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }
};

// "| EASY" and its colour, by the difficulty's text.
std::string difficulty_label(const std::string& difficulty);
int difficulty_colour(const std::string& difficulty);

}  // namespace lf::songs
