#pragma once
// One launch of the whole game, headless on a real platform over a given save area: two
// launches on one folder are a phone started twice.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::test {

struct LogLine {
    int64_t frame;
    std::string text;
};

class Launch {
  public:
    // Opens the platform; `before_start` runs before the first room opens.
    explicit Launch(const std::filesystem::path& save_dir, std::vector<std::string> overrides = {});
    void start();
    Game& game() { return game_; }
    Platform& platform() { return game_.platform(); }
    // The frame of the first line that starts with `text`; -1 when none.
    int64_t frame_of(const std::string& text) const;
    int count_of(const std::string& text) const;
    const std::vector<LogLine>& lines() const { return lines_; }
    // Steps until the title decision has been made (or `limit` frames).
    void run_to_title(int limit = 1200);

  private:
    Game game_;
    std::vector<LogLine> lines_;
};

std::filesystem::path fresh_dir(const std::string& name);

}  // namespace lf::test
