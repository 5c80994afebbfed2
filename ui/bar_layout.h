#pragma once
// Where the bars stand on a screen, for the rooms that show them, and the rooms whose screens
// are not built yet: each opens with the menu backdrop, the bars and the under-construction
// box, and a back button where the bars are hidden there.
#include <string>

#include "engine/room.h"

namespace lf::ui {

// The second row lies where the shop puts the counters back: 50 below the badge.
inline constexpr double kTopRowY = 38, kSecondRowY = 88, kBottomRowY = 790;
inline constexpr double kBottomBarY = 792;

// Appends both bars' elements and the bar controller to a room, in registration order.
void add_bars(RoomDef& room);
// A menu screen: the backdrop, the bars and, where the bars are hidden there, its title button.
RoomDef menu_room(const std::string& name);
// A screen of later work: a menu screen with obj_room_blockeada.
RoomDef coming_soon_room(const std::string& name);
// Registers the coming-soon rooms the bars lead to, where no screen is registered yet.
void register_coming_soon_rooms(Game& game);
// Hooks the per-room bar table into obj_back's room start.
void register_bars(Game& game);

}  // namespace lf::ui
