#pragma once
// A whole game on one save area, run from the title screen the way a player starts it: the
// title's Play tap, then the room it leads to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "tests/support/fake_server/fake_server.h"
#include "ui/effects.h"
#include "ui/start_button.h"

namespace lf::test {

class HomeLaunch {
  public:
    HomeLaunch(const std::filesystem::path& save, std::vector<std::string> overrides,
               bool offscreen = false) {
        PlatformSetup setup;
        setup.save_dir = save;
        setup.data_dir = LANEFALL_SOURCE_DATA_DIR;
        setup.offscreen = offscreen;
        setup.overrides = std::move(overrides);
        std::string error;
        auto p = Platform::open(game.platform_host(), setup, error);
        if (!p) throw std::runtime_error(error);
        game.attach_platform(std::move(p));
        setup_game(game);
    }
    // Waits for the title's start button and taps it; false when it never arrived. A player
    // with a server account is synced and taken on without the button: true too.
    bool tap_play(int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            if (game.world().room_name() != "room_intro") return true;
            auto b = game.world().first<ui::obj_button_start_game>();
            if (b && !b->animando && !game.world().exists<ui::obj_destello>()) {
                const double x = b->x, y = b->y;
                game.input().pointer_down(0, x, y);
                game.step();
                game.input().pointer_up(0, x, y);
                game.step();
                return true;
            }
            game.step();
        }
        return false;
    }
    bool run_until_room(const std::string& room, int limit = 600) {
        for (int i = 0; i < limit && game.world().room_name() != room; ++i)
            game.step();
        return game.world().room_name() == room;
    }
    void back_key() {
        game.input().key_down(key::Backspace);
        game.step();
        game.input().key_up(key::Backspace);
        game.step();
    }

    Game game;
};

// A save area of its own per test, gone afterwards, and a game server that serves one pack.
struct HomeTest : ::testing::Test {
    static constexpr const char* kPassword = "test-pwd";
    HomeTest() {
        FakeServerOptions options;
        options.api_password = kPassword;
        server = std::make_unique<FakeServer>(options);
        if (!server->start(0)) throw std::runtime_error("the fake server did not start");
        server->add_pack("musica7_dlc", 2, "zip", Value{{"label", "Seven"}});
    }
    std::vector<std::string> online(const std::string& base = "") {
        return {"server_base=" + (base.empty() ? server->base_url() : base),
                std::string("api_password=") + kPassword};
    }
    std::filesystem::path save = std::filesystem::temp_directory_path() /
                                 ("lf-home-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::remove_all(save); }
    void TearDown() override { std::filesystem::remove_all(save); }

    // A player who has been here before: the first launch's tap goes to the tutorial.
    void played_once() {
        HomeLaunch first(save, online());
        ASSERT_TRUE(first.tap_play());
        ASSERT_TRUE(first.run_until_room("room_tutorial"));
    }

    std::unique_ptr<FakeServer> server;
};

}  // namespace lf::test
