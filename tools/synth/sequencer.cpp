/*
 * Turns positions in beats into frames through the grid and adds the sound there to a mix that the
 * sequencer holds by reference, so the mix must outlive it.
 */
#include "tools/synth/sequencer.h"

#include "tools/synth/mix.h"

namespace lf::synth {

std::vector<Step> parse_steps(std::string_view pattern, double steps_per_beat) {
    std::vector<Step> steps;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // Any other character is a rest that still takes its place: at 4 steps a beat, the x in
        // "X..x" falls on beat 3 / 4 = 0.75.
        if (pattern[i] == 'X' || pattern[i] == 'x') {
            steps.push_back(
                {static_cast<double>(i) / steps_per_beat, pattern[i] == 'X' ? 1.f : 0.7f});
        }
    }
    return steps;
}

void Sequencer::hit(const Mono& take, double beat, float gain, float pan) {
    mix_into(mix_, take, grid_.frame_at(beat), gain, pan);
}

void Sequencer::note(const Instrument& instrument, double midi, double beat, double beats,
                     float gain, float pan) {
    // The note is rendered at full velocity, so `gain` alone sets its loudness. At 120 bpm, 2
    // beats hold it for 1 second.
    const Mono take = render_note(instrument, midi, beats * grid_.beat_seconds(), 1.f);
    mix_into(mix_, take, grid_.frame_at(beat), gain, pan);
}

}  // namespace lf::synth
