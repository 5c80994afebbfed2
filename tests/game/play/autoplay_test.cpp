// Whole shipped charts played by the auto-player through the lane keys, against a reference
// model of the scoring rules worked out from the chart alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

#include "platform/files/ini_file.h"
#include "platform/root/platform.h"
#include "play_rig.h"
#include "songs/chart_loader.h"
#include "songs/play/autoplay.h"
#include "songs/play/play_display.h"
#include "songs/play/play_globals.h"

namespace lf::test {

namespace {

// The rules as a player sees them, one-player room, perfect play. Frame 0 is the room's
// opening. Within a frame the driver steps first, then the lane buttons green to yellow, then
// the tails (made after the buttons); a round banner goes in the alarms, before all of them.
// - the clock reads (frame - 150) / 60 at the driver's step, the music's position, also after
//   the resyncs (the first at frame 450): a resync sets it a frame's time behind in the alarms
//   and the step's advance brings it on; clock and chart times are compared to a nanosecond
//   (the game's clock sums frame times, chart times come from text);
// - one chart note a step is examined, spawned once clock + 1.6 s reaches its time; after 10 s
//   one more than 0.05 s late is dropped; none once 0.3 s of music or less is left;
// - a note is hit 96 frames after its spawn; one within 0.02 s of the previous spawned note
//   stands at its y, so is hit with it, in its lane's turn;
// - a hit adds the multiplier, and every 10th hit in a row steps it: x1 up to x4 one at a
//   time; in the bonus mode it doubles, x1 -> x2 -> x4 -> x8, x3 -> x6 -> x8;
// - a long note's tail adds the multiplier every frame from its hit for max(10, hold) frames,
//   after that frame's hits: a bonus started or ended by a hit counts for that frame's tails;
// - while the driver spawns, the first step whose clock's whole seconds equal a mark's (25, 50
//   and 75 % of the music) with no round banner up starts a round, three at most; that step's
//   spawn is the round's first note, its 12th (15th at hard) carries the diamond;
// - the diamond note's hit scores and steps first, then starts the bonus mode: the banner
//   closes from the next frame and is gone 16 frames after the hit; the multiplier doubles
//   (x8 at most, also when a bonus already runs); the count starts afresh with the notes still
//   on screen in spawn order (a chord's later lanes of that frame among them), then the notes
//   spawned after, 12 in all (20 at hard);
// - the last bonus note's hit scores and steps first, then ends the mode: x2 or x3 -> x2,
//   x4 and up -> x4, x1 stays; later lanes and the tails of that frame score at that. (A
//   missed last note would end it in its own end step, after the whole frame's hits and tails;
//   perfect play misses none.)
// - each diamond hit reaches the counter (their hits stand seconds apart) and is counted.
struct Expected {
    int puntaje = 0, acertadas = 0, combomax = 0;
    int rounds = 0, diamonds = 0;
    bool bonus_at_end = false;
};

struct Rules {
    int round_notes = 12, bonus_notes = 12;
    double music_seconds = 0;
};

Rules rules_for(const std::string& difficulty, double music_seconds) {
    const bool hard = difficulty == "hard";
    return {hard ? 15 : 12, hard ? 20 : 12, music_seconds};
}

struct Spawn {
    int spawn_frame, hit_frame, lane;
    double hold;
};

struct Schedule {
    std::vector<Spawn> notes;  // in spawn order
    int spawner_until = 0;     // the last frame in which the driver runs its spawner
};

constexpr double kHair = 1e-9;

double clock_at(int frame) {
    return (frame - 150) / 60.0;
}

Schedule schedule(const songs::Chart& chart, double music_seconds) {
    const songs::ChartNotes& n = chart.notas;
    std::map<int, int> next_of_lane;
    Schedule s;
    std::optional<double> last_time;
    int frame = 1;
    auto music_left = [&] { return music_seconds - clock_at(frame) > 0.3; };
    for (int i = 1; i <= n.cantTotal; ++i, ++frame) {
        const songs::ChartLane& lane = n.lane(n.posicionNotas[i]);
        const int k = next_of_lane[n.posicionNotas[i]]++;
        const double t = lane.times[k];
        while (clock_at(frame) + 1.6 + kHair < t && music_left())
            ++frame;
        if (!music_left()) break;
        if (clock_at(frame) > 10 && clock_at(frame) + 1.6 - t > 0.05 + kHair) continue;
        int hit = frame + 96;
        if (last_time && t - *last_time <= 0.02 + kHair) hit = s.notes.back().hit_frame;
        s.notes.push_back({frame, hit, n.posicionNotas[i], lane.durations[k + 1]});
        last_time = t;
    }
    s.spawner_until = frame - 1;
    return s;
}

int hold_frames(double hold) {
    return hold <= 5 ? 0 : static_cast<int>(std::ceil(10 * std::max(1.0, hold / 10) - 1e-5));
}

// One perfect play of a schedule, frame by frame.
class Model {
  public:
    Model(const Schedule& s, const Rules& r) : s_(s), r_(r), diamond_(s.notes.size()) {
        for (size_t i = 0; i < s.notes.size(); ++i) {
            hits_at_[s.notes[i].hit_frame].push_back(static_cast<int>(i));
            for (int f = 0; f < hold_frames(s.notes[i].hold); ++f)
                ++holds_at_[s.notes[i].hit_frame + f];
        }
        for (auto& [frame, notes] : hits_at_)
            std::stable_sort(notes.begin(), notes.end(),
                             [&](int a, int b) { return s.notes[a].lane < s.notes[b].lane; });
    }

