/*
 * Tests the time label, progress bar, star marker and lives bar of a play room, along with the
 * functions that format the time and scale the bar. The fixture replaces the music with a clock of
 * its own: start_music() sets the song length and starting time, and play_seconds() writes the
 * clock into the play globals before each step. open() has to come first, since the helpers look
 * the objects up in the running room. Stars are compared with the count before the song.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/audio.h"
#include "core/playerprefs.h"
#include "core/print.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "songs/play/play_display.h"
#include "songs/play/play_globals.h"
#include "tests/support/temp_dir/temp_dir.h"

namespace lf {
namespace {

using songs::obj_barra_tiempo;
using songs::obj_estrella_cancion;
using songs::obj_tiemporestante;

// A room holding the time label, the progress bar and (when asked) the star marker, with
// the song clock driven by the test.
class PlayDisplay : public ::testing::Test {
  protected:
    void open(bool marker = true) {
        PlatformSetup ps;
        ps.save_dir = save_.path();
        ps.data_dir = LANEFALL_SOURCE_DATA_DIR;
        std::string error;
        auto platform = Platform::open(game_.platform_host(), ps, error);
        ASSERT_TRUE(platform) << error;
        game_.attach_platform(std::move(platform));
        core::set_debug_output(game_, [](const std::string&) {});
        core::install_print(game_);
        core::playerprefs_system_init(game_);
        RoomDef room;
        room.name = "room_cancion";
        room.instances.push_back(place<obj_tiemporestante>(180, 40));
        room.instances.push_back(place<obj_barra_tiempo>(20, 60));
        if (marker) room.instances.push_back(place<obj_estrella_cancion>(300, 40));
        room.instances.push_back(place<songs::obj_barra_vidas>(180, 80));
        game_.rooms().add(room);
        game_.start("room_cancion");
    }
    // Starts a song of `seconds` whose clock begins at `from`.
    void start_music(double seconds, double from = 0) {
        core::sound_state(game_).tema = VoiceId{1};
        label().start(seconds);
        // Setting the alarm to 1 fixes the phase of the checks, which lets tests work out the
        // exact clock time of each one.
        label().alarm[0] = 1;  // checks on the next frame, then once a second
        clock_ = from;
    }
    // Steps whole frames, moving the song clock by a sixtieth each.
    void play_seconds(double seconds) {
        // Adding a half rounds to the nearest frame, so 1.0 / 60 gives one step even if the
        // product lands just under 1.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            clock_ += 1.0 / 60;
            // Written before the step so that the objects see the new time within the same frame.
            songs::play_globals(game_).time = clock_;
            game_.step();
        }
    }
    obj_tiemporestante& label() { return *game_.world().first<obj_tiemporestante>(); }
    double bar_scale() { return game_.world().first<obj_barra_tiempo>()->image_xscale; }
    bool marker_left() { return game_.world().exists<obj_estrella_cancion>(); }
    int stars() { return core::getUserValue(game_, "estrellas", 0).get<int>(); }

    test::TempDir save_{"play-display"};  // goes after the game
    Game game_;
    double clock_ = 0;
};

// Seconds are cut, not rounded, so 55.4 gives 55. The zero goes before the minutes whatever their
// size, hence 010:00 for 600, and negative time reads as zero.
TEST(RemainingText, WritesMinutesWithALeadingZeroAndTwoDigitSeconds) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{185, "03:05"}, {55.4, "00:55"}, {600, "010:00"}, {0, "00:00"}, {-3, "00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(songs::remaining_text(c.seconds), c.text) << c.seconds;
}

// The scale is 7.3 times the played share plus 0.1, capped at 7.3. A share of 7.19 / 7.3 gives
// 7.29, while 7.2 / 7.3 gives 7.3 exactly; 200 of 180 seconds stays at the cap.
TEST(ProgressScale, GrowsWithTheSongAndIsFullFromSevenPointTwoOfSevenPointThree) {
    EXPECT_DOUBLE_EQ(songs::progress_scale(0, 180), 0.1);
    EXPECT_DOUBLE_EQ(songs::progress_scale(90, 180), 7.3 / 2 + 0.1);
    EXPECT_LT(songs::progress_scale(180 * 7.19 / 7.3, 180), 7.3);
    EXPECT_DOUBLE_EQ(songs::progress_scale(180 * 7.2 / 7.3, 180), 7.3);
    EXPECT_DOUBLE_EQ(songs::progress_scale(200, 180), 7.3);
}

TEST_F(PlayDisplay, BeforeTheMusicTheLabelIsBlankAndTheBarEmpty) {
    open();
    // The clock moves for three seconds, yet without start() on the label neither object may
    // react.
    play_seconds(3);
    EXPECT_FALSE(label().showing());
    EXPECT_EQ(bar_scale(), 0);
}

TEST_F(PlayDisplay, OneStarIsGivenAtTheFirstCheckWithLessThanAThirdLeft) {
    open();
    const int before = stars();
    // A third of 180 is 60 seconds. Checks near 118.02 and 119.02 leave 61.98 and 60.98; the next,
    // near 120.02, leaves 59.98 and gives the star.
    start_music(180, 118);
    play_seconds(2);  // checks just after 118 and 119 s: a third or more still left
    EXPECT_TRUE(marker_left());
    EXPECT_EQ(stars(), before);
    play_seconds(1);
    EXPECT_FALSE(marker_left());
    EXPECT_EQ(stars(), before + 1);
    EXPECT_TRUE(label().gano_estrella);
    play_seconds(5);
    EXPECT_EQ(stars(), before + 1) << "the star is given once";
    // The last check falls near 125.02, leaving 54.98 seconds, which is cut to 54.
    EXPECT_EQ(label().stringToDraw, "00:54");
}

TEST_F(PlayDisplay, TheLabelCountsDownAndStopsWhenTheSongEnds) {
    open();
    start_music(180, 124);
    // A single frame is enough for the first check: 55.98 seconds are left, shown as 55.
    play_seconds(1.0 / 60);
    EXPECT_TRUE(label().showing());
    EXPECT_EQ(label().stringToDraw, "00:55");
    EXPECT_NEAR(bar_scale(), songs::progress_scale(124 + 1.0 / 60, 180), 1e-9);
    label().fin = true;
    EXPECT_FALSE(label().showing());
}

TEST_F(PlayDisplay, WithoutTheMarkerNoStarIsGiven) {
    open(false);
    const int before = stars();
    // Just 30 seconds are left, well under a third, so the missing marker is what holds the star
    // back.
    start_music(180, 150);
    play_seconds(2);
    EXPECT_EQ(stars(), before);
    EXPECT_FALSE(label().gano_estrella);
}

// Each step hides the bar on odd counts; a miss during a flash starts it over from 10 steps.
TEST_F(PlayDisplay, ALivesBarFlashesAfterAMissAndASecondMissRestartsIt) {
    open();
    auto bar = game_.world().first<songs::obj_barra_vidas>();
    bar->event_user(0);
    game_.step();
    EXPECT_EQ(bar->conteo, 9);
    EXPECT_FALSE(bar->mostrar);
    // The count drops once every three frames: 9 after the first frame, 8 after the fourth.
    game_.run_frames(3);
    EXPECT_EQ(bar->conteo, 8);
    EXPECT_TRUE(bar->mostrar);
    bar->event_user(0);
    game_.step();
    EXPECT_EQ(bar->conteo, 9) << "the second miss starts the flash over";
    // Nine counts of three frames each bring 9 down to 0, and as 0 is even the bar ends visible.
    game_.run_frames(27);
    EXPECT_EQ(bar->conteo, 0);
    EXPECT_TRUE(bar->mostrar);
    // The count must rest at 0; running on below it would start hiding the bar again.
    game_.run_frames(10);
    EXPECT_EQ(bar->conteo, 0);
}

}  // namespace
}  // namespace lf
