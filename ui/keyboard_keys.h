#pragma once
// The keys of the on-screen keyboard. Every key lives on the screen layer (drawn and hit there),
// so a scrolled camera never moves one away from the box. A key polls pointer 0 at the end of
// every step and mirrors its hardware key: a single-character key follows the key of that
// character, Enter follows Return and Shift follows Shift, both at their press. Presses are
// ignored while the loader or a message box is shown; the delete key is the exception.
//
// A key writes into the box it follows (`cualsigo`, a KeyboardText); its action is user event
// 10 and alarm 9 folds it away.
#include <string>

#include "engine/instance.h"
#include "ui/keyboard_text.h"

namespace lf::ui {

inline constexpr double kKeyDepth = -15000;
inline constexpr double kKeyScale = 0.75;
inline constexpr double kKeyPressedScale = 0.9 * kKeyScale;
inline constexpr double kKeyCharScale = 0.533;
inline constexpr int kKeyFoldAlarm = 9;

class obj_parent_teclado : public Instance {
  public:
    LF_OBJECT(obj_parent_teclado)
    void on_create() override;
    void on_end_step() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }

    // The pointer handlers; the delete key replaces the first three.
    virtual void press();
    virtual void held() {}
    virtual void pointer_up();
    void release();
    virtual void leave();
    // The key's action (user event 10); the parent's only reports that the key lacks one.
    virtual void action();

    // The text box written to, when it still exists.
    KeyboardText* box() const;
    // The loader or a message box is shown: presses do not count.
    bool presses_blocked() const;

    std::string l;
    std::string vkey;
    Ref<Instance> cualsigo;
    int mayusc = 0;
    int _pressed = 0;
    double escala_adaptable = kKeyScale;
    int click_gui = 1;
    int rapido = 0;
    int untween = 0;

  protected:
    void set_scale(double s) { image_xscale = image_yscale = s; }
    // The hardware key this key follows, or -1.
    virtual int hardware_key() const;
    virtual void mirror_hardware();

  private:
    void poll_pointer();
    void fold();
};

// A key that types its character, in upper case while shift is on.
class CharacterKey : public obj_parent_teclado {
  public:
    CharacterKey() { l = "q"; }
    void action() override;

  protected:
    // Whether typing a capital switches shift off on every key.
    virtual bool releases_shift() const = 0;
};

// Types a character; a capital releases shift.
class obj_key_comun : public CharacterKey {
  public:
    LF_OBJECT(obj_key_comun)
    void on_create() override;

  protected:
    bool releases_shift() const override { return true; }
};

// Types a character; shift stays on.
class obj_key_abajo : public CharacterKey {
  public:
    LF_OBJECT(obj_key_abajo)
    void on_create() override;

  protected:
    bool releases_shift() const override { return false; }
};

// Confirms the box (its user event 0).
class obj_key_enter : public obj_parent_teclado {
  public:
    LF_OBJECT(obj_key_enter)
    void on_create() override;
    void action() override;

  protected:
    void mirror_hardware() override;
};

// Toggles shift on every key.
class obj_key_shift : public obj_parent_teclado {
  public:
    LF_OBJECT(obj_key_shift)
    void on_create() override;
    void action() override;

  protected:
    void mirror_hardware() override;
};

// Deletes one character at its press, one more every 1/3 s while held, and one every step
// from 1 s on. Not blocked by the loader or a message box.
class obj_key_borrar : public obj_parent_teclado {
  public:
    LF_OBJECT(obj_key_borrar)
    void on_create() override;
    void on_alarm(int index) override;
    void press() override;
    void held() override;
    void pointer_up() override;
    void leave() override;

  protected:
    int hardware_key() const override { return -1; }

  private:
    void delete_one();
    void stop_timers();
};

// Shift on or off on every key at once.
void set_shift_all(World& world, int on);

// Makes the key object called `object` (one of the five) at a screen-layer position; null for
// any other name.
Ref<obj_parent_teclado> create_key(World& world, const std::string& object, double x, double y);
bool is_key_object(const std::string& object);

}  // namespace lf::ui
