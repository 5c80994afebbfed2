#pragma once
// The lesson's lane buttons: each is the touch area of one lane and draws nothing but the
// flash of a touch. A press hits the lesson's note under the touch, holding the lane uses up
// a hit long note's tail, and letting go halfway shows the hold hint.
#include "engine/instance.h"
#include "platform/input/input_state.h"

namespace lf::songs {

class obj_nota_tutorial;
class obj_dura_tuto;
class obj_barraparent;
class obj_fuego_gameplay;

inline constexpr double kTailShrink = 0.15;  // tail scale used up per held frame

class obj_parentbotones_tuto : public Instance {
  public:
    LF_OBJECT(obj_parentbotones_tuto)
    void on_create() override;
    void on_step() override;
    void on_room_end() override;
    void on_destroy() override;
    void on_draw() override;
    void visit_fields(FieldVisitor& v) override;

    void createVkKey();
    void screenPressedTuto();
    // The note nearest to the button in the lane's column around `at_y`; flashes the area.
    Ref<obj_nota_tutorial> detectNoteTuto(double at_y);
    void scr_boton_pressed_tuto();
    void scr_boton_released_tuto();

    int key = 0, key2 = 0;
    Ref<obj_barraparent> quebarra;
    int color = 0;
    double collisionWidth = 90, collisionHeight = 120;
    int _pressed = 0;
    int una_soltada = 1;
    Ref<obj_nota_tutorial> nota;
    Ref<obj_fuego_gameplay> fuego_dura;
    int vk = 0;
    double rectangleAlpha = 0, rectangleY = 0, rectangleHeight = 0;

  protected:
    void set_lane(int lane_key, int second_key, const char* bar, int colour);

  private:
    void hit(obj_nota_tutorial& note);
    obj_dura_tuto* free_tail();
    bool overlaps_a_note() const;
    const char* bar_name_ = "";
    int fire_frames_ = 0;  // a tap's fire left to burn
};

#define LF_TUTO_LANE(name, lane_key, second_key, bar, colour) \
    class name : public obj_parentbotones_tuto {              \
      public:                                                 \
        LF_OBJECT(name)                                       \
        void on_create() override {                           \
            set_lane(lane_key, second_key, bar, colour);      \
            obj_parentbotones_tuto::on_create();              \
        }                                                     \
    };

LF_TUTO_LANE(obj_tuto_verde, key::Up, '1', "obj_barraverde", 0x008000)
LF_TUTO_LANE(obj_tuto_rojo, key::Down, '2', "obj_barraroja", 0x0000FF)
LF_TUTO_LANE(obj_tuto_azul, key::Right, '3', "obj_barraazul", 0xFF0000)
LF_TUTO_LANE(obj_tuto_amarillo, key::Left, '4', "obj_barraamarilla", 0x00FFFF)
#undef LF_TUTO_LANE

}  // namespace lf::songs
