// Whole shipped charts played by the auto-player through the lane keys, against a reference
// model of the scoring rules worked out from the chart alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/platform.h"
#include "platform/files/ini_file.h"
#include "play_rig.h"
#include "songs/chart_loader.h"
#include "songs/play/autoplay.h"
#include "songs/play/play_display.h"
#include "songs/play/play_globals.h"

namespace lf::test {

namespace {

// The rules as a player sees them, one-player room, perfect play:
// - the clock reads (frame - 150) / 60 at the frame's step, frame 0 being the room's opening;
// - one chart note a step is examined, spawned once clock + 1.6 s reaches its time; after 10 s
//   one more than 0.05 s late is dropped; none once 0.3 s of music or less is left;
// - a note is hit 96 frames after its spawn; one within 0.02 s of the previous spawned note
//   stands at its y, so is hit with it;
// - a hit adds the multiplier, and every 10th hit in a row steps it, x1 up to x4;
// - a long note's tail adds the multiplier every frame from its hit for max(10, hold) frames,
//   after that frame's hits.
struct Expected {
    int puntaje = 0, acertadas = 0, combomax = 0;
};

struct Spawn {
    int hit_frame;
    double hold;
};

std::vector<Spawn> spawns(const songs::Chart& chart, double music_seconds) {
    const songs::ChartNotes& n = chart.notas;
    std::map<int, int> next_of_lane;
    std::vector<Spawn> out;
    std::optional<double> last_time;
    int frame = 1;
    for (int i = 1; i <= n.cantTotal; ++i, ++frame) {
        const songs::ChartLane& lane = n.lane(n.posicionNotas[i]);
        const int k = next_of_lane[n.posicionNotas[i]]++;
        const double t = lane.times[k];
        auto clock = [&] { return (frame - 150) / 60.0; };
        while (clock() + 1.6 < t && music_seconds - clock() > 0.3)
            ++frame;
        if (music_seconds - clock() <= 0.3) break;
        if (clock() > 10 && clock() + 1.6 - t > 0.05) continue;
        int hit = frame + 96;
        if (last_time && t - *last_time <= 0.02 + 1e-9) hit = out.back().hit_frame;
        out.push_back({hit, lane.durations[k + 1]});
        last_time = t;
    }
    return out;
}

Expected reference(const songs::Chart& chart, double music_seconds) {
    const std::vector<Spawn> notes = spawns(chart, music_seconds);
    std::map<int, int> hits_at;
    std::map<int, int> holds_at;  // frames at which a tail scores, counted per tail
    for (const Spawn& s : notes) {
        ++hits_at[s.hit_frame];
        if (s.hold <= 5) continue;
        const int steps = static_cast<int>(std::ceil(10 * std::max(1.0, s.hold / 10) - 1e-5));
        for (int f = 0; f < steps; ++f)
            ++holds_at[s.hit_frame + f];
    }
    Expected e;
    int multiplier = 1, run = 0;
    const int last =
        std::max(hits_at.rbegin()->first, holds_at.empty() ? 0 : holds_at.rbegin()->first);
    for (int f = hits_at.begin()->first; f <= last; ++f) {
        for (int h = 0; h < hits_at[f]; ++h) {
            e.puntaje += multiplier;
            if (++run == 10) run = 0, multiplier = std::min(4, multiplier + 1);
        }
        e.puntaje += multiplier * holds_at[f];
    }
    e.acertadas = e.combomax = static_cast<int>(notes.size());
    return e;
}

struct ShippedChart {
    int song;
    const char* difficulty;
};

}  // namespace

class AutoplayShippedChart : public ::testing::TestWithParam<ShippedChart> {};

TEST_P(AutoplayShippedChart, ScoresWhatTheRulesAllow) {
    const ShippedChart c = GetParam();
    PlaySetup setup;
    setup.chart = songs::chart_file_name(c.song, c.difficulty);
    setup.song = c.song;
    setup.difficulty = c.difficulty;
    PlayRig rig(std::string("auto") + std::to_string(c.song) + c.difficulty, setup);
    auto ini = songs::open_chart(rig.game().platform().files(), setup.chart);
    ASSERT_TRUE(ini);
    const songs::ChartParse parsed = songs::parse_chart(*ini);
    ASSERT_TRUE(parsed.chart) << parsed.refusal;
    songs::set_autoplay(rig.game(), true);
    ASSERT_TRUE(rig.play_to_end(60 * 200));
    const Expected e = reference(*parsed.chart, rig.driver()->segundos_totales);
    const songs::PlayGlobals& p = songs::play_globals(rig.game());
    EXPECT_EQ(p.puntaje, e.puntaje);
    EXPECT_EQ(p.acertadas, e.acertadas);
    EXPECT_EQ(p.combomax, e.combomax);
    EXPECT_EQ(p.miss, 0);
    EXPECT_EQ(p.notasabajo, e.acertadas);
    auto bar = songs::lives_bar(rig.game(), false);
    EXPECT_EQ(bar->image_index, bar->last_frame());  // never past its last frame
}

INSTANTIATE_TEST_SUITE_P(Charts, AutoplayShippedChart, ::testing::ValuesIn([] {
                             std::vector<ShippedChart> all;
                             for (int song = 0; song < 7; ++song)
                                 for (const char* d : {"easy", "normal", "hard"})
                                     all.push_back({song, d});
                             return all;
                         }()),
                         [](const auto& info) {
                             return "song" + std::to_string(info.param.song) +
                                    info.param.difficulty;
                         });

}  // namespace lf::test
