#pragma once
// The scrollers of the menu screens: the main camera obj_move_view (view 0) with its bottom
// limit taken from the lowest instance, the song-list and friends scrollers of view 1, and the
// scrollbar bound to the main camera.
#include "engine/instance.h"
#include "ui/scroll_view.h"

namespace lf::ui {

inline constexpr double kRestoreSeconds = 1.5;  // the song list glides back to `mousey`
inline constexpr double kSliderTop = 180, kSliderBottom = 725;

class obj_move_view : public Instance {
  public:
    LF_OBJECT(obj_move_view)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_draw() override {}
    void visit_fields(FieldVisitor& v) override;

    DragState drag;
    bool canMoveCamera = true;
    int puedo_mover = 1;
    int unavez = 0;
    double ultimaPos = 0;

  private:
    bool compute_bottom_limit();
    double view_x_ = 0;
};

// The song list's (view 1) scroller; its bottom limit comes from the song-list builder.
class obj_mousey : public Instance {
  public:
    LF_OBJECT(obj_mousey)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_draw() override {}

    DragState drag;
    int basta = 0;

  protected:
    virtual void bottom_limit();
    bool limit_set_ = false;
};

class obj_mousey_amigos : public obj_mousey {
  public:
    LF_OBJECT(obj_mousey_amigos)

  protected:
    void bottom_limit() override;
};

class obj_slider : public Instance {
  public:
    LF_OBJECT(obj_slider)
    void on_create() override;
    void on_step() override;
    void on_pointer_pressed() override;
    void on_draw() override;
    void on_draw_gui() override;

    bool presionado = false;
    bool yaChekiePos = false;
    double posFinal = 0;
};

// A placeholder of the room editor; it removes itself at once.
class obj_interfaz_referencia : public Instance {
  public:
    LF_OBJECT(obj_interfaz_referencia)
    void on_create() override { destroy(); }
};

// Freezes (false) or releases the main camera; nothing without one.
void scr_puedo_mover_view(Game& game, bool flag);
void register_scrolling(Game& game);

}  // namespace lf::ui
