// The audio service: assets from files by name, file streams, and both drivers.
#include "platform/audio/audio.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <thread>

#include "platform/clock.h"
#include "tests/unit/audio/test_sounds.h"

namespace lf {
namespace {

// Each test gets a virtual service, whose clock moves only when run_frames advances it, and a
// half-second tone on disk.
class AudioServiceTest : public ::testing::Test {
  protected:
    void SetUp() override { test::write_tone(tone_path, 0.5); }
    void run_frames(int frames) {
        for (int i = 0; i < frames; ++i)
            audio->advance(kFrameSeconds);
    }

    // The order of these members matters: tone_path is built from `dir`, and `audio` comes last so
    // that it is destroyed before the folder is removed.
    test::TempDir dir;
    std::filesystem::path tone_path = dir / "tone.ogg";
    std::unique_ptr<Audio> audio = Audio::open_virtual();
};

TEST_F(AudioServiceTest, LoadsANamedAssetAndPlaysItOnTheGameClock) {
    const AssetResult loaded = audio->load_asset("sound_wosh1", tone_path);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    EXPECT_EQ(audio->find_asset("sound_wosh1"), loaded.id);
    EXPECT_NEAR(audio->length(*loaded.id), 0.5, 1.0 / kMixRate);
    const auto v = audio->play(*loaded.id, 0, false);
    ASSERT_TRUE(v);
    // 15 frames of 1/60 s are 0.25 s, which is 11025 frames at 44100 Hz.
    run_frames(15);
    EXPECT_EQ(audio->get_position(*v), 0.25);
    EXPECT_EQ(audio->mixed_frames(), 11025);
    // 31 frames in all, about 0.517 s, take the voice past the end of the 0.5 s tone.
    run_frames(16);
    EXPECT_FALSE(audio->is_playing(*v));
    EXPECT_FALSE(audio->is_playing_asset(*loaded.id));
}

TEST_F(AudioServiceTest, FailedLoadsNameTheFileAndRegisterNothing) {
    const auto missing = dir / "missing.ogg";
    const AssetResult got = audio->load_asset("background_music", missing);
    EXPECT_FALSE(got.ok());
    EXPECT_NE(got.error.find(missing.string()), std::string::npos) << got.error;
    EXPECT_FALSE(audio->find_asset("background_music"));
    EXPECT_FALSE(audio->create_stream(missing).ok());

    ASSERT_TRUE(audio->load_asset("tone", tone_path).ok());
    // A name can be registered once; loading it again is refused even with the same file, and the
    // error names the asset.
    const AssetResult again = audio->load_asset("tone", tone_path);
    EXPECT_FALSE(again.ok());
    EXPECT_NE(again.error.find("tone"), std::string::npos);
}

TEST_F(AudioServiceTest, StreamsPlayUntilDestroyed) {
    const AssetResult stream = audio->create_stream(tone_path);
    ASSERT_TRUE(stream.ok()) << stream.error;
    const auto v = audio->play(*stream.id, 0, true);
    ASSERT_TRUE(v);
    // 45 frames are 0.75 s, so the looping 0.5 s tone has wrapped and stands at 0.25 s.
    run_frames(45);
    EXPECT_EQ(audio->get_position(*v), 0.25);  // looped once
    EXPECT_TRUE(audio->destroy_stream(*stream.id));
    EXPECT_FALSE(audio->is_playing(*v));
    // The id stays dead after the first call: destroying it again reports false and playing it
    // gives no voice.
    EXPECT_FALSE(audio->destroy_stream(*stream.id));
    EXPECT_FALSE(audio->play(*stream.id, 0, false));
    // A named asset is not a stream and survives destroy_stream.
    const AssetResult named = audio->load_asset("tone", tone_path);
    EXPECT_FALSE(audio->destroy_stream(*named.id));
    EXPECT_TRUE(audio->play(*named.id, 0, false));
}

TEST_F(AudioServiceTest, TwoServicesShareNothing) {
    auto other = Audio::open_virtual();
    ASSERT_TRUE(audio->load_asset("tone", tone_path).ok());
    EXPECT_FALSE(other->find_asset("tone"));
    audio->set_master_gain(0.3);
    EXPECT_EQ(other->master_gain(), 1.0);
}

TEST_F(AudioServiceTest, DeviceDriverOpensPlaysAndCloses) {
    // Has to be set before the device opens, since SDL reads it when it picks a driver. The dummy
    // driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::Opened opened = Audio::open_device();
    if (!opened.audio) GTEST_SKIP() << "no audio driver: " << opened.error;
    Audio& device = *opened.audio;
    EXPECT_FALSE(device.is_virtual());
    const auto long_tone = dir / "long.ogg";
    // Two seconds leave the voice time to keep sounding through the 40 samples of its position
    // below, which take at least 0.12 s.
    test::write_tone(long_tone, 2.0);
    const AssetResult loaded = device.load_asset("tone", long_tone);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    const auto v = device.play(*loaded.id, 0, false);
    ASSERT_TRUE(v);
    // A file stream beside it: decoded ahead by the mixer's workers, pulled by the device.
    const AssetResult stream = device.create_stream(long_tone);
    ASSERT_TRUE(stream.ok()) << stream.error;
    const auto streamed = device.play(*stream.id, 0, false);
    ASSERT_TRUE(streamed);
    // The device's own thread moves the voice on; what is heard never steps back, also across
    // the device's blocks.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits for the first block to be pulled, for at most 5 s; if the position is still 0 by then,
    // the check below fails instead of the test hanging.
    while (device.get_position(*v).value_or(0) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    double last = device.get_position(*v).value_or(0);
    EXPECT_GT(last, 0.0);
    for (int i = 0; i < 40; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        // A voice that has ended gives no position; reading it as 2.0, the tone's full length,
        // keeps a normal end from looking like a step back.
        const double now = device.get_position(*v).value_or(2.0);
        EXPECT_GE(now, last);
        last = now;
    }
    EXPECT_GT(device.get_position(*streamed).value_or(0), 0.0);
    // Closes the service without stopping its voices first. `device` refers to the object
    // destroyed here, so nothing may use it afterwards.
    opened.audio.reset();
}

}  // namespace
}  // namespace lf
