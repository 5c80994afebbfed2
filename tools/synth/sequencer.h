#pragma once
// The beat grid and a step sequencer on it: every hit and note is placed at the frame of its
// beat, rounded once from the grid, so the music is beat-true to the sample.
#include <string_view>
#include <vector>

#include "tools/synth/buffer.h"
#include "tools/synth/voice.h"

namespace lf::synth {

struct BeatGrid {
    double bpm = 120;
    double offset = 0;  // seconds from the start of the file to beat 0

    double beat_seconds() const { return 60.0 / bpm; }
    double seconds_at(double beat) const { return offset + beat * beat_seconds(); }
    size_t frame_at(double beat) const { return seconds_to_frames(seconds_at(beat)); }
};

struct Step {
    double beat;     // from the pattern's start
    float velocity;  // 1 for "X", 0.7 for "x"
};

// A step pattern such as "X..x..x." with `steps_per_beat` characters a beat.
std::vector<Step> parse_steps(std::string_view pattern, double steps_per_beat);

class Sequencer {
  public:
    Sequencer(const BeatGrid& grid, Stereo& mix) : grid_(grid), mix_(mix) {}
    void hit(const Mono& take, double beat, float gain, float pan = 0);
    void note(const Instrument& instrument, double midi, double beat, double beats, float gain,
              float pan = 0);
    const BeatGrid& grid() const { return grid_; }

  private:
    BeatGrid grid_;
    Stereo& mix_;
};

}  // namespace lf::synth
