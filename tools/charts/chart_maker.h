#pragma once
// Builds a song's chart at one difficulty from its arrangement: taps on the onsets of the lead
// (the arpeggio in quiet sections, the kick and snare where the lead rests), long notes on the
// lead's held notes, chords on strong downbeats. The result is always the same for one song.
#include "tools/charts/chart.h"
#include "tools/songs/song_spec.h"

namespace lf::assets {

// How a difficulty thins and shapes the notes.
struct ChartLevel {
    double grid;            // beats: only onsets on multiples of it are used
    double min_gap;         // seconds between successive notes on any lanes
    double lane_gap;        // seconds a lane rests after a tap before its next note
    double hold_min_beats;  // a lead note held at least this long becomes a long note
    int chord_bars;         // a chord on the downbeat every this many bars (0: only section starts)
};

ChartLevel chart_level(Difficulty difficulty);

// Seconds a lane stays busy after a long note before it can take the next note (release,
// then a fresh press).
inline constexpr double kReleaseGap = 0.2;
// No note in the last seconds of the music: the game stops spawning 0.3 s before its end and
// fades out over the end screen.
inline constexpr double kQuietEnd = 3.0;
inline constexpr double kHoldEndMargin = 2.0;

Chart make_chart(const SongSpec& song, Difficulty difficulty);

// Frames a held long note scores for: a tail lasts its hold in frames, at least 10.
int hold_steps(double hold_frames);

}  // namespace lf::assets
