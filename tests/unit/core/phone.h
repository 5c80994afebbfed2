#pragma once
// A game on a headless platform over a temp save area, with its log lines collected; a
// second Phone on the same folder is the next launch.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::test {

class Phone {
  public:
    explicit Phone(const std::filesystem::path& save_dir);
    Game& game() { return game_; }
    std::vector<std::string> lines;

  private:
    Game game_;
};

std::filesystem::path temp_save(const std::string& name);

}  // namespace lf::test
