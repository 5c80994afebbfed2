// A returning player with a server account: the title screen syncs with the game server once
// instead of showing the start button, and a failed sync still moves on and says so in a
// message box that the player closes. A new player's account, made in the background at the
// first room start, is synced the same way from the first launch on.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "app/game_setup.h"
#include "core/playerprefs.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "social/private_sync.h"
#include "tests/support/fake_server/fake_server.h"
#include "ui/gate.h"
#include "ui/loading.h"
#include "ui/message_box.h"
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

// The base of a loopback port that nothing listens on: connections to it are refused.
std::string closed_port_base() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), len);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
}

// A button of the home room, to ask the gate whether the player can tap again.
class obj_home_probe : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_home_probe)
    void on_create() override {
        obj_parent_botones::on_create();
        click_gui = 1;
        if (auto spr = game().sprites().find("spr_boton_menu")) sprite_index = *spr;
    }
};

TEST_F(TitleSync, AFailedSyncMovesOnAndTellsThePlayerInABoxTheyCanClose) {
    struct Case {
        const char* fault;
        std::function<std::string(TitleSync&)> arrange;  // gives the server base to use
    };
    const Case cases[] = {
        {"a server error",
         [](TitleSync& t) {
             t.server.fail_next("user/private", 1, 500);
             return t.server.base_url();
         }},
        {"a refused token",
         [](TitleSync& t) {
             t.launch({"network=false"});
             core::playerprefs_set(*t.game, "api_token", "tok-stale");
             t.game.reset();
             return t.server.base_url();
         }},
        {"an unreachable server", [](TitleSync&) { return closed_port_base(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const std::string base = c.arrange(*this);
        launch({"server_base=" + base, "network=true"});
        run_past_title();
        ASSERT_EQ(game->world().room_name(), "room_inicio");
        game->run_frames(30);
        World& w = game->world();
        EXPECT_FALSE(w.exists<ui::obj_cargando>()) << "the room change took the loader";
        auto box = w.first<ui::obj_scr_mensaje>();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->txt, "There was an error getting the user's information.");
        auto ok = w.first<ui::obj_scr_mensaje_ok>();
        ASSERT_TRUE(ok);
        game->input().pointer_down(0, ok->x, ok->y);
        game->step();
        game->input().pointer_up(0, ok->x, ok->y);
        game->run_frames(30);
        EXPECT_FALSE(w.exists<ui::obj_scr_mensaje>());
        EXPECT_FALSE(w.exists<ui::obj_oscuro>());
        auto probe = w.create<obj_home_probe>(180, 600, 0);
        EXPECT_TRUE(ui::scr_puedo(*probe)) << "the home room takes taps again";
        game.reset();
    }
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

namespace lf::test {
namespace {

// A new player on a phone with the network: the account is made at the first room start,
// before the title decides, so even the first launch syncs and skips the start button; the
// next launch syncs once more and makes no second account.
TEST_F(TitleSync, ANewPlayersAccountIsMadeInTheFirstLaunchAndSyncedInEveryLaunch) {
    std::filesystem::remove_all(save);
    const auto accounts_before = server.requests_to("user").size();
    for (const char* room : {"room_tutorial", "room_inicio"}) {
        SCOPED_TRACE(room);
        const auto syncs_before = server.requests_to("user/private").size();
        launch({"server_base=" + server.base_url(), "network=true"});
        bool button_seen = false;
        for (int i = 0; i < 1500 && game->world().room_name() == "room_intro"; ++i) {
            game->step();
            button_seen = button_seen || game->world().exists<ui::obj_button_start_game>();
        }
        EXPECT_EQ(game->world().room_name(), room);
        EXPECT_FALSE(button_seen);
        EXPECT_EQ(server.requests_to("user/private").size(), syncs_before + 1);
        game->run_frames(30);
        EXPECT_FALSE(game->world().exists<ui::obj_cargando>());
        game.reset();
    }
    EXPECT_EQ(server.requests_to("user").size(), accounts_before + 1);
}

}  // namespace
}  // namespace lf::test
