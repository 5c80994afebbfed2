// Every shipped sound and song decodes, lasts as long as it should, is heard, does not clip,
// and the whole set stays small.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/ogg_reader.h"
#include "tests/unit/assets/shipped.h"
#include "tools/sounds/catalogue.h"

namespace lf::assets {
namespace {

namespace fs = std::filesystem;

struct Level {
    float peak = 0;
    double rms = 0;
};

Level level_of(const Pcm& pcm) {
    Level level;
    double sum = 0;
    for (float s : pcm.samples) {
        level.peak = std::max(level.peak, std::abs(s));
        sum += double(s) * s;
    }
    level.rms = std::sqrt(sum / std::max<size_t>(1, pcm.samples.size()));
    return level;
}

struct Expected {
    fs::path file;
    double min_seconds, max_seconds;
};

// Loops are exact multiples of their bar; the other lengths are ranges for their purpose.
std::vector<Expected> expected_files() {
    const fs::path sounds = testing::data_dir() / "sounds";
    std::vector<Expected> files = {
        {sounds / "background_music.ogg", 38.39, 38.41},
        {sounds / "musica_fixture.ogg", 15.99, 16.01},
        {sounds / "musica_break_fixture_1.ogg", 3.5, 4.5},
        {sounds / "musica_break_fixture_2.ogg", 3.5, 4.5},
        {sounds / "sound_boton.ogg", 0.03, 0.2},
        {sounds / "sound_ovacionfinal.ogg", 2.5, 5},
        {sounds / "sound_gameover1.ogg", 1, 3},
    };
    for (const std::string& name : sound_names()) {
        if (name.starts_with("sound_")) files.push_back({sounds / (name + ".ogg"), 0.03, 4});
    }
    for (const SongSpec& song : testing::shipped_songs().songs) {
        files.push_back(
            {testing::data_dir() / "music" / ("musica" + std::to_string(song.number) + ".ogg"),
             song.length - 0.01, song.length + 0.01});
    }
    return files;
}

TEST(ShippedSounds, DecodeWithTheirLengthAudibleAndUnclipped) {
    for (const Expected& e : expected_files()) {
        SCOPED_TRACE(e.file.filename().string());
        const auto decoded = decode_ogg(e.file);
        ASSERT_TRUE(decoded.pcm) << decoded.error;
        EXPECT_GE(decoded.pcm->seconds(), e.min_seconds);
        EXPECT_LE(decoded.pcm->seconds(), e.max_seconds);
        const Level level = level_of(*decoded.pcm);
        EXPECT_GT(level.rms, 0.02);
        EXPECT_LT(level.peak, 0.99f);
    }
}

TEST(ShippedSounds, SongsLastBetweenOneAndTwoAndAHalfMinutes) {
    for (const SongSpec& song : testing::shipped_songs().songs) {
        EXPECT_GE(song.length, 60) << song.title;
        EXPECT_LE(song.length, 150) << song.title;
    }
}

// A loop plays on into its own start: its last moments are as full as the rest (the tails
// wrapped over the seam sound there too), never a fade to silence before the repeat.
TEST(ShippedSounds, LoopsPlayThroughTheirSeam) {
    for (const char* name : {"background_music.ogg", "musica_fixture.ogg"}) {
        const auto decoded = decode_ogg(testing::data_dir() / "sounds" / name);
        ASSERT_TRUE(decoded.pcm) << decoded.error;
        const Pcm& whole = *decoded.pcm;
        Pcm end, start;
        const size_t span = 2 * 4410;  // the last and first 100 ms
        end.samples.assign(whole.samples.end() - span, whole.samples.end());
        start.samples.assign(whole.samples.begin(), whole.samples.begin() + span);
        EXPECT_GT(level_of(end).rms, 0.3 * level_of(whole).rms) << name;
        EXPECT_GT(level_of(start).rms, 0.3 * level_of(whole).rms) << name;
    }
}

TEST(ShippedSounds, StayUnderTwelveMegabytes) {
    uintmax_t bytes = 0;
    for (const char* dir : {"sounds", "music"}) {
        for (const auto& entry : fs::directory_iterator(testing::data_dir() / dir))
            bytes += entry.file_size();
    }
    EXPECT_LT(bytes, 12u * 1024 * 1024);
}

TEST(SoundCatalogue, RendersTheSameSamplesEveryTime) {
    for (const char* name : {"sound_wow", "sound_ovacionx4", "sound_explosion"}) {
        const auto a = make_sound(name), b = make_sound(name);
        ASSERT_GT(a.audio.frames(), 0u) << name;
        EXPECT_EQ(a.audio.left, b.audio.left) << name;
    }
    EXPECT_EQ(make_sound("no_such_sound").audio.frames(), 0u);
}

}  // namespace
}  // namespace lf::assets
