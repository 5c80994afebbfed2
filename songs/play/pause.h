#pragma once
// Pausing play: the driver, notes, tails and lane buttons freeze, the music (or the lead-in
// timer) stops, and with the overlay the screen darkens behind the pause menu. The chart
// editor's pause goes without the overlay.
#include "engine/instance.h"

namespace lf::songs {

inline constexpr double kPauseOverlayDepth = 50;

void scr_pausar(Game& game, bool overlay = true);
void scr_reanudar(Game& game, bool overlay = true);
bool play_paused(Game& game);
// A new play of the same song, counted as after a game over or an ordinary one.
void restart_song(Game& game);

}  // namespace lf::songs
