#pragma once
// The whole game, headless, whose server base is a FakeServer on 127.0.0.1 (or any given
// base), with its log lines kept and a caller object for web-API callbacks.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "platform/root/platform.h"
#include "tests/support/fake_server/fake_server.h"
#include "tests/support/temp_dir/temp_dir.h"

namespace lf::test {

inline constexpr const char* kPassword = "game-pw8";

// A persistent object for callbacks to run in.
class obj_api_caller : public Instance {
  public:
    LF_OBJECT(obj_api_caller)
    void on_create() override { persistent = true; }
};

class OnlineGame {
  public:
    // With no base, a FakeServer of its own is started and used; `overrides` are further
    // "key=value" settings; offscreen: frames are drawn into a canvas for screenshots; a
    // second game on the same server takes another seed (its account gets another name).
    explicit OnlineGame(std::string base = "", std::vector<std::string> overrides = {},
                        bool offscreen = false, std::uint64_t seed = 0);
    ~OnlineGame();

    Game& game() { return game_; }
    FakeServer& server() { return *server_; }
    std::string base() const { return base_; }
    const std::filesystem::path& save_dir() const { return save_dir_.path(); }
    Ref<obj_api_caller> caller();
    bool step_until(const std::function<bool()>& done, int limit = 240);
    std::vector<std::string> lines;

  private:
    // Gone in reverse: the game first, closing its connections and its save area, then its
    // folder, then the server.
    std::unique_ptr<FakeServer> server_;
    std::string base_;
    TempDir save_dir_{"api"};
    Game game_;
    Ref<obj_api_caller> caller_;
};

}  // namespace lf::test
