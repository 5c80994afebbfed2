#pragma once
// The text-entry box: a modal box on the screen layer that shows a title and the text typed so
// far, makes the keys from the layout file 10 frames after it opens, checks the length on
// confirm (user event 0) and hands the text to its receiver (`cualsoy`): text_teclado, then
// the receiver's user event 9. Alarm 1 closes it; a close without a confirm is a cancel and
// hands nothing over. A tap released on no key and off the box, more than 70 px above the top
// key row, cancels.
//
// The opener sets titulo, texto, minimo, maximo and cualsoy right after making the box.
#include <string>

#include "engine/instance.h"
#include "ui/keyboard_text.h"
#include "ui/overlay.h"

namespace lf::ui {

inline constexpr double kTextBoxDepth = -14990;  // behind the keys, in front of the screens
inline constexpr int kTextBoxCloseAlarm = 1;
inline constexpr double kCancelMarginPx = 70;

class obj_texto : public Instance, public OverlayHolder, public KeyboardText {
  public:
    LF_OBJECT(obj_texto)
    void on_create() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;
    void on_end_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }

    std::string titulo;
    Ref<Instance> cualsoy;
    int unavez = 0;

  private:
    void build_keys();
    void confirm();
    void hand_over();
    void close();
    void finish();
    bool tapped_above_keys() const;
};

// Opens a box for the caller when none is open: centred at (180, 357), receiver the caller,
// its title and text, 4 to 15 characters. Null when a box was open already.
Ref<obj_texto> scrCrearTeclado(Instance& self, const std::string& titulo, const std::string& texto);

}  // namespace lf::ui
