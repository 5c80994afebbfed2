// A returning player with a server account: the title screen syncs with the game server once
// instead of showing the start button, and a failed sync still moves on with its message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/game_setup.h"
#include "core/playerprefs.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "social/private_sync.h"
#include "tests/support/fake_server/fake_server.h"
#include "ui/loading.h"
#include "ui/start_button.h"

namespace lf::test {
namespace {

struct TitleSync : ::testing::Test {
    std::filesystem::path save = std::filesystem::temp_directory_path() /
                                 ("lf-sync-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    FakeServer server{FakeServerOptions{"lf-local", 8, "3", 10000, {}}};
    std::unique_ptr<Game> game;

    void SetUp() override {
        std::filesystem::remove_all(save);
        ASSERT_TRUE(server.start());
        const auto id = server.add_user("Returning", "tok-returning");
        // An earlier session left the account in the store.
        launch({"network=false"});
        core::playerprefs_set(*game, "api_token", "tok-returning");
        core::playerprefs_set(*game, "id_usuario", id);
        core::playerprefs_set(*game, "username", "Returning");
        game.reset();
    }
    void TearDown() override {
        game.reset();
        server.stop();
        std::filesystem::remove_all(save);
    }
    void launch(std::vector<std::string> overrides) {
        game = std::make_unique<Game>();
        PlatformSetup setup;
        setup.save_dir = save;
        setup.data_dir = LANEFALL_SOURCE_DATA_DIR;
        setup.overrides = std::move(overrides);
        std::string error;
        auto p = Platform::open(game->platform_host(), setup, error);
        ASSERT_TRUE(p) << error;
        game->attach_platform(std::move(p));
        setup_game(*game);
    }
    // Runs until the game has left the title room (or the limit).
    void run_past_title(int limit = 1500) {
        for (int i = 0; i < limit && game->world().room_name() == "room_intro"; ++i)
            game->step();
    }
};

TEST_F(TitleSync, AStoredTokenMakesOneSyncAndNoStartButton) {
    launch({"server_base=" + server.base_url(), "network=true"});
    bool button_seen = false;
    for (int i = 0; i < 1500 && game->world().room_name() == "room_intro"; ++i) {
        game->step();
        button_seen = button_seen || game->world().exists<ui::obj_button_start_game>();
    }
    EXPECT_EQ(game->world().room_name(), "room_inicio");
    EXPECT_FALSE(button_seen);
    EXPECT_EQ(server.requests_to("user/private").size(), 1u);
}

TEST_F(TitleSync, AFailedSyncStillMovesOnWithItsMessage) {
    server.fail_next("user/private", 1, 500);
    launch({"server_base=" + server.base_url(), "network=true"});
    run_past_title();
    EXPECT_EQ(game->world().room_name(), "room_inicio");
    game->step();
    auto loader = game->world().first<ui::obj_cargando>();
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->texto.value_or(""), "There was an error getting the user's information.");
}

TEST_F(TitleSync, ANewerServerVersionAsksToUpdate) {
    launch({"network=false"});
    EXPECT_TRUE(social::checkGameVersion(*game, "3"));
    EXPECT_TRUE(social::checkGameVersion(*game, "2"));
    EXPECT_FALSE(social::checkGameVersion(*game, "10"));  // a number, not the text "10" < "3"
    EXPECT_FALSE(social::checkGameVersion(*game, "4"));
    EXPECT_GE(social::sync_state(*game).go_to_google_play, 0);
}

}  // namespace
}  // namespace lf::test
