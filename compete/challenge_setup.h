#pragma once
// The online screen's duel side: entering the screen (offline it sends the player home; a
// rival picked beforehand opens the set-up at once), the switch to the set-up panel, and the
// set-up and song panels placed beside the main one.
#include "engine/room.h"

namespace lf::compete {

inline constexpr const char* kChallengeLayer = "layer_menu_desafios";

// Slides the screen to the set-up panel: the bottom bar goes, the row cards move out of the
// way and no button stays selected.
void prepararDuelo(Game& game);

// The online screen with the duel panels and the duel side's entry.
RoomDef with_challenge_panels(RoomDef room);

// The online screen's duel hooks and the song cards' checkbox (done once at start-up).
void register_challenge_setup(Game& game);

}  // namespace lf::compete
