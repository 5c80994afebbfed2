// Music decoded while it plays: a streamed copy sounds exactly like the sound decoded whole,
// through block seams, moves and loops, while holding only a few blocks.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/audio/mixer.h"
#include "platform/audio/ogg_reader.h"
#include "platform/audio/ogg_stream.h"
#include "tests/unit/audio/test_sounds.h"

namespace lf {
namespace {

TEST(AudioStreamTest, AStreamedCopyPlaysTheSamplesOfTheWholeSound) {
    struct Case {
        int rate, channels;
    };
    const Case cases[] = {{44100, 2}, {22050, 1}, {48000, 2}};
    test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " channels");
        const auto path = dir / "music.ogg";
        test::write_tone(path, 1.5, c.rate, c.channels, 300);
        const DecodeResult decoded = decode_ogg(path);
        OggStream::Opened opened = OggStream::open(path);
        ASSERT_TRUE(decoded.pcm && opened.stream) << decoded.error << opened.error;
        Mixer whole, streamed;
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
        EXPECT_LT(streamed.music_use().bytes, 256u * 1024);
    }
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
