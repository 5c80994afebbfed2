/*
 * Turns a song's arranged events into notes on four lanes. Onsets are filtered to the level's beat
 * grid, thinned to a minimum spacing, then placed one at a time in time order. The melody's
 * contour proposes a lane, free_lane settles for the nearest open one, and a strong downbeat may
 * gain a second note. LaneState carries what earlier notes left busy, so each placement depends on
 * those before it and the loop in make_chart has to run forward in time.
 */
#include "tools/charts/chart_maker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "tools/songs/arrangement.h"

namespace lf::assets {

namespace {

constexpr double kFrames = 60;

struct Candidate {
    // Points into the vector returned by arrange, which must outlive the candidates; make_chart
    // keeps it in a local for that reason.
    const Event* event;
    double time;
    int priority;  // lead 3, arpeggio 2, drums 1
};

int priority_of(Part part) {
    switch (part) {
        case Part::lead:
            return 3;
        case Part::arp:
            return 2;
        case Part::kick:
        case Part::snare:
            return 1;
        default:
            return 0;
    }
}

bool on_grid(double beat, double grid) {
    const double steps = beat / grid;
    return std::abs(steps - std::round(steps)) < 1e-9;
}

double round_time(double seconds) {
    return std::round(seconds * 10000) / 10000;
}

// The onsets worth a note, one per beat position (the strongest part wins), in time order.
std::vector<Candidate> candidates(const SongSpec& song, const std::vector<Event>& events,
                                  const ChartLevel& level) {
    std::vector<Candidate> out;
    for (const Event& e : events) {
        const int priority = priority_of(e.part);
        if (priority == 0 || !on_grid(e.beat, level.grid)) continue;
        const double time = round_time(song.grid.seconds_at(e.beat));
        if (time < 0.5 || time > song.length - kQuietEnd) continue;
        // Finds rivals only next to each other, so it relies on arrange sorting by beat. On equal
        // priority the first stays: a kick beats a snare on the same beat because its part sorts
        // first.
        if (!out.empty() && out.back().event->beat == e.beat) {
            if (priority > out.back().priority) out.back() = {&e, time, priority};
            continue;
        }
        out.push_back({&e, time, priority});
    }
    return out;
}

// Pitched notes first, each at least `min_gap` from the last; then drums where the melody
// leaves a gap on both sides.
std::vector<Candidate> thin(const std::vector<Candidate>& all, double min_gap) {
    std::vector<Candidate> kept;
    for (const Candidate& c : all) {
        if (c.priority < 2) continue;
        // The gap counts from the last kept note, not the last one seen. With a gap of 0.45, notes
        // at 1.0, 1.4 and 1.8 leave 1.0 and 1.8; a drum at 1.6 is then refused, being 0.2 before
        // the second.
        if (kept.empty() || c.time - kept.back().time >= min_gap - 1e-9) kept.push_back(c);
    }
    std::vector<Candidate> merged;
    size_t next = 0;
    for (const Candidate& c : all) {
        // Melody notes up to this time go in first, so merged.back() and kept[next] are the
        // neighbours on either side of a drum.
        while (next < kept.size() && kept[next].time <= c.time) {
            if (merged.empty() || merged.back().time != kept[next].time)
                merged.push_back(kept[next]);
            ++next;
        }
        if (c.priority >= 2) continue;
        const bool after_ok = merged.empty() || c.time - merged.back().time >= min_gap - 1e-9;
        const bool before_ok = next >= kept.size() || kept[next].time - c.time >= min_gap - 1e-9;
        if (after_ok && before_ok) merged.push_back(c);
    }
    for (; next < kept.size(); ++next)
        merged.push_back(kept[next]);
    return merged;
}

// Lanes follow the tune: up the scale moves right, down moves left, a leap moves two lanes.
int contour_lane(int lane, double pitch, double previous) {
    const double step = pitch - previous;
    // Five semitones or more count as a leap. From lane 4 a rise of 7 aims at lane 6 and bounces
    // to 2; from lane 2 a fall of 2 goes to lane 1.
    int move = step == 0 ? 0 : (std::abs(step) >= 5 ? 2 : 1);
    if (step < 0) move = -move;
    int next = lane + move;
    if (next < 1 || next > 4) next = lane - move;  // at the edge the tune bounces back
    return std::clamp(next, 1, 4);
}

struct LaneState {
    std::array<double, 4> free_at{};  // time each lane can take a note again
    double hold_until = -1;           // end of the long note being held, if any
};

// Searches outward from the wanted lane, the lower neighbour first: wanted 3 tries 3, 2, 4, 1. An
// `avoid` of 0 excludes no lane. Empty when all allowed lanes are busy.
std::optional<int> free_lane(const LaneState& state, int wanted, double time, int avoid) {
    for (int distance = 0; distance < 4; ++distance) {
        for (int lane : {wanted - distance, wanted + distance}) {
            if (lane < 1 || lane > 4 || lane == avoid) continue;
            if (state.free_at[lane - 1] <= time + 1e-9) return lane;
        }
    }
    return std::nullopt;
}

void occupy(LaneState& state, const ChartNote& note, const ChartLevel& level) {
    double until = note.time + level.lane_gap;
    if (note.long_note()) {
        // A hold of 30 frames blocks its lane for 0.5 + 0.2 = 0.7 s, while hold_until ends at 0.5
        // s. Other lanes stay open to taps meanwhile.
        until = note.time + hold_steps(note.hold) / kFrames + kReleaseGap;
        state.hold_until = note.time + hold_steps(note.hold) / kFrames;
    }
    state.free_at[note.lane - 1] = std::max(state.free_at[note.lane - 1], until);
}

// Hold frames for a candidate, or 0 when it should be a tap.
double hold_for(const SongSpec& song, const Candidate& c, const ChartLevel& level,
                const LaneState& state) {
    const Event& e = *c.event;
    // Lead events sound for 0.9 of their written length, so the minimum shrinks alike. On hard,
    // three sixteenths last 0.675 beats and still meet the 0.75 minimum.
    if (e.part != Part::lead || e.beats < level.hold_min_beats * 0.9) return 0;
    if (state.hold_until > c.time) return 0;  // one long note at a time
    const double end =
        std::min(c.time + e.beats * song.grid.beat_seconds(), song.length - kHoldEndMargin);
    // At half a second a beat, 0.675 beats is 0.3375 s, or 20.25 frames, floored to 20. Under 12
    // frames (0.2 s) the note becomes a tap.
    const double frames = std::floor((end - c.time) * kFrames);
    return frames >= 12 ? frames : 0;
}

// Expects an onset already known to be a downbeat. With chord_bars 2, beat 8 (bar 2) qualifies and
// beat 12 (bar 3) does so only when a section starts there.
bool chord_here(const Candidate& c, const ChartLevel& level, bool section_start) {
    const Event& e = *c.event;
    if (e.energy == 0) return false;
    if (level.chord_bars == 0) return section_start && e.energy == 2;
    const double bar = e.beat / 4;
    return on_grid(bar, level.chord_bars) || section_start;
}

std::vector<double> section_starts(const SongSpec& song) {
    std::vector<double> beats;
    int bar = 0;
    for (const Section& s : song.sections) {
        beats.push_back(bar * 4.0);
        bar += s.bars;
    }
    return beats;
}

}  // namespace

// Values follow ChartLevel's field order, so reordering the fields changes the levels. lane_gap is
// about twice min_gap, which pushes closely spaced notes onto different lanes.
ChartLevel chart_level(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::easy:
            return {1.0, 0.45, 0.9, 1.5, 0};
        case Difficulty::normal:
            return {0.5, 0.22, 0.45, 1.0, 2};
        case Difficulty::hard:
            break;
    }
    return {0.25, 0.11, 0.22, 0.75, 1};
}

