#pragma once
// The loading overlay: a spinner with an optional text over a darkened screen, blocking every
// button. It is a counted hold: each opener adds one and later releases one, and it closes at
// the last release, going then to its pending room when it carries one. Releases without an
// overlay are normal and only logged.
#include <optional>
#include <string>

#include "engine/instance.h"
#include "ui/overlay.h"

namespace lf::ui {

inline constexpr double kLoaderDepth = -16000;  // in front of every box and overlay

class obj_cargando : public Instance, public OverlayHolder {
  public:
    LF_OBJECT(obj_cargando)
    void on_create() override;
    void on_destroy() override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }

    int cantidad_objetos_cargando = 1;
    std::optional<std::string> texto;
    int goroom = 0;
    std::string cualroom;
};

// Adds one hold; the first opens the overlay behind `caller` (or behind the spinner).
void scr_cargar(Game& game, const std::optional<std::string>& text, bool goRoom = false,
                const std::string& room = "", Instance* caller = nullptr);
// Releases one hold; with cancelRoom the pending room is dropped. The overlay and its
// darkening go when no hold is left.
void scr_descargar(Game& game, bool cancelRoom = false);

// The small spinner of a Play button waiting for its song; it ends with the room.
class obj_loading : public Instance {
  public:
    LF_OBJECT(obj_loading)
    void on_create() override;
    void on_alarm(int index) override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }
};

}  // namespace lf::ui
