#pragma once
// The top bar's user badge obj_usuario: the player's name over "Profile and settings". A press
// on the closed badge opens a drop-down of four entries (my details, my statistics, settings,
// share); a press on its top part, a press or release anywhere off it, or a finger that leaves
// it while held closes it again. Every room start closes it at once.
#include <optional>
#include <vector>

#include "ui/bar_button_base.h"
#include "ui/bar_label.h"

namespace lf::ui {

inline constexpr double kBadgeX = 92, kBadgeY = 38;
inline constexpr double kDropDownDepth = -600;  // in front of every bar element
inline constexpr double kDropDownSteps[] = {52, 102, 152, 202};
inline constexpr double kBadgeTopPart = 23;  // a press above y + this closes the open drop-down

// Entries of the drop-down: screen buttons with a label left of centre.
class obj_parent_desplegable : public obj_parent_botones {
  public:
    LF_OBJECT(obj_parent_desplegable)
    void on_create() override;
    void on_draw_gui() override;

    const char* label_key = "";
    const char* label_english = "";
};

class obj_datos_usuario : public obj_parent_desplegable {
  public:
    LF_OBJECT(obj_datos_usuario)
    void on_create() override;
    void on_click() override;
};

// Asks for the player's own statistics; only with a network and a server id of the player.
class obj_boton_estadistic : public obj_parent_desplegable {
  public:
    LF_OBJECT(obj_boton_estadistic)
    void on_create() override;
    void on_click() override;
};

class obj_boton_configuracion : public obj_parent_desplegable {
  public:
    LF_OBJECT(obj_boton_configuracion)
    void on_create() override;
    void on_click() override;
};

class obj_usuario : public obj_parent_boton_interfaz {
  public:
    LF_OBJECT(obj_usuario)
    void on_create() override;
    void on_end_step() override;
    void on_room_start() override;
    void on_draw_gui() override;
    void visit_fields(FieldVisitor& v) override;
    void left_pressed(bool playSound = true) override;
    void left_released() override;
    void left_leave() override;
    void on_click() override;  // user event 10: opens the drop-down

    // Open shows the badge's frame 1; its touch area is then the drop-down's.
    bool open() const { return desplegado; }
    void close_drop_down(bool at_once = false);

    bool desplegado = false;
    double fondo_escala = 0;  // the drop-down background's vertical scale
    std::vector<Ref<obj_parent_botones>> entradas;

  private:
    int closed_sprite_ = -1;
};

// The player's name on the badge, made smaller when it is long, and the caption under it.
BarLabel user_badge_name();
BarLabel user_badge_caption();

// The player's server id as a number; nothing while the player has none.
std::optional<long long> own_server_id(Game& game);

}  // namespace lf::ui
