#pragma once
// The title-bar buttons of the inner screens: each names its screen and leads back. Two of the
// online screen's slide its panels back instead of leaving the room.
#include "ui/title_bar_button.h"

namespace lf {
class World;
}

namespace lf::ui {

// Moves every instance that is not a bar element sideways, position and start alike: how the
// online screen switches between its panels.
void move_panels_sideways(World& world, double dx);

class obj_titulo_amigos : public obj_parent_boton_titulos {
  public:
    LF_OBJECT(obj_titulo_amigos)
    void on_create() override { title_create("amigos", "room_inicio"); }
};

class obj_titulo_buscar_amigos : public obj_parent_boton_titulos {
  public:
    LF_OBJECT(obj_titulo_buscar_amigos)
    void on_create() override { title_create("buscar_amigos", "room_online"); }
};

class obj_titulo_configuraciones : public obj_parent_boton_titulos {
  public:
    LF_OBJECT(obj_titulo_configuraciones)
    void on_create() override { title_create("configuracion", "room_inicio"); }
};

class obj_titulo_datos_usuario : public obj_parent_boton_titulos {
  public:
    LF_OBJECT(obj_titulo_datos_usuario)
    void on_create() override;
};

class obj_titulo_desafios : public obj_parent_boton_titulos {
  public:
    LF_OBJECT(obj_titulo_desafios)
    void on_create() override;
};

// Back to the screen it was entered from, as known when the button was made.
class obj_titulo_estadisticas : public obj_parent_boton_titulos {
  public:
    LF_OBJECT(obj_titulo_estadisticas)
    void on_create() override;
};

class obj_titulo_notific : public obj_parent_boton_titulos {
  public:
    LF_OBJECT(obj_titulo_notific)
    void on_create() override { title_create("notificaciones", "room_inicio"); }
};

class obj_titulo_ranking : public obj_parent_boton_titulos {
  public:
    LF_OBJECT(obj_titulo_ranking)
    void on_create() override;
};

// The duel set-up panel's title: back to the online screen's first panel, with the bottom bar
// and without the rival that was picked.
class obj_titulo_iniciar_desafio : public obj_parent_boton_titulos {
  public:
    LF_OBJECT(obj_titulo_iniciar_desafio)
    void on_create() override { title_create("iniciando_desafio", nullptr); }
    void on_click() override;
};

// The song panel's title: back to the duel set-up.
class obj_titulo_selec_canciones : public obj_parent_boton_titulos {
  public:
    LF_OBJECT(obj_titulo_selec_canciones)
    void on_create() override { title_create("seleccionar_cancion", nullptr); }
    void on_click() override;
};

}  // namespace lf::ui
