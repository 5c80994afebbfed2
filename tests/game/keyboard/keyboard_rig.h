#pragma once
// A phone showing a room with two text fields (an editable name and an inert e-mail) and a
// save button stand-in; taps and keys go through the input path frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game.h"
#include "tests/support/phone/phone.h"
#include "ui/keyboard.h"
#include "ui/keyboard_keys.h"
#include "ui/text_field.h"

namespace lf::test {

// Stands for the user-data screen's save button: only the field the text fields set.
class obj_boton_guardar_cambios : public Instance {
  public:
    LF_OBJECT(obj_boton_guardar_cambios)
    void visit_fields(FieldVisitor& v) override {
        Instance::visit_fields(v);
        v.visit("cambios_sin_guardar", cambios_sin_guardar);
    }
    void on_draw() override {}
    double cambios_sin_guardar = 0;
};

class KeyboardRig : public ::testing::Test {
  protected:
    KeyboardRig();

    // Taps the name field and waits until every key stands at its resting scale.
    Ref<ui::obj_texto> open_keyboard();
    Ref<ui::obj_parent_teclado> key(const std::string& label);
    void tap(double x, double y);
    void tap(const Instance& inst) { tap(inst.x, inst.y); }
    void tap_key(const std::string& label);
    void type(const std::string& labels);  // one key per character
    void hold(double x, double y, int frames);
    void press_hardware(int code);
    void frames(int n) { game.run_frames(n); }
    int log_lines_with(const std::string& text) const;

    Phone phone;
    Game& game;
    std::vector<std::string> log;
    Ref<ui::obj_texto_clickeable> name_field, mail_field;
    Ref<obj_boton_guardar_cambios> save;
};

}  // namespace lf::test
