#pragma once
// One phone opened straight into a play room on the virtual clock, playing a chart written
// into its save area (or a shipped one) over a built-in song's music.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/game.h"
#include "songs/play/play_driver.h"
#include "tests/support/temp_dir/temp_dir.h"

namespace lf::test {

struct TestNote {
    int lane = 1;  // 1 green .. 4 yellow
    double time = 0;
    double hold = 0;  // frames; above 5 is a long note
};

// The ini text of a chart of these notes (sorted by time).
std::string chart_text(std::vector<TestNote> notes);

struct PlaySetup {
    std::string chart;  // a file name in the save area or the shipped folder
    int song = 0;       // whose music plays
    std::string difficulty = "normal";
    bool two_players = false;
    bool duel = false;  // a duel against a player
    std::vector<std::string> overrides;
    bool tweens = false;     // the tween runner the game's start-up makes
    bool offscreen = false;  // drawn into a canvas, for screenshots
};

// A setup playing `chart`, one player unless told.
PlaySetup with_chart(const std::string& chart, bool two_players = false);

class PlayRig {
  public:
    PlayRig(const std::string& name, const PlaySetup& setup,
            const std::vector<TestNote>& notes = {});
    Game& game() { return game_; }
    songs::obj_creanotas* driver();
    void frames(int n);
    // Steps until the end screen exists (or `limit` frames); false when it never came.
    bool play_to_end(int limit);
    int64_t opened_at() const { return opened_at_; }

  private:
    TempDir save_;  // before the game, which writes into it until it goes
    Game game_;
    int64_t opened_at_ = 0;
};

}  // namespace lf::test
