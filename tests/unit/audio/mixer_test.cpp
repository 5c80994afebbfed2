// The mixer on the virtual driver: positions, pause, fades, gains, looping, ends and the limit.
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/audio/virtual_driver.h"
#include "platform/clock.h"
#include "tests/unit/audio/test_sounds.h"

namespace lf {
namespace {

class AudioMixerTest : public ::testing::Test {
  protected:
    // Advances like the game loop: `frames` frames of 1/60 s.
    void run_frames(int frames) {
        for (int i = 0; i < frames; ++i)
            driver.advance(kFrameSeconds);
    }
    VoiceId play(bool loop = false, int priority = 0) {
        auto v = mixer.play(tone, priority, loop);
        EXPECT_TRUE(v.has_value());
        return v.value_or(VoiceId{0});
    }
    double position(VoiceId v) { return mixer.get_position(v).value_or(-1); }

    Mixer mixer;
    VirtualAudioDriver driver{mixer};
    AssetId tone = mixer.add_asset("tone", test::constant_pcm(1.0, 0.25f));
};

TEST_F(AudioMixerTest, PositionAdvancesExactlyWithTheClock) {
    const VoiceId v = play();
    run_frames(30);
    EXPECT_EQ(position(v), 0.5);
    EXPECT_EQ(driver.mixed_frames(), 22050);
    // Real-clock deltas are not whole frames; no fraction is lost over time.
    for (int i = 0; i < 10; ++i)
        driver.advance(0.0171);
    EXPECT_EQ(driver.mixed_frames(), 29591);  // round(0.671 s × 44100)
    EXPECT_EQ(position(v), 29591.0 / kMixRate);
}

TEST_F(AudioMixerTest, PauseHoldsThePositionAndResumeContinues) {
    const VoiceId v = play();
    run_frames(15);
    mixer.pause(v);
    run_frames(60);
    EXPECT_EQ(position(v), 0.25);
    EXPECT_TRUE(mixer.is_paused(v));
    EXPECT_FALSE(mixer.is_playing(v));
    EXPECT_FALSE(mixer.is_playing_asset(tone));
    EXPECT_EQ(driver.last_peak(), 0.0f);
    mixer.resume(v);
    run_frames(15);
    EXPECT_EQ(position(v), 0.5);
    EXPECT_TRUE(mixer.is_playing(v));
}

TEST_F(AudioMixerTest, PauseAllAndResumeAllReachEveryCopy) {
    const VoiceId a = play(), b = play();
    mixer.pause_all();
    EXPECT_TRUE(mixer.is_paused(a) && mixer.is_paused(b));
    mixer.resume_all();
    EXPECT_TRUE(mixer.is_playing(a) && mixer.is_playing(b));
}

TEST_F(AudioMixerTest, SetPositionClampsToTheSound) {
    struct Case {
        double requested, expected;
    };
    const Case cases[] = {{0.4, 0.4}, {-1, 0}, {5, 1.0}, {std::nan(""), 0}};
    for (const Case& c : cases) {
        const VoiceId v = play();
        ASSERT_TRUE(mixer.set_position(v, c.requested));
        EXPECT_DOUBLE_EQ(position(v), c.expected) << c.requested;
    }
    // Also while paused, and playing continues from there.
    const VoiceId v = play();
    mixer.pause(v);
    mixer.set_position(v, 0.5);
    mixer.resume(v);
    run_frames(6);
    EXPECT_DOUBLE_EQ(position(v), 0.6);
    EXPECT_FALSE(mixer.set_position(VoiceId{999}, 0.1));
}

// A device plays what was rendered some frames ago: a start, pause, resume or move is heard
// only once the device reaches the frame it was made at.
TEST_F(AudioMixerTest, PositionsAtAHeardFrameFollowWhatWasRenderedThen) {
    std::vector<float> block(2 * 1024);
    const VoiceId v = play();
    mixer.render(block);
    mixer.render(block);  // voice at 2048
    mixer.pause(v);
    mixer.render(block);  // held at 2048 over mixer frames 2048..3072
    mixer.resume(v);
    mixer.render(block);  // voice at 3072 at mixer frame 4096
    mixer.set_position(v, 0.5);
    const VoiceId later = play();
    struct Case {
        VoiceId voice;
        int64_t heard, expected;
    };
    const Case cases[] = {
        {v, 0, 0},          {v, 1000, 1000},   {v, 2048, 2048},  {v, 2500, 2048},  {v, 3072, 2048},
        {v, 3172, 2148},    {v, 4000, 2976},   {v, 4096, 22050}, {v, 4196, 22150}, {later, 4000, 0},
        {later, 4196, 100}, {v, 99999, 44100},  // a voice that does not loop stops at its end
    };
    for (const Case& c : cases)
        EXPECT_EQ(mixer.get_position(c.voice, c.heard), c.expected / double(kMixRate))
            << "heard at " << c.heard;
    EXPECT_EQ(mixer.get_position(v), 22050.0 / kMixRate);  // by default, the next to render
}

TEST_F(AudioMixerTest, FadeIsLinearAndEndsAfterExactlyItsDuration) {
    const VoiceId v = play(true);
    mixer.set_gain(v, 0.0, 1000);
    EXPECT_EQ(mixer.get_gain(v), 1.0);
    run_frames(30);
    EXPECT_DOUBLE_EQ(mixer.get_gain(v), 0.5);
    run_frames(29);
    EXPECT_GT(mixer.get_gain(v), 0.0);
    EXPECT_GT(driver.last_peak(), 0.0f);
    run_frames(1);
    EXPECT_EQ(mixer.get_gain(v), 0.0);
    run_frames(1);
    EXPECT_EQ(driver.last_peak(), 0.0f);  // silent once faded out, yet still playing
    EXPECT_TRUE(mixer.is_playing(v));
}

TEST_F(AudioMixerTest, FadeStartsFromTheCurrentValue) {
    const VoiceId v = play(true);
    mixer.set_gain(v, 0.0, 1000);
    run_frames(30);               // at 0.5
    mixer.set_gain(v, 1.0, 500);  // back up from 0.5
    run_frames(15);
    EXPECT_DOUBLE_EQ(mixer.get_gain(v), 0.75);
    mixer.set_gain(v, 0.2, 0);  // at once
    EXPECT_DOUBLE_EQ(mixer.get_gain(v), 0.2);
    mixer.set_gain(v, 7.0, 0);  // gains stay within 0..1
    EXPECT_EQ(mixer.get_gain(v), 1.0);
}

TEST_F(AudioMixerTest, AssetGainAppliesToCurrentAndLaterCopies) {
    const VoiceId before = play(true);
    mixer.set_asset_gain(tone, 0.0, 500);
    run_frames(15);
    EXPECT_DOUBLE_EQ(mixer.get_asset_gain(tone), 0.5);
    run_frames(15);
    const VoiceId later = play(true);
    run_frames(1);
    EXPECT_EQ(driver.last_peak(), 0.0f);
    EXPECT_EQ(mixer.get_gain(later), 1.0);  // the handle's own gain is untouched
    mixer.set_asset_gain(tone, 1.0, 0);
    mixer.stop(before);
    run_frames(1);
    EXPECT_FLOAT_EQ(driver.last_peak(), 0.25f);
}

TEST_F(AudioMixerTest, LoopingWrapsAndNonLoopingEnds) {
    const VoiceId looping = play(true);
    const VoiceId once = play(false);
    run_frames(60);  // exactly the sound's length
    EXPECT_FALSE(mixer.is_playing(once));
    EXPECT_FALSE(mixer.get_position(once).has_value());
    EXPECT_TRUE(mixer.is_playing(looping));
    run_frames(30);
    EXPECT_EQ(position(looping), 0.5);
    EXPECT_EQ(mixer.voice_count(), 1);
}

TEST_F(AudioMixerTest, StopOfAHandleLeavesOtherCopies) {
    const VoiceId a = play(), b = play();
    mixer.stop(a);
    EXPECT_FALSE(mixer.is_playing(a));
    EXPECT_TRUE(mixer.is_playing(b));
    EXPECT_TRUE(mixer.is_playing_asset(tone));
    mixer.stop_all(tone);
    EXPECT_FALSE(mixer.is_playing_asset(tone));
    // Handles are never reused, so an old one stays dead.
    const VoiceId c = play();
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_FALSE(mixer.is_playing(a));
}

TEST_F(AudioMixerTest, LowestPriorityGivesWayAtTheVoiceLimit) {
    Mixer small({.max_voices = 2});
    const AssetId s = small.add_asset("s", test::constant_pcm(1.0, 0.1f));
    const auto high = small.play(s, 5, true);
    const auto low = small.play(s, 1, true);
    const auto mid = small.play(s, 3, true);
    ASSERT_TRUE(high && low && mid);
    EXPECT_FALSE(small.is_playing(*low));
    EXPECT_TRUE(small.is_playing(*high) && small.is_playing(*mid));
    EXPECT_FALSE(small.play(s, 0, true).has_value());  // outranked by everything
    const auto equal = small.play(s, 3, true);         // an equal takes the older one's place
    ASSERT_TRUE(equal);
    EXPECT_FALSE(small.is_playing(*mid));
    EXPECT_TRUE(small.is_playing(*high));
}

TEST_F(AudioMixerTest, SumIsScaledByMasterAndClipped) {
    struct Case {
        int copies;
        double master;
        float expected;
    };
    const Case cases[] = {{1, 1.0, 0.25f}, {3, 1.0, 0.75f}, {6, 1.0, 1.0f}, {6, 0.5, 0.75f}};
    for (const Case& c : cases) {
        Mixer m;
        const AssetId a = m.add_asset("a", test::constant_pcm(0.1, 0.25f));
        for (int i = 0; i < c.copies; ++i)
            m.play(a, 0, false);
        m.set_master_gain(c.master);
        std::vector<float> out(64);
        m.render(out);
        for (float s : out)
            ASSERT_FLOAT_EQ(s, c.expected) << c.copies << " x " << c.master;
    }
}

TEST_F(AudioMixerTest, RemovedAssetStopsItsCopiesAndUnknownIdsAreHarmless) {
    const VoiceId v = play(true);
    EXPECT_TRUE(mixer.remove_asset(tone));
    EXPECT_FALSE(mixer.is_playing(v));
    EXPECT_FALSE(mixer.find_asset("tone").has_value());
    EXPECT_FALSE(mixer.play(tone, 0, false).has_value());
    EXPECT_EQ(mixer.length(tone), 0.0);
    EXPECT_FALSE(mixer.remove_asset(tone));
    mixer.set_gain(v, 0.5, 100);
    EXPECT_EQ(mixer.get_gain(v), 0.0);
    run_frames(1);
}

}  // namespace
}  // namespace lf
