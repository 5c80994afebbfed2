// The testing run: the setting `testing` makes the test bot, which walks the main flow by
// itself; without it the developers' keys do nothing.
#include <gtest/gtest.h>

#include "core/core_globals.h"
#include "core/czoapi_transport.h"
#include "core/testing_bot.h"
#include "engine/game.h"
#include "tests/game/testing/testing_run.h"

namespace lf::test {
namespace {

struct TestingRunTest : TestingRun {
    // Frames until the room changes from `room`, at most `limit`.
    static int frames_in(Game& g, const std::string& room, int limit) {
        int n = 0;
        while (n < limit && g.world().room_name() == room) {
            g.step();
            ++n;
        }
        return n;
    }
};

TEST_F(TestingRunTest, TheBotPressesTwoSecondsAfterARoomStartsAndWaitsForAFingerToLift) {
    HomeLaunch launch(save, settings(true));
    Game& g = launch.game;
    EXPECT_TRUE(core::globals(g).testing);
    EXPECT_TRUE(core::botTesteando(g));
    // Nobody taps: the bot presses the title's start button, then the tutorial's skip 2 s in.
    ASSERT_TRUE(launch.run_until_room("room_tutorial", 1200));
    const int tutorial = frames_in(g, "room_tutorial", 400);
    EXPECT_EQ(g.world().room_name(), "room_inicio");
    EXPECT_NEAR(tutorial, 120, 1);
    // At home a finger held down keeps it waiting until 5 s after it lifts.
    g.input().pointer_down(0, 20, 420);
    g.run_frames(200);
    EXPECT_EQ(g.world().room_name(), "room_inicio");
    g.input().pointer_up(0, 20, 420);
    g.step();
    const int after_lift = frames_in(g, "room_inicio", 600);
    EXPECT_EQ(g.world().room_name(), "room_menu") << "its play tab pressed";
    EXPECT_NEAR(after_lift, 300, 2);
}

TEST_F(TestingRunTest, WithoutTheSettingThereIsNoBotAndTheTestingKeysDoNothing) {
    played_once();
    HomeLaunch launch(save, settings(false));
    Game& g = launch.game;
    ASSERT_TRUE(launch.tap_play());
    ASSERT_TRUE(launch.run_until_room("room_inicio"));
    g.run_frames(200);
    EXPECT_FALSE(core::globals(g).testing);
    EXPECT_FALSE(core::botTesteando(g));
    for (int code : {'g', 'e', 'u', 'y'})
        press_key(g, code);
    g.run_frames(30);
    EXPECT_FALSE(core::czoapi_globals(g).underConstruction);
    EXPECT_EQ(g.world().room_name(), "room_inicio") << "and no bot walks on";
}

TEST_F(TestingRunTest, YSwitchesTheUnderConstructionMarksInATestingRun) {
    HomeLaunch launch(save, settings(true));
    Game& g = launch.game;
    g.run_frames(10);
    press_key(g, 'y');
    EXPECT_TRUE(core::czoapi_globals(g).underConstruction);
    press_key(g, 'y');
    EXPECT_FALSE(core::czoapi_globals(g).underConstruction);
}

}  // namespace
}  // namespace lf::test
