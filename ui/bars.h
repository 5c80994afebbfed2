#pragma once
// Which bar shows in which room, and the show and hide of either bar. Showing and hiding
// start the elements' alpha fade (0.09 a frame); the difficulty screen dims the top bar at once
// and leaves it reacting.
#include <optional>
#include <string>
#include <vector>

namespace lf {
class Game;
}

namespace lf::ui {

inline constexpr double kDimmedBarAlpha = 0.3;

enum class BarLook {
    unchanged,
    shown,
    hidden,
    dimmed,              // shown at once at kDimmedBarAlpha, no fade
    shown_unless_rival,  // shown while no duel rival is picked, else unchanged
};

struct BarRoomRule {
    const char* room;
    BarLook top, bottom;
};

// The per-room table; rooms not in it leave both bars as they are.
const std::vector<BarRoomRule>& bar_room_table();

// Applies the table to every bar element, for the current room.
void scr_oculta_muestra_ui(Game& game);
// "arriba" or "abajo" for one bar; no value for both.
void scr_ocultar_ui(Game& game, const std::optional<std::string>& which = std::nullopt);
void scr_mostrar_ui(Game& game, const std::optional<std::string>& which = std::nullopt);
// A shown bar element lies at this screen-layer point (a popup that closes on a press outside
// it leaves such a press to the bar).
bool bar_element_at(Game& game, double gx, double gy);
// The rooms in which the rating panel may be opened by key.
bool scr_check_rooms_interfaz(Game& game);

}  // namespace lf::ui
