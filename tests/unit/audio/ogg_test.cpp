// Writing and reading .ogg files: lengths survive, other rates are resampled, bad files fail.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/audio/ogg_reader.h"
#include "platform/audio/ogg_writer.h"
#include "tests/unit/audio/test_sounds.h"

namespace lf {
namespace {

// Rising zero crossings of the left channel: a tone's frequency times its length.
int rising_crossings(const Pcm& pcm) {
    int count = 0;
    // Starts at frame 1 because a crossing needs the frame before it; 2 * i picks the left sample
    // of interleaved stereo. A sound of fewer than two frames gives 0.
    for (int64_t i = 1; i < pcm.frames(); ++i)
        if (pcm.samples[2 * (i - 1)] < 0 && pcm.samples[2 * i] >= 0) ++count;
    return count;
}

// Averages over both channels together, so a tone copied to both sides gives the same figure as
// one side alone. An empty sound gives 0 / 0, a NaN, which fails the EXPECT_NEAR on it.
double rms(const Pcm& pcm) {
    double sum = 0;
    for (float s : pcm.samples)
        sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(pcm.samples.size()));
}

TEST(AudioOggTest, DecodesAtTheMixFormatWhateverTheFileRate) {
    struct Case {
        int rate, channels;
    };
    // Every file lasts 0.5 s, so the expected count is the same for each row: the 8000 Hz file
    // holds 4000 frames and must still decode to 0.5 × 44100 = 22050.
    const Case cases[] = {{44100, 2}, {44100, 1}, {22050, 1}, {48000, 2}, {8000, 1}};
    test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " channels");
        const auto path = dir / "tone.ogg";
        test::write_tone(path, 0.5, c.rate, c.channels, 200);
        const DecodeResult got = decode_ogg(path);
        ASSERT_TRUE(got.pcm) << got.error;
        EXPECT_NEAR(got.pcm->frames(), 22050, 1);
        // The pitch is kept: 200 Hz over 0.5 s.
        EXPECT_NEAR(rising_crossings(*got.pcm), 100, 1);
        // A 0.5 sine has an RMS of 0.354; lossy coding keeps it close.
        EXPECT_NEAR(rms(*got.pcm), 0.354, 0.03);
        // Mono reaches both sides.
        EXPECT_NEAR(got.pcm->samples[2 * 1000], got.pcm->samples[2 * 1000 + 1], 1e-6);
    }
}

TEST(AudioOggTest, BrokenFilesFailWithAMessageNamingTheFile) {
    test::TempDir dir;
    test::write_tone(dir / "good.ogg", 0.2);
    std::ifstream good(dir / "good.ogg", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(good)), {});
    struct Case {
        const char* name;
        std::string content;
    };
    // For the last two rows the name alone decides what is put on disk; their content is never
    // written.
    const Case cases[] = {
        {"empty.ogg", ""},
        {"text.ogg", "this is not a sound"},
        {"cut.ogg", bytes.substr(0, 60)},
        {"folder.ogg", ""},
        {"missing.ogg", ""},
    };
    for (const Case& c : cases) {
        const auto path = dir / c.name;
        if (std::string(c.name) == "folder.ogg") {
            std::filesystem::create_directory(path);
        } else if (std::string(c.name) != "missing.ogg") {
            // The temporary stream closes at the end of this statement, so the bytes are written
            // out before decode_ogg opens the path.
            std::ofstream(path, std::ios::binary) << c.content;
        }
        const DecodeResult got = decode_ogg(path);
        EXPECT_FALSE(got.pcm) << c.name;
        EXPECT_NE(got.error.find(path.string()), std::string::npos) << got.error;
    }
}

TEST(AudioOggTest, SoundsPastTheLengthCapAreRefused) {
    test::TempDir dir;
    test::write_tone(dir / "long.ogg", 0.3);
    // One 0.3 s file is tried on both sides of its length, so the refusal at 0.25 s comes from the
    // cap and not from the file.
    EXPECT_TRUE(decode_ogg(dir / "long.ogg", 0.35).pcm);
    const DecodeResult got = decode_ogg(dir / "long.ogg", 0.25);
    EXPECT_FALSE(got.pcm);
    EXPECT_NE(got.error.find("long.ogg"), std::string::npos) << got.error;
}

TEST(AudioOggTest, WriterRefusesBadInputAndLeavesNoFile) {
    test::TempDir dir;
    // Three whole mono frames, but one and a half stereo ones: the first row fails on its channel
    // count, the two mono rows on rate or path alone.
    const std::vector<float> three = {0.1f, 0.2f, 0.3f};
    struct Case {
        std::filesystem::path path;
        OggFormat format;
    };
    const Case cases[] = {
        {dir / "odd.ogg", {2, 44100, 0.5f}},  // not whole stereo frames
        {dir / "rate.ogg", {1, 0, 0.5f}},     // the encoder refuses rate 0
        {dir / "no" / "such" / "dir.ogg", {1, 44100, 0.5f}},
    };
    for (const Case& c : cases) {
        const AudioStatus status = write_ogg(c.path, three, c.format);
        EXPECT_FALSE(status.ok()) << c.path;
        EXPECT_NE(status.error.find(c.path.string()), std::string::npos) << status.error;
        EXPECT_FALSE(std::filesystem::exists(c.path));
    }
    // Also catches leftovers under other names, and a "no" folder made on the way to the third
    // path.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace lf
