#pragma once
// The player's leaderboard position after a song, on the end screen: "..." until the score
// post is answered, then "POS #" and the position the server gave. A label only: it takes no
// taps.
#include <optional>
#include <string>

#include "engine/instance.h"

namespace lf::songs {

// "POS #3" for a position, "..." without one.
std::string position_text(const std::optional<int>& position);

class obj_puesto_fin_cancion : public Instance {
  public:
    LF_OBJECT(obj_puesto_fin_cancion)
    void on_create() override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }
    // The score post was answered, with or without a position.
    void show(const std::optional<int>& position);

    std::string puesto = "...";
    bool puntaje_enviado = false;
};

}  // namespace lf::songs