    Expected run() {
        int last = s_.spawner_until;
        if (!hits_at_.empty()) last = std::max(last, hits_at_.rbegin()->first);
        if (!holds_at_.empty()) last = std::max(last, holds_at_.rbegin()->first);
        for (int f = 1; f <= last; ++f) {
            if (f <= s_.spawner_until) driver_step(f);
            for (int note : hits_at_[f])
                hit(note, f);
            e_.puntaje += multiplier_ * holds_at_[f];
        }
        e_.acertadas = e_.combomax = static_cast<int>(s_.notes.size());
        e_.bonus_at_end = bonus_;
        return e_;
    }

  private:
    bool banner_up(int frame) const { return banner_gone_ && frame < *banner_gone_; }

    bool at_mark(int frame) const {
        const double second = std::floor(clock_at(frame) + kHair);
        for (double share : {0.25, 0.5, 0.75})
            if (std::floor(r_.music_seconds * share) == second) return true;
        return false;
    }

    void driver_step(int frame) {
        if (!banner_up(frame) && at_mark(frame)) {
            round_made_ = 0;
            if (e_.rounds < 3) ++e_.rounds, banner_gone_ = INT_MAX, round_ = true;
        }
        if (next_spawn_ < s_.notes.size() && s_.notes[next_spawn_].spawn_frame == frame)
            spawned(static_cast<int>(next_spawn_++));
    }

    void spawned(int note) {
        on_screen_.push_back(note);
        if (round_ && round_made_ < r_.round_notes && ++round_made_ == r_.round_notes)
            diamond_[note] = true;
        if (bonus_ && bonus_made_ < r_.bonus_notes) count_bonus(note);
    }

    void count_bonus(int note) {
        if (++bonus_made_ == r_.bonus_notes) last_bonus_ = note;
    }

    void hit(int note, int frame) {
        on_screen_.erase(std::find(on_screen_.begin(), on_screen_.end(), note));
        e_.puntaje += multiplier_;
        if (++run_ == 10) run_ = 0, multiplier_ = stepped(multiplier_);
        if (diamond_[note]) start_bonus(frame);
        if (last_bonus_ == note) {
            last_bonus_ = -1;
            bonus_ = false;
            multiplier_ = multiplier_ <= 1 ? 1 : multiplier_ <= 3 ? 2 : 4;
        }
    }

    int stepped(int m) const {
        if (!bonus_) return std::min(4, m + 1);
        return m == 1 ? 2 : m == 2 ? 4 : m == 3 ? 6 : 8;
    }

    void start_bonus(int frame) {
        ++e_.diamonds;
        if (banner_up(frame)) banner_gone_ = frame + 16;
        multiplier_ = multiplier_ <= 1 ? 2 : std::min(8, multiplier_ * 2);
        bonus_ = true;
        bonus_made_ = 0;
        last_bonus_ = -1;
        for (int other : on_screen_)
            if (bonus_made_ < r_.bonus_notes) count_bonus(other);
    }

    const Schedule& s_;
    const Rules r_;
    std::map<int, std::vector<int>> hits_at_;  // note indices, in lane order
    std::map<int, int> holds_at_;              // tails scoring in a frame
    std::vector<bool> diamond_;
    std::vector<int> on_screen_;  // spawned and not yet hit, in spawn order
    size_t next_spawn_ = 0;
    Expected e_;
    int multiplier_ = 1, run_ = 0;
    std::optional<int> banner_gone_;  // the frame from which the round banner is gone
    bool round_ = false;
    int round_made_ = 0;
    bool bonus_ = false;
    int bonus_made_ = 0, last_bonus_ = -1;
};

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
    setup.tweens = true;
    PlayRig rig(std::string("auto") + std::to_string(c.song) + c.difficulty, setup);
    auto ini = songs::open_chart(rig.game().platform().files(), setup.chart);
    ASSERT_TRUE(ini);
    const songs::ChartParse parsed = songs::parse_chart(*ini);
    ASSERT_TRUE(parsed.chart) << parsed.refusal;
    songs::set_autoplay(rig.game(), true);
    ASSERT_TRUE(rig.play_to_end(60 * 200));
    const Rules rules = rules_for(c.difficulty, rig.driver()->segundos_totales);
    const Expected e = Model(schedule(*parsed.chart, rules.music_seconds), rules).run();
    const songs::PlayGlobals& p = songs::play_globals(rig.game());
    EXPECT_EQ(p.puntaje, e.puntaje);
    EXPECT_EQ(p.acertadas, e.acertadas);
    EXPECT_EQ(p.combomax, e.combomax);
    EXPECT_EQ(p.miss, 0);
    EXPECT_EQ(p.notasabajo, e.acertadas);
    EXPECT_EQ(rig.driver()->cantidad_diamantes, e.rounds);
    EXPECT_EQ(p.diamantesrecolectados, e.diamonds);
    EXPECT_EQ(p.modoritmeo == 1, e.bonus_at_end);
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
