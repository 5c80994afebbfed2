#pragma once
// The play room's objects that exist once, held by handle so that nobody searches for them on
// every hit. Each registers itself when it is created; a handle to one that has gone (or went
// with its room) reads as null.
//
// The play folder stands in layers, each file including only files below it:
//   state      play_globals, play_request, play_state, play_session, and the driver's figures
//              and song clock (play_driver.h/.cpp); beside them the display objects the rules
//              set (play_display, time_left, lane_effects, lane_fire)
//   entities   long_note (tails), note, diamond
//   rules      hit_judging, no_miss_round, bonus_mode
//   controls   lane_button, pause_button, pause, countdown, pause_menu, revive_offer, game_over
//   end screen end_results, end_rows, position_label, end_screen, end_buttons, end_layout
//   top        pause_request, the driver's handlers (index in play_driver.h), autoplay,
//              play_rooms
// An object reaches one above it by a handle and a user event (the numbers below); one that
// sets the fields of another below it calls a function of that object.
#include "engine/ref.h"

namespace lf {
class Game;
class Instance;
}  // namespace lf

namespace lf::songs {

class obj_creanotas;
class obj_fin;

struct PlayState {
    Ref<obj_creanotas> driver;
    Ref<Instance> game_over;  // the game-over panel
    Ref<obj_fin> end_screen;
};

PlayState& play_state(Game& game);

// User events that play objects send up to objects they hold only a handle of.
// The game-over panel's: the revive offer was let go (the panel shows, its buttons soon after),
// or the player was revived (the panel closes).
inline constexpr int kPanelShowsEvent = 0, kPanelClosesEvent = 1;
// A tail tells its note and its lane button that it has gone; a note that leaves the screen
// unhit tells its lane button, which takes the miss.
inline constexpr int kTailGoneEvent = 2, kNoteMissedEvent = 3;
// A note that leaves play tells the diamond it carries whether it was hit.
inline constexpr int kNoteLeftHitEvent = 0, kNoteLeftUnhitEvent = 1;

}  // namespace lf::songs
