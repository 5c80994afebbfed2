#pragma once
// A headless game over a fresh save area and the shipped data, with the rooms a song start
// passes through; its log lines and shown messages are kept for the tests.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/game.h"
#include "platform/root/platform.h"
#include "platform/value.h"

namespace lf::test {

class ChartGame {
  public:
    explicit ChartGame(const std::string& name);
    ~ChartGame();
    Game& game() { return game_; }
    const SaveArea& files() { return game_.platform().files(); }
    void save(const std::string& path, const std::string& text);
    // Installs pack song N: its descriptor in the song map and, when given, a chart in its folder.
    void add_pack(int song, const std::string& difficulty, const std::string& chart_text);
    bool logged(const std::string& start) const;
    std::string room() { return game_.world().room_name(); }

    std::vector<std::string> lines;
    std::vector<std::string> messages;

  private:
    std::filesystem::path dir_;
    Game game_;
};

// A chart of `yellow` yellow notes, one a second from 1 s.
std::string yellow_chart(int yellow);

}  // namespace lf::test
