// The shipped charts keep every rule of the chart loader and are playable by one player.
#include <gtest/gtest.h>

#include "compete/reference_scores.h"

#include <array>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/unit/assets/shipped.h"
#include "tools/charts/best_score.h"
#include "tools/charts/chart_maker.h"

namespace lf::assets {
namespace {

// A file that cannot be opened reads as an empty string, which EverySongHasThreeCharts reports by
// name. Binary mode keeps the bytes untouched for the comparison with the generator.
std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Shipped {
    SongSpec song;
    Difficulty difficulty;
    IniFile ini;
    std::string text;
};

// Reads every chart from disk again on each call, grouped by song and, within a song, in the order
// of kDifficulties. DensityRisesWithDifficulty relies on that order.
std::vector<Shipped> shipped_charts() {
    std::vector<Shipped> all;
    for (const SongSpec& song : testing::shipped_songs().songs) {
        for (Difficulty d : kDifficulties) {
            const auto text =
                read_text(testing::data_dir() / "charts" / chart_file_name(song.number, d));
            all.push_back({song, d, IniFile::parse(text), text});
        }
    }
    return all;
}

std::string label(const Shipped& s) {
    return chart_file_name(s.song.number, s.difficulty);
}

TEST(ShippedCharts, EverySongHasThreeCharts) {
    const auto songs = testing::shipped_songs();
    ASSERT_TRUE(songs.error.empty()) << songs.error;
    // The other tests loop over this list, so an empty one would let their loops pass without
    // checking a single chart.
    ASSERT_EQ(songs.songs.size(), 7u);
    for (const Shipped& s : shipped_charts())
        EXPECT_FALSE(s.text.empty()) << label(s);
}

// Counts, the position list and the per-lane keys agree the way the loader pairs them.
TEST(ShippedCharts, KeepTheLoadersInvariants) {
    for (const Shipped& s : shipped_charts()) {
        SCOPED_TRACE(label(s));
        const IniFile& ini = s.ini;
        // The default of -1 makes a missing count fail the next check instead of passing as an
        // empty chart.
        const int total = static_cast<int>(ini.read_number("cant", "notas", -1));
        ASSERT_GT(total, 0);
        EXPECT_FALSE(ini.has_key("posicionnotas", "0"));
        EXPECT_FALSE(ini.has_key("posicionnotas", std::to_string(total + 1)));
        std::array<int, 4> named{};
        for (int i = 1; i <= total; ++i) {
            ASSERT_TRUE(ini.has_key("posicionnotas", std::to_string(i))) << "position " << i;
            const double lane = ini.read_number("posicionnotas", std::to_string(i));
            // Compared as a double before the cast, so 2.5 is refused rather than cut to 2, and
            // the index into `named` stays within 0 to 3.
            ASSERT_TRUE(lane == 1 || lane == 2 || lane == 3 || lane == 4) << "position " << i;
            ++named[static_cast<int>(lane) - 1];
        }
        int sum = 0;
        for (int lane = 1; lane <= 4; ++lane) {
            const int count = static_cast<int>(ini.read_number("cant", lane_count_key(lane), -1));
            EXPECT_EQ(count, named[lane - 1]) << lane_section(lane);
            EXPECT_GT(count, 0) << "every lane is used: " << lane_section(lane);
            // The two sections number the same notes differently: lane keys start at 0, hold keys
            // at 1. With a count of 3 the lane section has keys 0, 1 and 2 and the hold section 1,
            // 2 and 3; the checks after the loop refuse a lane key 3 and a hold key 0.
            for (int k = 0; k < count; ++k) {
                EXPECT_TRUE(ini.has_key(lane_section(lane), std::to_string(k)));
                EXPECT_TRUE(ini.has_key(lane_hold_section(lane), std::to_string(k + 1)));
            }
            EXPECT_FALSE(ini.has_key(lane_section(lane), std::to_string(count)));
            EXPECT_FALSE(ini.has_key(lane_hold_section(lane), "0"));
            sum += count;
        }
        EXPECT_EQ(sum, total);
    }
}

// What one player can play: notes in time order, one press per step of the spawner, chords of
// two, one long note at a time, a lane free again before its next note, nothing at the end.
TEST(ShippedCharts, ArePlayable) {
    for (const Shipped& s : shipped_charts()) {
        SCOPED_TRACE(label(s));
        const Chart chart = chart_from_ini(s.ini);
        // Earliest time at which each lane may take its next note, carried from note to note.
        std::array<double, 4> lane_free{};
        double hold_start = -1, hold_end = -1;
        int long_notes = 0, chords = 0;
        for (size_t i = 0; i < chart.notes.size(); ++i) {
            const ChartNote& n = chart.notes[i];
            ASSERT_GE(n.time, 0.5);
            ASSERT_LE(n.time, s.song.length - kQuietEnd);
            if (i > 0) {
                const double gap = n.time - chart.notes[i - 1].time;
                // A negative gap fails too, which is what proves the time order. Notes of a chord
                // share exactly the same time; otherwise they stand at least 0.05 s apart.
                ASSERT_TRUE(gap == 0 || gap >= 3 / 60.0) << "note " << i << " at " << n.time;
                if (gap == 0) {
                    ++chords;
                    ASSERT_NE(n.lane, chart.notes[i - 1].lane);
                    // Equal times are neighbours in an ordered list, so looking two notes back is
                    // enough to find a third.
                    ASSERT_FALSE(i > 1 && chart.notes[i - 2].time == n.time) << "chord of three";
                    // A chord may start with a long note, but not fall under one already held.
                    ASSERT_TRUE(hold_end <= n.time || hold_start == n.time) << "chord under a hold";
                }
            }
            ASSERT_GE(n.time, lane_free[n.lane - 1]) << "lane " << n.lane << " busy at " << n.time;
            // A tap keeps its lane busy for two frames, about 0.033 s; a long note replaces this
            // value below.
            lane_free[n.lane - 1] = n.time + 2 / 60.0;
            if (n.long_note()) {
                ++long_notes;
                // Checked before hold_end moves on, so it still belongs to the previous long note.
                // It also means that at most one note of a chord can be long.
                ASSERT_GE(n.time, hold_end) << "two long notes at once at " << n.time;
                const double end = n.time + hold_steps(n.hold) / 60.0;
                ASSERT_LE(end, s.song.length - kHoldEndMargin);
                hold_start = n.time;
                hold_end = end;
                // The lane stays busy until two frames after the release. A note at 10 s with 30
                // hold steps ends at 10.5 s and frees its lane at about 10.533 s.
                lane_free[n.lane - 1] = end + 2 / 60.0;
            } else {
                EXPECT_EQ(n.hold, 0);
            }
        }
        EXPECT_GT(long_notes, 0);
        EXPECT_GT(chords, 0);
    }
}

TEST(ShippedCharts, NotesSitOnTheSongsGrid) {
    for (const Shipped& s : shipped_charts()) {
        SCOPED_TRACE(label(s));
        // A quarter of a beat, the finest position a note may take.
        const double step = s.song.grid.beat_seconds() / 4;
        for (const ChartNote& n : chart_from_ini(s.ini).notes) {
            const double sixteenths = (n.time - s.song.grid.offset) / step;
            // The tolerance is 0.0002 s expressed in sixteenths: with a beat of 0.4 s the step is
            // 0.1 s, so a note may be off by 0.002 of a step.
            ASSERT_NEAR(sixteenths, std::round(sixteenths), 0.0002 / step) << n.time;
        }
    }
}

TEST(ShippedCharts, DensityRisesWithDifficulty) {
    std::map<int, std::vector<size_t>> counts;
    for (const Shipped& s : shipped_charts())
        counts[s.song.number].push_back(chart_from_ini(s.ini).notes.size());
    for (const auto& [song, n] : counts) {
        // The second chart needs over 20% more notes than the first: 100 notes there ask for at
        // least 121 here. The third only has to exceed the second.
        EXPECT_LT(n[0] * 1.2, n[1]) << "song " << song;
        EXPECT_LT(n[1], n[2]) << "song " << song;
    }
}

// The files are what the generator makes now, and it makes the same bytes every time.
TEST(ShippedCharts, MatchTheGeneratorByteForByte) {
    for (const Shipped& s : shipped_charts()) {
        const std::string made = chart_text(make_chart(s.song, s.difficulty));
        // Making the chart twice in one process shows up any state or randomness that leaks from
        // one run into the next.
        EXPECT_EQ(made, chart_text(make_chart(s.song, s.difficulty))) << label(s);
        EXPECT_EQ(made, s.text) << label(s) << " is stale: run tools/make-assets";
    }
}

TEST(ShippedCharts, ReferenceTableHoldsEachChartsBestScore) {
    std::ifstream in(testing::source_dir() / "tools/songs/reference_scores.json");
    const auto table = nlohmann::json::parse(in);
    for (const Shipped& s : shipped_charts()) {
        SCOPED_TRACE(label(s));
        // Scores the chart as read from the shipped file, with the song's length as the music's
        // end. A missing table entry throws from at() and fails the test.
        const auto report = best_score(chart_from_ini(s.ini), s.song.length, s.difficulty);
        EXPECT_EQ(report.dropped, 0);
        EXPECT_EQ(report.rounds, 3);
        EXPECT_EQ(report.bonuses, 3);
        const auto& row = table.at("songs").at(std::to_string(s.song.number));
        EXPECT_EQ(row.at(std::string(difficulty_name(s.difficulty))).get<int64_t>(), report.score);
        if (s.difficulty == Difficulty::hard) {
            // Only the hard chart feeds this table. The second number of the pair is its best
            // score and the first must lie below it.
            const auto pair = table.at("top_puntajes").at(std::to_string(s.song.number));
            EXPECT_EQ(pair[1].get<int64_t>(), report.score);
            EXPECT_LT(pair[0].get<int64_t>(), pair[1].get<int64_t>());
        }
    }
}

}  // namespace
}  // namespace lf::assets

namespace lf::assets {
namespace {

// The table the game seeds at start-up is the one the charts allow.
TEST(ShippedCharts, TheGamesSeededReferenceTableMatchesTheCharts) {
    std::ifstream in(testing::source_dir() / "tools/songs/reference_scores.json");
    const auto table = nlohmann::json::parse(in);
    // Comparing dumps ignores the file's spacing and line breaks, but not its values: 5 and 5.0
    // would differ.
    EXPECT_EQ(compete::builtin_reference_scores().dump(), table.at("top_puntajes").dump());
}

}  // namespace
}  // namespace lf::assets
