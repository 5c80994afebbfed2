#pragma once
// The results of a finished song: the figures worked out from the play counters and the rows
// of the end screen that show them, each a value right-aligned with its label to the left.
#include <string>

#include "engine/instance.h"

namespace lf::songs {

// Hits over ended notes, in percent; 0 when no note ended.
double hit_percentage(int hits, int ended);
// A whole percentage without decimals, any other with two: "75", "78.33".
std::string percent_text(double percent);
// The headline key of two players, decided on their scores as played.
const char* winner_key(int score_p1, int score_p2);

class obj_parentpalabras : public Instance {
  public:
    LF_OBJECT(obj_parentpalabras)
    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }

    std::string cual;   // the value
    std::string texto;  // the label
    bool con_texto = true;
    double escala = 0.6;
    double label_gap = 200;  // from the value's right edge back to the label's start

  protected:
    void fill(const std::string& value, const char* key);
};

#define LF_END_ROW(name)                     \
    class name : public obj_parentpalabras { \
      public:                                \
        LF_OBJECT(name)                      \
        void on_create() override;           \
    };
LF_END_ROW(obj_scorefin)
LF_END_ROW(obj_combomax)
LF_END_ROW(obj_scorepresicion)
LF_END_ROW(obj_erradas)
LF_END_ROW(obj_diamantes_final)
LF_END_ROW(obj_scorefinp2)
LF_END_ROW(obj_combomaxp2)
LF_END_ROW(obj_scorepresicionp2)
LF_END_ROW(obj_erradasp2)
#undef LF_END_ROW

}  // namespace lf::songs
