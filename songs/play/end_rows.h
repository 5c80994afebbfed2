#pragma once
// The rows of the end screen that show a finished song's results (end_results.h), each a value
// right-aligned with its label to the left.
#include <string>

#include "engine/instance.h"
#include "songs/play/end_results.h"

namespace lf::songs {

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
