#pragma once
// A headless game on the real platform over a fresh save area of its own, removed when the
// phone goes: the common ground of the game tests.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::test {

struct PhoneOptions {
    std::vector<std::string> overrides;  // "key=value" settings
    bool offscreen = false;              // draw into an offscreen canvas
    std::vector<std::string> rooms;      // plain rooms to register; the first one opens
};

class Phone {
  public:
    explicit Phone(const std::string& name, PhoneOptions options = {});
    ~Phone();
    Phone(const Phone&) = delete;
    Phone& operator=(const Phone&) = delete;

    Game& game() { return *game_; }
    Platform& platform() { return game_->platform(); }
    const std::filesystem::path& save_dir() const { return save_; }

  private:
    std::filesystem::path save_;
    std::unique_ptr<Game> game_ = std::make_unique<Game>();
};

// Registers a room whose one layer shows the menu backdrop stretched over the screen.
void add_backdrop_room(Game& game, const std::string& name);

// A save-area path unique to this process and name.
std::filesystem::path fresh_save_dir(const std::string& name);

}  // namespace lf::test
