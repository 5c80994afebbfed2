/*
 * Plays a chart without a miss, one frame at a time, and adds up the score. Each frame first
 * spawns at most one note, then hits the notes that are due, then pays the held tails; a tail
 * therefore earns its first step on the frame of its hit. Hits raise the badge, an index into the
 * multiplier table, while quarter marks of the music start rounds whose diamond note opens the
 * bonus mode. The loop ends when spawning is over, every spawned note is hit and no tail is left.
 */
#include "tools/charts/best_score.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "tools/charts/chart_maker.h"

namespace lf::assets {

namespace {

constexpr double kLead = 1.6;           // seconds a note falls before its time
constexpr int kTravelFrames = 96;       // the lead in frames
constexpr int kLeadInFrames = 150;      // the countdown before the music
constexpr int kBannerCloseFrames = 16;  // a closing round banner is gone this long after the hit
constexpr int kStepHits = 10;
constexpr std::array<int, 6> kMultiplier = {1, 2, 3, 4, 6, 8};  // by badge frame
constexpr int kNever = std::numeric_limits<int>::max();

struct Note {
    ChartNote chart;
    int hit_frame = 0;
    bool hit = false, diamond = false, last_bonus = false;
};

struct Tail {
    int steps_left;
};

// Keeps a reference to the chart, which must outlive it. Lanes must be 1 to 4: buttons_step looks
// at no others, and run() waits for every live note to be hit.
class Simulation {
  public:
    Simulation(const Chart& chart, double music_seconds, Difficulty difficulty)
        : chart_(chart),
          music_(music_seconds),
          specials_(difficulty == Difficulty::hard ? 15 : 12),
          bonus_notes_(difficulty == Difficulty::hard ? 20 : 12),
          marks_{music_seconds * 0.25, music_seconds * 0.5, music_seconds * 0.75} {}

    ScoreReport run() {
        for (int frame = -kLeadInFrames; !finished(); ++frame) {
            driver_step(frame);
            buttons_step(frame);
            tails_step();
        }
        return report_;
    }

  private:
    bool finished() const {
        const bool spawning_done = next_ == chart_.notes.size() || spawner_stopped_;
        return spawning_done && hit_count_ == live_.size() && tails_.empty();
    }

    int multiplier() const { return kMultiplier[badge_]; }

    void driver_step(int frame) {
        const double time = frame / 60.0;
        // Once the last note has spawned, the marks are no longer checked either, so no round
        // starts after it.
        if (next_ >= chart_.notes.size()) return;
        // Notes still waiting at this point are given up and count neither as hits nor as dropped.
        if (music_ - time <= 0.3) {
            spawner_stopped_ = true;
            return;
        }
        check_marks(frame, time);
        spawn(frame, time);
    }

    void check_marks(int frame, double time) {
        // From its start until 16 frames after its diamond is hit, a round blocks the marks. This
        // also stops a mark from firing again on later frames of its own second, since only whole
        // seconds are compared: for 100 s of music, 25.0 to 25.98 all match the first mark.
        const bool banner = rounds_ > 0 && banner_gone_ > frame;
        for (double mark : marks_) {
            if (banner || std::floor(time) != std::floor(mark)) continue;
            converted_ = 0;
            if (rounds_ < 3) {
                ++rounds_;
                specials_on_ = true;
                banner_gone_ = kNever;
            }
            return;
        }
    }

    void spawn(int frame, double time) {
        const ChartNote& next = chart_.notes[next_];
        // A note at 2.01 s spawns on frame 25, the first with time + 1.6 >= 2.01, and is hit 96
        // frames later on frame 121.
        if (time + kLead < next.time) return;
        ++next_;
        if (time > 10 && time + kLead - next.time > 0.05) {
            ++report_.dropped;
            return;
        }
        Note note{next};
        // Notes of a chord spawn on successive frames, so one within 0.02 s of the previous note
        // takes over its hit frame and both are hit together.
        note.hit_frame =
            last_time_ && next.time - *last_time_ <= 0.02 ? last_hit_frame_ : frame + kTravelFrames;
        // Only the note that fills the quota, the 12th or on hard the 15th, becomes the diamond;
        // after it nothing converts until a mark resets the count.
        if (specials_on_ && converted_ < specials_) note.diamond = ++converted_ == specials_;
        if (bonus_on_ && bonus_converted_ < bonus_notes_)
            note.last_bonus = ++bonus_converted_ == bonus_notes_;
        last_time_ = next.time;
        last_hit_frame_ = note.hit_frame;
        live_.push_back(note);
    }

