/*
 * Builds a complete game for a test and moves it on frame by frame. The constructor needs the
 * server's address first, so it starts a fake server if no base was given, then opens the platform
 * with that address, attaches it and runs the game's set-up last.
 */
#include "online_game.h"

#include <cstdlib>
#include <stdexcept>

#include "app/game_setup.h"
#include "core/print.h"

namespace lf::test {

OnlineGame::OnlineGame(std::string base, std::vector<std::string> overrides, bool offscreen,
                       std::uint64_t seed)
    : base_(std::move(base)), game_(GameOptions{.seed = seed}) {
    if (base_.empty()) {
        FakeServerOptions options;
        options.api_password = kPassword;
        server_ = std::make_unique<FakeServer>(options);
        if (!server_->start(0)) throw std::runtime_error("the fake server did not start");
        base_ = server_->base_url();
    }
    PlatformSetup setup;
    setup.save_dir = save_dir_.path();
    setup.data_dir = LANEFALL_SOURCE_DATA_DIR;
    setup.offscreen = offscreen;
    setup.overrides = {"server_base=" + base_, std::string("api_password=") + kPassword};
    setup.overrides.insert(setup.overrides.end(), overrides.begin(), overrides.end());
    std::string error;
    auto p = Platform::open(game_.platform_host(), setup, error);
    if (!p) throw std::runtime_error(error);
    game_.attach_platform(std::move(p));
    // Hooked before the set-up, so that log lines written during it are kept too.
    core::set_debug_output(game_, [this](const std::string& l) { lines.push_back(l); });
    setup_game(game_);
}

OnlineGame::~OnlineGame() = default;

Ref<obj_api_caller> OnlineGame::caller() {
    if (!caller_) caller_ = game_.world().create<obj_api_caller>(0, 0);
    return caller_;
}

bool OnlineGame::step_until(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        game_.step();
    }
    // Tested once more, as the last step may have met the condition.
    return done();
}

}  // namespace lf::test
