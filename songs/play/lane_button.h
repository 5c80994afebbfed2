#pragma once
// Lane buttons: one invisible object per lane and player that owns the lane's touch region,
// finds the note under a press, hits it, holds a long note's tail while pressed, and lets go.
#include <vector>

#include "engine/instance.h"
#include "platform/input/input_state.h"

namespace lf::songs {

class obj_nota;
class obj_dura;
class obj_barraparent;
class obj_miss;
class obj_fuego_gameplay;

inline constexpr int kButtonReadyAlarm = 0;
inline constexpr int kButtonReadyFrames = 30;

class obj_parentboton : public Instance {
  public:
    LF_OBJECT(obj_parentboton)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;
    void on_room_end() override;
    void on_destroy() override;
    void on_draw() override;
    void visit_fields(FieldVisitor& visitor) override;

    int buttonType = 1;  // lane 1-4
    int key = 0;         // the touch region's key
    int key2 = 0;        // keyboard key, player 1 only (0: none)
    bool botonp2 = false;
    Ref<obj_nota> nota;
    int presionado = 0;
    bool acerto = false;
    int unavez = 0;
    int una_soltada = 0;
    Ref<obj_dura> dura;
    Ref<obj_barraparent> barra;
    Ref<obj_miss> missObj;
    Ref<obj_fuego_gameplay> fuego_dura;
    int pausa = 0;
    bool listo = false;  // the first half second ignores input
    double punto_sincronizacion_y = 0;
    double collisionWidth = 80, collisionHeight = 120;
    double rectangleAlpha = 0, rectangleY = 0;

    // The detection at a y; true when a note was found (and hit).
    bool detectNote(double at_y);
    void screenPressed();
    // The step while the lane is held: a held tail brightens the bar; without a tail in the
    // lane the fire goes out.
    void scr_boton_press();
    void scr_boton_released();

  protected:
    void set_lane(int lane, int region_key, int keyboard_key, bool player2);

  private:
    void register_touch_region();
    void take_lane_effects();
    void light_up_lane(const obj_nota& note);
    void hit();
    int virtual_key_ = 0;
};

#define LF_LANE_BUTTON(name, lane, region_key, keyboard_key, player2) \
    class name : public obj_parentboton {                             \
      public:                                                         \
        LF_OBJECT(name)                                               \
        void on_create() override {                                   \
            set_lane(lane, region_key, keyboard_key, player2);        \
            obj_parentboton::on_create();                             \
        }                                                             \
    };

LF_LANE_BUTTON(obj_boton_verde, 1, key::Up, '1', false)
LF_LANE_BUTTON(obj_boton_rojo, 2, key::Down, '2', false)
LF_LANE_BUTTON(obj_boton_azul, 3, key::Right, '3', false)
LF_LANE_BUTTON(obj_boton_amarillo, 4, key::Left, '4', false)
LF_LANE_BUTTON(obj_boton_verde2, 1, 'h', 0, true)
LF_LANE_BUTTON(obj_boton_rojo2, 2, 'j', 0, true)
LF_LANE_BUTTON(obj_boton_azul2, 3, 'k', 0, true)
LF_LANE_BUTTON(obj_boton_amarillo2, 4, 'l', 0, true)
#undef LF_LANE_BUTTON

// The lane button of a player's lane in the current room, or null.
Ref<obj_parentboton> lane_button(Game& game, int lane, bool player2);

}  // namespace lf::songs