    void buttons_step(int frame) {
        // Notes due on the same frame score in lane order, which decides which of them is the
        // tenth hit.
        for (int lane = 1; lane <= 4; ++lane) {
            for (size_t i = first_live_; i < live_.size(); ++i) {
                Note& note = live_[i];
                if (!note.hit && note.hit_frame == frame && note.chart.lane == lane)
                    hit(frame, note);
            }
        }
        while (first_live_ < live_.size() && live_[first_live_].hit)
            ++first_live_;
    }

    void hit(int frame, Note& note) {
        note.hit = true;
        ++hit_count_;
        ++report_.hits;
        // Paid before the badge moves, so the tenth hit still earns the old multiplier.
        report_.score += multiplier();
        if (++step_count_ == kStepHits) {
            step_count_ = 0;
            step_up();
        }
        if (note.chart.long_note()) tails_.push_back({hold_steps(note.chart.hold)});
        if (note.diamond) start_bonus(frame);
        if (note.last_bonus) end_bonus();
        report_.max_multiplier = std::max(report_.max_multiplier, multiplier());
    }

    void step_up() {
        if (!bonus_on_) {
            if (badge_ < 3) ++badge_;
            return;
        }
        // Within the bonus x1, x2, x3 and x4 go to x2, x4, x6 and x8, and x6 also goes to x8.
        constexpr std::array<int, 6> kBonusStep = {1, 3, 4, 5, 5, 5};
        badge_ = kBonusStep[badge_];
    }

    void start_bonus(int frame) {
        banner_gone_ = frame + kBannerCloseFrames;
        ++report_.bonuses;
        constexpr std::array<int, 6> kDoubled = {1, 3, 4, 5, 5, 5};
        badge_ = kDoubled[badge_];
        bonus_on_ = true;
        bonus_converted_ = 0;
        // Notes already falling use up the bonus quota first. The diamond is marked as hit by now
        // and is not counted. With 5 others live on normal, spawn() converts 7 more and flags the
        // last.
        for (size_t i = first_live_; i < live_.size() && bonus_converted_ < bonus_notes_; ++i) {
            if (live_[i].hit) continue;
            live_[i].last_bonus = ++bonus_converted_ == bonus_notes_;
        }
    }

    void end_bonus() {
        bonus_on_ = false;
        // Falls back to the normal range: x3 becomes x2, while x6 and x8 become x4.
        if (badge_ == 1 || badge_ == 2) badge_ = 1;
        if (badge_ >= 3) badge_ = 3;
    }

    void tails_step() {
        for (Tail& tail : tails_) {
            // Uses the multiplier of the current frame, so a badge change alters what a running
            // tail earns.
            report_.score += multiplier();
            report_.hold_points += multiplier();
            --tail.steps_left;
        }
        std::erase_if(tails_, [](const Tail& tail) { return tail.steps_left <= 0; });
    }

    const Chart& chart_;
    double music_;
    int specials_, bonus_notes_;
    std::array<double, 3> marks_;
    ScoreReport report_;
    std::vector<Note> live_;
    std::vector<Tail> tails_;
    size_t next_ = 0, first_live_ = 0, hit_count_ = 0;
    std::optional<double> last_time_;
    int last_hit_frame_ = 0;
    bool spawner_stopped_ = false, specials_on_ = false, bonus_on_ = false;
    int rounds_ = 0, converted_ = 0, bonus_converted_ = 0, banner_gone_ = kNever;
    int badge_ = 0, step_count_ = 0;

  public:
    int rounds() const { return rounds_; }
};

}  // namespace

ScoreReport best_score(const Chart& chart, double music_seconds, Difficulty difficulty) {
    Simulation simulation(chart, music_seconds, difficulty);
    ScoreReport report = simulation.run();
    report.rounds = simulation.rounds();
    return report;
}

}  // namespace lf::assets
