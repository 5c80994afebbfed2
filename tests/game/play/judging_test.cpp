// Hit judging on the virtual clock: the miss grace, lives and game over, detection by lane,
// the music dip.
#include <gtest/gtest.h>

#include "core/audio.h"
#include "platform/root/platform.h"
#include "play_rig.h"
#include "songs/play/autoplay.h"
#include "songs/play/game_over.h"
#include "songs/play/note.h"
#include "songs/play/pause.h"
#include "songs/play/play_display.h"
#include "songs/play/play_globals.h"
#include "songs/play/play_rooms.h"

namespace lf::test {

namespace {

using songs::play_globals;

std::vector<TestNote> yellow_run(int count, double first, double gap) {
    std::vector<TestNote> notes;
    for (int i = 0; i < count; ++i)
        notes.push_back({4, first + i * gap});
    return notes;
}

// Frames until `miss` reaches `count` (or a limit).
void run_until_misses(PlayRig& rig, int count) {
    // Stops without an error after 3600 frames if the misses never come, so a caller has to check
    // the count or its effects itself.
    for (int i = 0; i < 60 * 60 && play_globals(rig.game()).miss < count; ++i)
        rig.frames(1);
}

}  // namespace

TEST(HitJudging, TwoMissesWithinAThirdOfASecondCostOnePenalty) {
    // The second note is due 10 frames after the first, inside the 20 frames that make a third of
    // a second. The note at 30 s keeps the song from ending meanwhile.
    std::vector<TestNote> chart = {{4, 2.0}, {4, 2.0 + 10 / 60.0}, {4, 30}};
    PlayRig rig("grace", with_chart("grace.ini"), chart);
    run_until_misses(rig, 2);
    auto bar = songs::lives_bar(rig.game(), false);
    EXPECT_EQ(play_globals(rig.game()).miss, 2);
    // Two separate penalties would leave the bar at last_frame() - 4.
    EXPECT_DOUBLE_EQ(bar->image_index, bar->last_frame() - 2);  // 60 frames / 30 lives
}

TEST(HitJudging, AnEmptyBarEndsOnlyOrdinaryOnePlayerPlay) {
    struct Case {
        const char* name;
        bool two_players, duel, game_over;
    };
    // Misses half a second apart fall outside the grace, so each costs a life: 29 leave one and
    // the 30th empties the bar.
    for (Case c : {Case{"solo", false, false, true}, Case{"duo", true, false, false},
                   Case{"duel", false, true, false}}) {
        PlaySetup setup = with_chart("drain.ini", c.two_players);
        setup.duel = c.duel;
        PlayRig rig(c.name, setup, yellow_run(40, 2.0, 0.5));
        run_until_misses(rig, 29);
        EXPECT_FALSE(rig.game().world().exists<songs::obj_gameover>()) << c.name;
        run_until_misses(rig, 30);
        EXPECT_EQ(rig.game().world().exists<songs::obj_gameover>(), c.game_over) << c.name;
        run_until_misses(rig, 40);
        // The chart holds ten notes more than the bar has lives, to show that further misses don't
        // push its frame below zero.
        EXPECT_GE(songs::lives_bar(rig.game(), false)->image_index, 0) << c.name;
    }
}

TEST(HitJudging, APressTakesOnlyItsOwnLanesNote) {
    // High on the screen the lanes converge: red's detection box reaches green's note.
    struct Case {
        double touch_x;
        int hits;
    };
    // The same lane 1 note is touched at its own height both times; only the x changes, from its
    // own lane to the next.
    for (Case c : {Case{songs::lane_x(1), 1}, Case{songs::lane_x(2), 0}}) {
        PlayRig rig("lane", with_chart("lane.ini"), {{1, 3.0}, {4, 30}});
        auto& world = rig.game().world();
        // The exists test must come first, since there is no note to read before the first spawn.
        while (!world.exists<songs::obj_nota>() || world.first<songs::obj_nota>()->y < 150)
            rig.frames(1);
        rig.game().input().pointer_down(0, c.touch_x, world.first<songs::obj_nota>()->y);
        rig.frames(1);
        rig.game().input().pointer_up(0, c.touch_x, 150);
        rig.frames(1);
        EXPECT_EQ(play_globals(rig.game()).acertadas, c.hits) << "touch at " << c.touch_x;
    }
}

TEST(HitJudging, DigitKeysHitAtTheLineAndRegionKeysNeedATouch) {
    struct Case {
        int key;
        int hits;
    };
    // Both keys are pressed without a touch once the note has reached the hit line, so timing
    // can't explain the different result.
    for (Case c : {Case{'1', 1}, Case{key::Up, 0}}) {
        PlayRig rig("keys", with_chart("keys.ini"), {{1, 3.0}, {4, 30}});
        auto& world = rig.game().world();
        while (!world.exists<songs::obj_nota>() ||
               world.first<songs::obj_nota>()->y < songs::kHitLineY)
            rig.frames(1);
        rig.game().input().key_down(c.key);
        rig.frames(1);
        rig.game().input().key_up(c.key);
        rig.frames(1);
        EXPECT_EQ(play_globals(rig.game()).acertadas, c.hits) << "key " << c.key;
    }
}

TEST(HitJudging, AMissDipsTheMusicUntilTheNextHit) {
    PlayRig rig("dip", with_chart("dip.ini"), {{4, 1.0}, {4, 4.0}, {4, 30}});
    run_until_misses(rig, 1);
    Audio& audio = rig.game().platform().audio();
    const VoiceId tema = *core::sound_state(rig.game()).tema;
    EXPECT_DOUBLE_EQ(audio.get_gain(tema), 0.7);
    EXPECT_TRUE(play_globals(rig.game()).fallado);
    // Switched on only now, as the auto-player would otherwise have hit the note at 1.0 s and left
    // no dip to undo.
    songs::set_autoplay(rig.game(), true);
    while (play_globals(rig.game()).acertadas == 0)
        rig.frames(1);
    EXPECT_DOUBLE_EQ(audio.get_gain(tema), 1.0);
}

}  // namespace lf::test
