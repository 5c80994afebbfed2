#pragma once
// The online screen's vertical scroller and its panel switch: one finger drags the screen's
// view up and down within the limit the followed row builder gives; a switch slides the shown
// panel away and the next one in. Also the anchor that stays put while the view moves, and
// the hidden button of the requests panel.
#include <optional>
#include <string>

#include "ui/button.h"
#include "ui/follower.h"
#include "ui/scroll_view.h"

namespace lf::ui {
class obj_parent_crea_botones;
class obj_parent_menues;
}  // namespace lf::ui

namespace lf::social {

inline constexpr int kPanelSwitchAlarm = 1;
inline constexpr double kHiddenPanelX = -500;
inline constexpr double kScrollReach = 400;  // the limit is the builder's cuanto less this

class obj_mouseymultiplayer : public Instance {
  public:
    LF_OBJECT(obj_mouseymultiplayer)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;

    ui::DragState drag;
    Ref<ui::obj_parent_menues> actual, cual_muevo;
    Ref<ui::obj_parent_crea_botones> cualsigo;
    std::string posicion = "duelosactivos";
    int unavez = 0;
    int cualview = 1;

    // Back at the start, with view 1; the limit is looked for again.
    void to_start();

  private:
    void find_limit();
    void switch_panels();
    bool started_ = false;
};

// Sits at its place plus view 0's position, unless held aside (aguanta 1) until its alarm 0.
class obj_interfaz_multiplayer : public Instance {
  public:
    LF_OBJECT(obj_interfaz_multiplayer)
    void on_step() override;
    void on_alarm(int index) override;

    int aguanta = 0;
};

// An invisible button that keeps its offset to the nearest anchor; its click shows the
// requests panel.
class obj_boton_amigos_OLD : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_boton_amigos_OLD)
    void on_create() override;
    void on_step() override;
    void on_click() override;

  private:
    ui::NearestOffset<obj_interfaz_multiplayer> anchor_;
};

// Switches the screen to `panel`, whose rows `builder` makes; refused while a quick-duel
// opponent is being met. `caller` is the button that asked.
void scr_mover_menu(ui::obj_parent_botones& caller, Ref<ui::obj_parent_menues> panel,
                    Ref<ui::obj_parent_crea_botones> builder, const std::string& position,
                    std::optional<int> view = std::nullopt);

}  // namespace lf::social
