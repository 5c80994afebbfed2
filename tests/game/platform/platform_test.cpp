// A headless game on the real platform facilities: drawing, HTTP replies, dialogs, services.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <thread>

#include "engine/game.h"
#include "platform/root/platform.h"
#include "platform/video/offscreen_renderer.h"

namespace lf {
namespace {

class obj_square : public Instance {
  public:
    LF_OBJECT(obj_square)
    std::vector<AsyncEvent> events;
    // A new install also announces its push token; these tests look at the rest.
    void on_async(const AsyncEvent& e) override {
        // Data without a type field takes the default and is kept; only the token event is
        // dropped, so it cannot upset the exact event counts below.
        if (e.data.value("type", "") != "push_new_token") events.push_back(e);
    }
};

// Each test gets its own game, started in an empty room with its own save folder. The game owns
// the platform; the pointer here only borrows it.
struct PlatformGame : ::testing::Test {
    std::filesystem::path save;
    Game game;
    Platform* platform = nullptr;

    void SetUp() override {
        // The process id and the test's name keep apart tests that run side by side. Clearing the
        // folder removes what an earlier process with the same id may have left.
        save = std::filesystem::temp_directory_path() /
               ("lf-platform-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(save);
        PlatformSetup setup;
        setup.offscreen = true;
        setup.save_dir = save;
        setup.data_dir = LANEFALL_SOURCE_DATA_DIR;
        setup.overrides = {"service_reply_seconds=0", "ads_init_seconds=0.5"};
        std::string error;
        auto p = Platform::open(game.platform_host(), setup, error);
        // A fatal failure in SetUp skips the test body, so no test runs with the null pointer.
        ASSERT_TRUE(p) << error;
        // Taken before the move below, which leaves p empty.
        platform = p.get();
        game.attach_platform(std::move(p));
        RoomDef room;
        room.name = "room_test";
        game.rooms().add(room);
        game.start("room_test");
    }
    void TearDown() override { std::filesystem::remove_all(save); }
    obj_square& square() { return *game.world().create<obj_square>(0, 0); }
};

TEST_F(PlatformGame, AnInstanceDrawsItsSpriteThroughTheVideoLayer) {
    auto spr = game.sprites().find("spr_pixel");
    ASSERT_TRUE(spr);
    obj_square& s = square();
    s.sprite_index = *spr;
    s.x = 100, s.y = 200;
    s.image_xscale = s.image_yscale = 20;
    s.image_blend = 0x0000FF;  // red in 0xBBGGRR
    game.step();
    auto* canvas = dynamic_cast<OffscreenRenderer*>(&platform->video());
    ASSERT_NE(canvas, nullptr);
    // A one-pixel sprite scaled by 20 from (100, 200) reaches x = 120, so 110 lies inside and 130
    // ten pixels beyond. High red with low green tells the blended colour from plain white and
    // from swapped channels.
    Rgba inside = canvas->read_pixel(110, 210), outside = canvas->read_pixel(130, 210);
    EXPECT_GT(inside.r, 200);
    EXPECT_LT(inside.g, 50);
    EXPECT_LT(outside.r, 50);
    const auto shot = save / "shot.png";
    std::string error;
    EXPECT_TRUE(platform->screenshot(shot.string(), error)) << error;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST_F(PlatformGame, AnHttpReplyReachesInstancesAtTheNextFrame) {
    httplib::Server server;
    server.set_keep_alive_max_count(1);  // so that stop() does not wait on an idle connection
    server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{\"ok\":true}", "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    obj_square& s = square();
    const auto id = platform->http().request(
        "GET", "http://127.0.0.1:" + std::to_string(port) + "/hello", {}, "");
    game.step();  // sent, answered before the next frame begins
    game.step();
    // stop() ends the listening loop that join() waits for. The fatal check comes after both,
    // since returning early would destroy a thread still joinable, which ends the program.
    server.stop();
    thread.join();
    ASSERT_EQ(s.events.size(), 1u);
    EXPECT_EQ(s.events[0].kind, AsyncKind::Http);
    EXPECT_EQ(s.events[0].data["id"], id);
    EXPECT_EQ(s.events[0].data["http_status"], 200);
    EXPECT_EQ(s.events[0].data["result"], "{\"ok\":true}");
}

TEST_F(PlatformGame, ScriptedDialogAnswersAndServiceRepliesArriveAsEvents) {
    obj_square& s = square();
    platform->device().dialogs().script_answer("yes");
    const int id = platform->device().dialogs().ask_question("Exit?");
    platform->services().ads().initialise();
    game.run_frames(40);  // the ads service reports ready after half a second
    std::vector<std::string> kinds;
    for (const auto& e : s.events)
        kinds.push_back(std::string(async_kind_name(e.kind)));
    // Fatal, because the checks below index both events. The dialog answer comes first: it is
    // scripted, while the ads service needs 30 of the 40 frames to start.
    ASSERT_EQ(kinds, (std::vector<std::string>{"dialog", "ads"}));
    EXPECT_EQ(s.events[0].data["id"], id);
    EXPECT_EQ(s.events[0].data["status"], true);
    EXPECT_EQ(s.events[1].data["type"], "ads_initialized");
}

TEST_F(PlatformGame, TheDeviceNetworkFlagReachesHttp) {
    obj_square& s = square();
    platform->device().set_network(false);
    game.step();
    platform->http().request("GET", "http://127.0.0.1:1/never", {}, "");
    game.step();
    game.step();
    ASSERT_EQ(s.events.size(), 1u);
    // An offline request still gets one event, with a negative status as the sign of failure, so
    // an instance waiting for a reply is not left without one.
    EXPECT_LT(s.events[0].data["status"].get<int>(), 0);
}

}  // namespace
}  // namespace lf
