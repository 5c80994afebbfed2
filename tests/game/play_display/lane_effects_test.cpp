/*
 * Checks the look of the difficulty label and the timing of the lane effects: bar flash, miss
 * mark, light and fire. The fixture opens a bare room, and each test creates its effect there,
 * triggers it by a field or method, runs a counted number of frames and compares the state. The
 * frame counts follow from the fade and growth steps of the effects, so a change to those steps
 * means new counts here.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/game.h"
#include "platform/root/platform.h"
#include "platform/video/colour.h"
#include "songs/play/lane_effects.h"
#include "songs/play/lane_fire.h"
#include "tests/support/temp_dir/temp_dir.h"

namespace lf {
namespace {

TEST(DifficultyLabel, IsInCapitalsAndColouredByDifficulty) {
    const struct {
        const char* difficulty;
        const char* text;
        int colour;
    } cases[] = {{"easy", "| EASY", make_colour_rgb(0x6F, 0xEE, 0x6F)},
                 {"normal", "| NORMAL", make_colour_rgb(0xF6, 0xE9, 0x56)},
                 {"hard", "| HARD", make_colour_rgb(0xF6, 0x56, 0x83)}};
    for (const auto& c : cases) {
        EXPECT_EQ(songs::difficulty_label(c.difficulty), c.text);
        EXPECT_EQ(songs::difficulty_colour(c.difficulty), c.colour) << c.difficulty;
    }
}

class LaneEffects : public ::testing::Test {
  protected:
    void SetUp() override {
        PlatformSetup ps;
        ps.save_dir = save_.path();
        ps.data_dir = LANEFALL_SOURCE_DATA_DIR;
        std::string error;
        auto platform = Platform::open(game_.platform_host(), ps, error);
        ASSERT_TRUE(platform) << error;
        game_.attach_platform(std::move(platform));
        RoomDef room;
        room.name = "room_cancion";
        game_.rooms().add(room);
        game_.start("room_cancion");
        // One step after start() lets the room open before a test creates instances in it.
        game_.step();
    }
    test::TempDir save_{"lane-effects"};  // goes after the game
    Game game_;
};

// Rises by 0.075 to 0.75 in about 10 frames, then falls by 0.05; the strip widens in about
// 14 frames at full alpha, fades in 20 and folds back.
TEST_F(LaneEffects, ALaneBarFlashesAndItsStripWidensThenFades) {
    auto bar = game_.world().create<songs::obj_barraparent>(90, 700, 0);
    bar->animar = 1;
    // Nine rises of 0.075 make 0.675, still short of 0.75, so animar stays set. Two more frames
    // pass the peak, and the range below leaves room for one fall of 0.05, to 0.70.
    game_.run_frames(9);
    EXPECT_EQ(bar->animar, 1);
    game_.run_frames(2);
    EXPECT_EQ(bar->animar, 0);
    EXPECT_GT(bar->image_alpha, 0.65);
    EXPECT_LE(bar->image_alpha, 0.75);
    game_.run_frames(4);
    EXPECT_DOUBLE_EQ(bar->xScaleBarra, 1);
    EXPECT_LT(bar->alphaBarra, 1);
    // This makes 45 frames in all: about 14 to widen and 20 to fade leave some 11 for the strip to
    // fold back.
    game_.run_frames(30);
    EXPECT_DOUBLE_EQ(bar->image_alpha, 0);
    EXPECT_DOUBLE_EQ(bar->xScaleBarra, 0) << "the strip folds back once faded";
    game_.run_frames(5);
    EXPECT_DOUBLE_EQ(bar->xScaleBarra, 0) << "and stays folded until the next flash";
}

// The mark is invisible until animate() is called. At frame 15 it must be upright while still at
// 0.3 alpha, so the turn ends before the fade does; the tolerance absorbs rounding from repeated
// small steps.
TEST_F(LaneEffects, AMissMarkTurnsUprightWhileItFades) {
    auto miss = game_.world().create<songs::obj_miss>(90, 600, 0);
    EXPECT_DOUBLE_EQ(miss->image_alpha, 0);
    miss->animate();
    game_.run_frames(15);
    EXPECT_NEAR(miss->image_alpha, 0.3, 1e-9);
    EXPECT_NEAR(miss->image_angle, 0, 1e-9);
    game_.run_frames(20);
    EXPECT_DOUBLE_EQ(miss->image_alpha, 0);
}

// The light clears sumar by itself at the top of its rise. Alpha is let past 1, so the fade starts
// from above full, and it must stop at exactly 0 and not go negative.
TEST_F(LaneEffects, ALightRisesPastFullThenFades) {
    auto light = game_.world().create<songs::obj_luz>(90, 600, 0);
    light->sumar = true;
    game_.run_frames(14);
    EXPECT_FALSE(light->sumar);
    EXPECT_GT(light->image_alpha, 1);
    game_.run_frames(40);
    EXPECT_DOUBLE_EQ(light->image_alpha, 0);
}

// A fire lit again within a quarter second of a release stays dark until the quarter second
// has passed: its flames only die out meanwhile.
TEST_F(LaneEffects, AFireLitAgainSoonAfterAReleaseWaitsOutTheHoldOff) {
    auto fire = songs::make_lane_fire(game_.world(), 90, 700);
    // Counts live particles, taking a flame system that does not exist as zero.
    const auto flames = [&] {
        const ParticleSystem* system = songs::lane_fire_flames(game_);
        return system ? system->particles().size() : 0u;
    };
    fire->switch_on(690);
    game_.step();
    ASSERT_GT(flames(), 0u);
    EXPECT_EQ(fire->y, 690);
    fire->release();
    // Lit again with no step in between, so the request falls at the very start of the hold-off.
    fire->switch_on(700);
    for (int frame = 1; frame <= songs::kFireHoldOffFrames; ++frame) {
        // Compared with the frame before, not with a fixed number, because old flames may die at
        // any moment but none may be added.
        const size_t before = flames();
        game_.step();
        EXPECT_LE(flames(), before) << "frame " << frame << " of the hold-off";
    }
    const size_t before = flames();
    game_.step();
    EXPECT_GT(flames(), before) << "burning again once the hold-off is over";
    fire->release();
    // Thirty frames beyond the hold-off give the last flames time to die and would show a fire
    // that lit itself again.
    game_.run_frames(songs::kFireHoldOffFrames + 30);
    EXPECT_EQ(flames(), 0u) << "a released fire goes out for good";
}

}  // namespace
}  // namespace lf