int hold_steps(double hold_frames) {
    // The small subtraction keeps rounding noise just above a whole number from adding a frame:
    // 12.3 gives 13, 7 gives 10.
    return std::max(10, static_cast<int>(std::ceil(hold_frames - 1e-9)));
}

Chart make_chart(const SongSpec& song, Difficulty difficulty) {
    const ChartLevel level = chart_level(difficulty);
    const auto events = arrange(song);
    const auto starts = section_starts(song);
    Chart chart;
    LaneState state;
    int lane = 2;
    double pitch = 0;
    int drum_turn = 0;
    for (const Candidate& c : thin(candidates(song, events, level), level.min_gap)) {
        const Event& e = *c.event;
        int wanted = lane;
        if (c.priority >= 2) {
            // A pitch of 0 means no melody note has come yet. The pitch is remembered even when
            // the note finds no lane, so the next step is still measured from the tune.
            wanted = pitch == 0 ? 2 : contour_lane(lane, e.midi, pitch);
            pitch = e.midi;
        } else {
            // Kicks on the left pair, snares on the right, alternating within the pair.
            wanted = (e.part == Part::kick ? 1 : 3) + (drum_turn++ % 2);
        }
        const auto chosen = free_lane(state, wanted, c.time, 0);
        if (!chosen) continue;
        lane = *chosen;
        ChartNote note{lane, c.time, hold_for(song, c, level, state)};
        // Read before occupy, which sets hold_until for this note too; read afterwards, a long
        // note could never have a chord partner.
        const bool holding = state.hold_until > c.time;
        occupy(state, note, level);
        chart.notes.push_back(note);
        const bool section_start = std::find(starts.begin(), starts.end(), e.beat) != starts.end();
        if (holding || !on_grid(e.beat, 4) || !chord_here(c, level, section_start)) continue;
        // Aims for the far side of the board. The partner is a tap and leaves `lane` alone, so the
        // contour continues from the main note.
        const auto partner = free_lane(state, lane <= 2 ? 4 : 1, c.time, lane);
        if (!partner) continue;
        const ChartNote second{*partner, c.time, 0};
        occupy(state, second, level);
        chart.notes.push_back(second);
    }
    // A partner is appended after its main note even when its lane is lower; sorting restores lane
    // order within the chord.
    std::stable_sort(chart.notes.begin(), chart.notes.end(),
                     [](const ChartNote& a, const ChartNote& b) {
                         return a.time != b.time ? a.time < b.time : a.lane < b.lane;
                     });
    return chart;
}

}  // namespace lf::assets
