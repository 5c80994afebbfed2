#pragma once
// The menu music goes on through the lesson; it pauses while the lesson waits for a touch.
namespace lf {
class Game;
}

namespace lf::songs {

// Pausing and resuming touch only a playing (or paused) menu music.
void pause_menu_music(Game& game);
void resume_menu_music(Game& game);
bool menu_music_paused(Game& game);

}  // namespace lf::songs
