#pragma once
// The play room's objects that exist once, held by handle so that nobody searches for them on
// every hit. Each registers itself when it is created; a handle to one that has gone (or went
// with its room) reads as null.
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
