// The chart-edit switch: hidden at home in a testing run until E pops it in, a tap turns the
// next song's recording on and off, and the play room shows that it records.
#include <gtest/gtest.h>

#include "core/core_globals.h"
#include "core/testing_edit_toggle.h"
#include "songs/play/play_driver.h"
#include "songs/script_commands.h"
#include "tests/game/testing/testing_run.h"

namespace lf::test {
namespace {

using EditToggle = TestingRun;

// Follows the switch from home into a recorded song, checking at each step that the global flag
// and the picture shown agree. The flag set by the taps is what the play room's driver picks up
// when the song starts, so the last tap has to leave it on.
TEST_F(EditToggle, EPopsItInAndATapSwitchesTheRecordingOfTheNextSong) {
    auto l = at_home(true, true);
    Game& g = l->game;
    auto toggle = g.world().first<core::obj_editando>();
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->image_xscale, 0) << "hidden until E";
    tap_room(g, *toggle);
    EXPECT_FALSE(core::globals(g).editando) << "a hidden switch takes no tap";

    press_key(g, 'e');
    g.run_frames(20);
    EXPECT_EQ(toggle->image_xscale, 1);
    EXPECT_EQ(toggle->image_yscale, 1);
    tap_room(g, *toggle);
    EXPECT_TRUE(core::globals(g).editando);
    EXPECT_EQ(toggle->image_index, 1);
    tap_room(g, *toggle);
    EXPECT_FALSE(core::globals(g).editando);
    EXPECT_EQ(toggle->image_index, 0);
    // A third tap, because the second one turned the recording off again.
    tap_room(g, *toggle);
    ASSERT_TRUE(core::globals(g).editando);

    // An empty result means that the song started; a value would be the refusal.
    ASSERT_FALSE(songs::start_song(g, {"0", "easy"}).has_value());
    ASSERT_TRUE(l->run_until_room("room_cancion"));
    g.step();
    // Looked up again, since the earlier reference was taken in the home room.
    auto shown = g.world().first<core::obj_editando>();
    ASSERT_TRUE(shown) << "the play room keeps it while recording";
    EXPECT_EQ(shown->image_index, 2);
    auto driver = g.world().first<songs::obj_creanotas>();
    ASSERT_TRUE(driver);
    EXPECT_TRUE(driver->editando) << "the song is recorded";
}

TEST_F(EditToggle, ItIsGoneOutsideATestingRunAndFromASongThatIsNotRecorded) {
    {
        // The block ends this launch before the next one opens the same save area.
        auto l = at_home(false, false);
        Game& g = l->game;
        EXPECT_FALSE(g.world().exists<core::obj_editando>());
        press_key(g, 'e');
        EXPECT_FALSE(core::globals(g).editando);
    }
    // Now the testing setting is on but the switch is left untouched, so the play room has nothing
    // to show.
    auto l = at_home(true, true);
    Game& g = l->game;
    ASSERT_FALSE(songs::start_song(g, {"0", "easy"}).has_value());
    ASSERT_TRUE(l->run_until_room("room_cancion"));
    g.step();
    EXPECT_FALSE(g.world().exists<core::obj_editando>());
}

}  // namespace
}  // namespace lf::test
