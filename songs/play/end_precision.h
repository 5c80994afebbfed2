#pragma once
// The player's aim on the end screen: the text of "punteria" and a percentage that counts up
// to the end screen's percentage, a point a frame, then stays.
#include <string>

#include "engine/instance.h"

namespace lf::songs {

inline constexpr int kPrecisionCountDelay = 15;  // a quarter second before it starts

class obj_porcentaje : public Instance {
  public:
    LF_OBJECT(obj_porcentaje)
    void on_create() override;
    void on_alarm(int index) override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }
    // "Aim 42%": the label and the count so far.
    std::string text();

    double mostrado = 0;  // the percentage on show
    bool contando = false;
};

}  // namespace lf::songs
