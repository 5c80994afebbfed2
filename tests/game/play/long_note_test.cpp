// Long notes: holding scores, letting go stops it for good, a missed tail greys away, and with
// two players both tails grow to their full length.
#include <gtest/gtest.h>

#include "play_rig.h"
#include "songs/play/autoplay.h"
#include "songs/play/long_note.h"
#include "songs/play/note.h"
#include "songs/play/play_globals.h"

namespace lf::test {

namespace {

using songs::obj_dura;
using songs::play_globals;

void run_until(PlayRig& rig, const std::function<bool()>& done, int limit = 60 * 30) {
    for (int i = 0; i < limit && !done(); ++i)
        rig.frames(1);
}

}  // namespace

TEST(LongNote, LettingGoGreysTheTailAndPressingAgainAddsNothing) {
    PlayRig rig("release", with_chart("release.ini"), {{4, 3.0, 120}, {4, 30}});
    Game& game = rig.game();
    songs::set_autoplay(game, true);
    run_until(rig, [&] { return play_globals(game).acertadas == 1; });
    rig.frames(30);
    songs::set_autoplay(game, false);  // the auto-player lets go of its keys
    rig.frames(1);
    const int after_release = play_globals(game).puntaje;
    EXPECT_EQ(after_release, 1 + 31);  // the hit, then the 31 frames held
    auto tail = game.world().first<obj_dura>();
    ASSERT_TRUE(tail);
    EXPECT_EQ(tail->estado, songs::kTailReleased);
    EXPECT_EQ(tail->image_blend, songs::colorSuelta);
    game.input().key_down('4');
    rig.frames(60);
    game.input().key_up('4');
    rig.frames(1);
    EXPECT_EQ(play_globals(game).puntaje, after_release);
}

TEST(LongNote, AMissedTailTurnsDarkRedAndScoresNothing) {
    PlayRig rig("missed", with_chart("missed.ini"), {{4, 3.0, 120}, {4, 30}});
    run_until(rig, [&] { return play_globals(rig.game()).miss == 1; });
    auto tail = rig.game().world().first<obj_dura>();
    ASSERT_TRUE(tail);
    EXPECT_EQ(tail->image_blend, songs::colorError);
    run_until(rig, [&] { return !rig.game().world().exists<obj_dura>(); });
    EXPECT_FALSE(rig.game().world().exists<obj_dura>());
    EXPECT_EQ(play_globals(rig.game()).puntaje, 0);
}

TEST(LongNote, WithTwoPlayersBothTailsGrowToTheirFullLength) {
    PlayRig rig("grow", with_chart("grow.ini", true), {{4, 3.0, 30}, {4, 30}});
    Game& game = rig.game();
    run_until(rig, [&] { return game.world().count<obj_dura>() == 2; });
    auto tails = game.world().every<obj_dura>();
    EXPECT_DOUBLE_EQ(tails[0]->image_yscale, 0);  // they start with no length
    rig.frames(40);  // 3 tail heights at 280 px over 42 frames take 36 steps
    EXPECT_DOUBLE_EQ(tails[0]->image_yscale, 3);
    EXPECT_DOUBLE_EQ(tails[1]->image_yscale, -3);
}

TEST(LongNote, AMissedTailRunsOutBeforeReachingItsFullLength) {
    // 12 tail heights take 144 steps to grow; the note is missed long before.
    PlayRig rig("short", with_chart("short.ini", true), {{4, 3.0, 120}, {4, 30}});
    Game& game = rig.game();
    run_until(rig, [&] { return play_globals(game).miss == 1; });
    ASSERT_TRUE(game.world().exists<obj_dura>());
    run_until(
        rig, [&] { return !game.world().exists<obj_dura>(); }, 600);
    EXPECT_FALSE(game.world().exists<obj_dura>());
}

}  // namespace lf::test
