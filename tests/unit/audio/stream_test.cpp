// Music decoded while it plays: a streamed copy sounds exactly like the sound decoded whole,
// through block seams, moves and loops, while holding only a few blocks.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/audio/mixer.h"
#include "platform/audio/music_feed.h"
#include "platform/audio/ogg_reader.h"
#include "platform/audio/ogg_stream.h"
#include "tests/unit/audio/test_sounds.h"

namespace lf {
namespace {

TEST(AudioStreamTest, AStreamedCopyPlaysTheSamplesOfTheWholeSound) {
    struct Case {
        int rate, channels, workers;
    };
    // With no workers the mixer decodes every block itself, as it does when it gets ahead of them.
    const Case cases[] = {{44100, 2, 2}, {22050, 1, 2}, {48000, 2, 2}, {44100, 2, 0}};
    test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " channels, "
                                        << c.workers << " workers");
        const auto path = dir / "music.ogg";
        test::write_tone(path, 1.5, c.rate, c.channels, 300);
        const DecodeResult decoded = decode_ogg(path);
        OggStream::Opened opened = OggStream::open(path);
        ASSERT_TRUE(decoded.pcm && opened.stream) << decoded.error << opened.error;
        Mixer whole, streamed({.decode_workers = c.workers});
        const auto w = whole.play(whole.add_asset("m", decoded.pcm), 0, true);
        const auto s = streamed.play(streamed.add_streamed("m", std::move(opened.stream)), 0, true);
        ASSERT_TRUE(w && s);
        EXPECT_EQ(streamed.length(streamed.find_asset("m").value()), decoded.pcm->seconds());
        std::vector<float> a(2 * 1000), b(2 * 1000);
        // 4.5 s in blocks of 1000 frames: seams of every kind, two loops, a long move back
        // (decoded again) and a short one (to frames still held).
        for (int block = 0; block < 200; ++block) {
            if (block == 40 || block == 120) {
                const double to = block == 40 ? 0.3 : whole.get_position(*w).value() - 0.01;
                whole.set_position(*w, to);
                streamed.set_position(*s, to);
            }
            whole.render(a);
            streamed.render(b);
            ASSERT_EQ(a, b) << "block " << block;
            ASSERT_EQ(whole.get_position(*w), streamed.get_position(*s)) << "block " << block;
        }
        // What is decoded ahead, the block being played, and the decoder's own few blocks.
        EXPECT_LT(streamed.music_use().bytes,
                  (kFeedAheadFrames + 5 * kStreamBlockFrames) * kMixChannels * sizeof(float));
    }
}

// Garbage late in the file: the copy plays up to the bad spot and ends there, with the same
// samples however far ahead the workers got.
TEST(AudioStreamTest, ADamagedFilePlaysTheSameWhoeverDecodesIt) {
    test::TempDir dir;
    const auto path = dir / "damaged.ogg";
    test::write_tone(path, 3.0);
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (size_t i = bytes.size() * 8 / 10; i < bytes.size() * 8 / 10 + 16; ++i)
        bytes[i] = static_cast<char>(i * 37);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    std::vector<std::vector<float>> heard;
    for (const int workers : {0, 2, 2}) {
        Mixer mixer({.decode_workers = workers});
        OggStream::Opened opened = OggStream::open(path);
        ASSERT_TRUE(opened.stream) << opened.error;
        ASSERT_TRUE(mixer.play(mixer.add_streamed("m", std::move(opened.stream)), 0, false));
        std::vector<float> all, block(2 * 700);
        for (int i = 0; i < 250 && mixer.voice_count() > 0; ++i) {
            mixer.render(block);
            all.insert(all.end(), block.begin(), block.end());
        }
        heard.push_back(std::move(all));
    }
    EXPECT_EQ(heard[0], heard[1]);
    EXPECT_EQ(heard[0], heard[2]);
    // It stops at the bad spot, part way through.
    EXPECT_GT(heard[0].size(), 2u * kMixRate);
    EXPECT_LT(heard[0].size(), 2u * 2 * kMixRate);
}

TEST(AudioStreamTest, BrokenOrOverlongFilesAreRefusedWhenOpened) {
    test::TempDir dir;
    test::write_tone(dir / "long.ogg", 0.3);
    std::ofstream(dir / "text.ogg") << "this is not a sound";
    EXPECT_TRUE(OggStream::open(dir / "long.ogg", 0.35).stream);
    for (const auto& [name, cap] : {std::pair{"long.ogg", 0.25}, {"text.ogg", 600.0}}) {
        const OggStream::Opened got = OggStream::open(dir / name, cap);
        EXPECT_FALSE(got.stream) << name;
        EXPECT_NE(got.error.find(name), std::string::npos) << got.error;
    }
}

TEST(AudioStreamTest, AMissingFileLeavesTheStreamedAssetSilentNotBroken) {
    test::TempDir dir;
    const auto path = dir / "music.ogg";
    test::write_tone(path, 0.5);
    Mixer mixer;
    const AssetId music = mixer.add_streamed("m", OggStream::open(path).stream);
    ASSERT_TRUE(mixer.play(music, 0, false));  // the copy opened with the asset
    std::filesystem::remove(path);
    EXPECT_FALSE(mixer.play(music, 0, false));  // a further copy needs the file
    EXPECT_EQ(mixer.voice_count(), 1);
}

}  // namespace
}  // namespace lf
