#pragma once
// A headless game over a temp save area with the error reporting registered, its log lines
// collected and a room of a given name open.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::test {

class ReportPhone {
  public:
    ReportPhone(const std::filesystem::path& save_dir, std::vector<std::string> overrides,
                const std::string& room = "room_inicio");
    Game& game() { return game_; }
    Platform& platform() { return game_.platform(); }
    std::vector<std::string> lines;

  private:
    Game game_;
};

std::filesystem::path report_dir(const std::string& name);

}  // namespace lf::test
