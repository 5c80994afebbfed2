#pragma once
// Framed panels with a title and a border sprite, drawn in one camera view. A panel slid out of
// the band from 0 to 480 px (the online screen parks the panels it hides at x -500) is hidden.
#include <optional>
#include <string>

#include "engine/instance.h"

namespace lf::ui {

inline constexpr double kPanelBand = 480;
inline constexpr double kPanelBorderY = 57, kPanelTitleY = 33;
inline constexpr double kPanelTitleMinScale = 0.75;

// Its title and border always in frame 0.
class obj_parent_menues : public Instance {
  public:
    LF_OBJECT(obj_parent_menues)
    void on_create() override;
    void on_step() override;
    void on_draw() override;

    std::optional<int> titulo, borde;  // sprites
    double x_titulo = 0;
    int mostrando = 0;
    int mi_view = 0;
    std::string idioma;

    // The frame of title and border.
    virtual int art_frame() const { return 0; }

  protected:
    // A member's creation: the family's, then its own sprites by name (nullptr: none).
    void panel_create(const char* sprite, const char* title, const char* border);
};

// With `ingles` 1, frame 1 of title and border on a device whose language is not Spanish.
class obj_parent_menues_1 : public obj_parent_menues {
  public:
    LF_OBJECT(obj_parent_menues_1)
    int ingles = 0;

    int art_frame() const override { return ingles == 1 && idioma != "es" ? 1 : 0; }
};

class obj_menu_nuevo_amigo : public obj_parent_menues_1 {
  public:
    LF_OBJECT(obj_menu_nuevo_amigo)
    void on_create() override {
        panel_create("spr_panel_menu", "spr_titulo_agregar_amigo", "spr_borde_agregar_amigo");
    }
};

class obj_menu_nuevo_duelo : public obj_parent_menues_1 {
  public:
    LF_OBJECT(obj_menu_nuevo_duelo)
    void on_create() override {
        panel_create("spr_panel_menu", "spr_titulo_nuevo_duelo", "spr_borde_nuevo_duelo");
    }
};

class obj_menu_aceptar_amigo : public obj_parent_menues {
  public:
    LF_OBJECT(obj_menu_aceptar_amigo)
    void on_create() override { panel_create("spr_panel_menu", nullptr, nullptr); }
};

// The online screen's first panel: the rows stand on it, without a frame of its own.
class obj_menu_duelos_activos : public obj_parent_menues {
  public:
    LF_OBJECT(obj_menu_duelos_activos)
    void on_create() override { panel_create(nullptr, nullptr, nullptr); }
};

class obj_menu_ultimos_conectados : public obj_parent_menues_1 {
  public:
    LF_OBJECT(obj_menu_ultimos_conectados)
    void on_create() override {
        panel_create("spr_panel_menu", "spr_titulo_ultimos_conectados",
                     "spr_borde_ultimos_conectados");
    }
};

class obj_menujugadores : public obj_parent_menues_1 {
  public:
    LF_OBJECT(obj_menujugadores)
    void on_create() override { panel_create("spr_panel_menu", "spr_titulo_jugadores", nullptr); }
};

}  // namespace lf::ui
