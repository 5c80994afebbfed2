#pragma once
// The duel set-up panels of the online screen: the set-up panel with the chosen song, the
// difficulty and the "desafiar" button that sends the challenge; the song panel whose song
// cards carry a checkbox; the buttons that slide between the two; and the main panel's
// builder, which gives the screen's scroller its reach.
#include <string>

#include "platform/value.h"
#include "ui/follower.h"
#include "ui/list_builder.h"
#include "ui/panels.h"
#include "ui/radio_option.h"

namespace lf::songs {
class song_card_base;
}

namespace lf::compete {

inline constexpr double kPanelStep = 400;  // the panels stand side by side, this far apart
inline constexpr int kPreselectDelay = 10;

// Keeps `cuanto` at what the scroller needs to reach the lowest song card.
class obj_crea_botones_duelos_activos : public ui::obj_parent_crea_botones {
  public:
    LF_OBJECT(obj_crea_botones_duelos_activos)
    void on_step() override;
    void on_draw() override {}
};

class obj_menu_seleccionar_canciones : public ui::obj_parent_menues {
  public:
    LF_OBJECT(obj_menu_seleccionar_canciones)
    void on_create() override { panel_create(nullptr, nullptr, nullptr); }
};

// Keeps its offset to the nearest song panel.
class obj_interfaz_multiplayer_canciones : public Instance {
  public:
    LF_OBJECT(obj_interfaz_multiplayer_canciones)
    void on_step() override;

  private:
    ui::NearestOffset<obj_menu_seleccionar_canciones> panel_;
};

// The set-up panel's texts: the chosen song and the two headings.
class obj_textos_desafio : public Instance {
  public:
    LF_OBJECT(obj_textos_desafio)
    void on_draw() override;

    std::string cancion_seleccionada = ". . .";
};

// "desafiar": sends the challenge of the chosen song at the chosen difficulty.
class obj_boton_ok_seleccion_canciones : public ui::obj_parent_botones, public ui::DifficultyTaker {
  public:
    LF_OBJECT(obj_boton_ok_seleccion_canciones)
    void on_create() override;
    void left_pressed(bool playSound = true) override;
    void on_click() override;

    Value cual_cancion;  // null until a song is chosen
    int diamantes_min = 15, diamantes_max = 15;
};

// "Editar": on to the song panel.
class obj_seleccionar_canciones_duelo : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_seleccionar_canciones_duelo)
    void on_create() override;
    void on_click() override;
};

// "continuar": back from the song panel to the set-up.
class obj_boton_elegir_desafio : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_boton_elegir_desafio)
    void on_create() override;
    void on_click() override;
};

// A song card's checkbox on the online screen, in place of its play button.
class obj_checkbox : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_checkbox)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_draw() override;
    void on_click() override;

    std::string texto;

  private:
    void choose(bool clear_others);
    void preselect();
};

// A button's centred caption, `dy` below its middle.
void set_caption(ui::obj_parent_botones& b, const std::string& text, int colour, double scale,
                 double dy = 0);

// Makes the checkbox of a song card, following it.
Ref<ui::obj_parent_botones> make_song_checkbox(songs::song_card_base& card);

}  // namespace lf::compete
