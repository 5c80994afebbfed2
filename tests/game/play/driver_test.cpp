// The play driver on the virtual clock: lead-in, spawning, chords, late notes, the end.
#include <gtest/gtest.h>

#include <set>

#include "core/audio.h"
#include "core/playerprefs.h"
#include "platform/root/platform.h"
#include "play_rig.h"
#include "songs/play/autoplay.h"
#include "songs/play/end_screen.h"
#include "songs/play/long_note.h"
#include "songs/play/note.h"
#include "songs/play/play_globals.h"
#include "songs/play/play_rooms.h"
#include "songs/song_globals.h"

namespace lf::test {

namespace {

using songs::obj_nota;

std::vector<Ref<obj_nota>> notes(Game& game) {
    return game.world().every<obj_nota>();
}

// Frames stepped until the first note exists; -1 when none came within `limit`.
int frames_until_note(PlayRig& rig, int limit) {
    for (int i = 1; i <= limit; ++i) {
        rig.frames(1);
        if (!notes(rig.game()).empty()) return i;
    }
    return -1;
}

}  // namespace

TEST(PlayDriver, NoteAtZeroSpawnsAtMinusLeadAndMeetsTheLineAsTheMusicStarts) {
    PlayRig rig("zero", with_chart("zero.ini"), {{4, 0.0}, {1, 20.0}});
    const int spawned = frames_until_note(rig, 200);
    EXPECT_EQ(spawned, 54);  // 0.9 s after the room opened
    EXPECT_NEAR(songs::play_globals(rig.game()).time, -1.6, 1e-9);
    auto note = notes(rig.game()).front();
    while (!rig.driver()->music_started)
        rig.frames(1);
    EXPECT_NEAR(songs::play_globals(rig.game()).time, 0, 1e-9);
    // The note moved after this frame's step, in which it stood on the hit line.
    EXPECT_NEAR(note->y - note->velocidad_y, songs::kHitLineY, 1e-6);
}

// What the driver's clock reads is the music being heard, at every frame of a whole song and
// across its resyncs.
TEST(PlayDriver, TheSongClockIsTheHeardMusicAtEveryFrame) {
    PlaySetup setup = with_chart("clock.ini");
    setup.song = 6;  // 77 s of music
    PlayRig rig("clock", setup, {{1, 2.0}, {4, 76.0}});
    Audio& audio = rig.game().platform().audio();
    int compared = 0;
    double worst = 0;
    for (int frame = 0; frame < 60 * 90; ++frame) {
        rig.frames(1);
        const songs::obj_creanotas* driver = rig.driver();
        if (!driver || driver->endCancion) break;
        const auto& tema = core::sound_state(rig.game()).tema;
        if (!tema || !audio.is_playing(*tema)) continue;
        const double heard = audio.get_position(*tema).value();
        worst = std::max(worst, std::abs(songs::play_globals(rig.game()).time - heard));
        ++compared;
    }
    EXPECT_GE(compared, 60 * 76);
    EXPECT_LT(worst, 0.001);
}

TEST(PlayDriver, ChordNotesShareAYOnlyWithinTwoHundredthsOfASecond) {
    struct Case {
        double gap;
        bool same_y;
    };
    for (Case c : {Case{0.01, true}, Case{0.02, true}, Case{0.03, false}}) {
        PlayRig rig("chord", with_chart("chord.ini"), {{1, 2.0}, {2, 2.0 + c.gap}, {4, 30.0}});
        while (notes(rig.game()).size() < 2)
            rig.frames(1);
        auto all = notes(rig.game());
        EXPECT_EQ(all[0]->y == all[1]->y, c.same_y) << "gap " << c.gap;
    }
}

TEST(PlayDriver, LateNotesAreDroppedOnlyAfterTenSeconds) {
    // Five notes at one time spawn one a frame; the fifth is examined four frames late.
    for (double at : {9.0, 12.0}) {
        std::vector<TestNote> chart = {{1, at}, {2, at}, {3, at}, {4, at}, {1, at}, {4, 40}};
        PlayRig rig("late", with_chart("late.ini"), chart);
        std::set<std::pair<int, int>> seen;  // (lane, number in lane)
        for (int i = 0; i < 60 * 14; ++i) {
            rig.frames(1);
            for (auto& n : notes(rig.game()))
                seen.insert({n->tipo + 1, n->numero_nota});
        }
        EXPECT_EQ(seen.count({1, 2}), at < 10 ? 1u : 0u) << "at " << at;
        EXPECT_EQ(seen.count({2, 1}), 1u) << "at " << at;
    }
}

TEST(PlayDriver, SongEndsThreeSecondsAfterTheLastSpawn) {
    PlayRig rig("end", with_chart("end.ini"), {{4, 3.0}});
    int last_spawn = -1, frame = 0;
    while (!rig.game().world().exists<songs::obj_fin>() && frame < 2000) {
        rig.frames(1);
        ++frame;
        if (last_spawn < 0 && !notes(rig.game()).empty()) last_spawn = frame;
    }
    ASSERT_GT(last_spawn, 0);
    // The end is scheduled the step after the last spawn, then waits 180 frames.
    EXPECT_EQ(frame - last_spawn, 181);
}

TEST(PlayDriver, AFinishedTrackKeepsTheClockAtItsLength) {
    // Song 0 runs 114.5 s; the last note would spawn too late, so spawning stops at 114.2 s
    // with 0.3 s of music left, and a resync falls at 115 s, after the
    // music has finished and before the end at 117.2 s.
    PlaySetup setup = with_chart("full.ini");
    setup.song = 0;
    PlayRig rig("full", setup, {{4, 2.0}, {4, 116.0}});
    ASSERT_TRUE(rig.play_to_end(60 * 125));
    EXPECT_GT(songs::play_globals(rig.game()).time, 114.5);
}

TEST(PlayDriver, AHeldTailKeepsTheEndAwayUntilThreeSecondsAfterIt) {
    PlayRig rig("tail", with_chart("tail.ini"), {{4, 3.0, 360}});
    songs::set_autoplay(rig.game(), true);
    int tail_gone = -1, frame = 0;
    bool had_tail = false;
    while (!rig.game().world().exists<songs::obj_fin>() && frame < 3000) {
        rig.frames(1);
        ++frame;
        const bool tail = rig.game().world().exists<songs::obj_dura>();
        had_tail = had_tail || tail;
        if (had_tail && !tail && tail_gone < 0) tail_gone = frame;
    }
    ASSERT_GT(tail_gone, 0);
    EXPECT_EQ(songs::play_globals(rig.game()).puntaje, 1 + 360);
    EXPECT_GE(frame - tail_gone, 179);
    EXPECT_LE(frame - tail_gone, 181);
}

TEST(PlayDriver, DeveloperKeysActOnlyWithAHardwareKeyboard) {
    for (bool keyboard : {true, false}) {
        PlaySetup setup = with_chart("keys.ini");
        setup.overrides = {std::string("hardware_keyboard_attached=") +
                           (keyboard ? "true" : "false")};
        PlayRig rig("devkeys", setup, {{4, 10.0}});
        rig.frames(200);
        rig.game().input().key_down('m');
        rig.frames(1);
        rig.game().input().key_up('m');
        EXPECT_EQ(rig.driver()->endCancion, keyboard) << "keyboard " << keyboard;
        rig.frames(181);
        EXPECT_EQ(rig.game().world().exists<songs::obj_fin>(), keyboard);
    }
}

TEST(PlayDriver, BestScoreIsReplacedOnlyByAGreaterOneAndNeverWithTwoPlayers) {
    struct Case {
        int stored;
        bool two_players;
        bool replaced;
    };
    const std::vector<TestNote> chart = {{1, 2.0}, {2, 2.5}, {3, 3.0}, {4, 3.5}};
    for (Case c : {Case{3, false, true}, Case{4, false, false}, Case{0, true, false}}) {
        PlayRig rig("best", with_chart("best.ini", c.two_players), chart);
        core::playerprefs_set(rig.game(), "canciones_puntaje_maxcancion02", c.stored);
        songs::set_autoplay(rig.game(), true);
        ASSERT_TRUE(rig.play_to_end(2000));
        EXPECT_EQ(songs::play_globals(rig.game()).puntaje, 4);
        const Value best = core::playerprefs_get(rig.game(), "canciones_puntaje_maxcancion02");
        EXPECT_EQ(best.get<int>(), c.replaced ? 4 : c.stored) << c.stored;
        EXPECT_EQ(rig.driver()->pasorecord, c.replaced);
        EXPECT_EQ(rig.game().world().first<songs::obj_fin>()->pasorecord, c.replaced);
        const Value& mirror = songs::globals(rig.game()).cancionesStructData;
        EXPECT_EQ(mirror.contains("cancion_0"), c.replaced) << "the synced copy takes a new best";
        if (c.replaced) {
            EXPECT_EQ(mirror["cancion_0"]["puntaje_normal"], 4);
        }
    }
}

}  // namespace lf::test
