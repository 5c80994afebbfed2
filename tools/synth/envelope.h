#pragma once
// Amplitude envelopes, evaluated at a time since the note began.

namespace lf::synth {

struct Adsr {
    double attack = 0.005;  // seconds to full level
    double decay = 0.1;     // seconds from full to the sustain level
    double sustain = 0.7;   // level held while the gate is open
    double release = 0.1;   // seconds from the level at gate close down to silence
};

// Level at `t` seconds for a note whose gate stays open for `gate` seconds.
double adsr_level(const Adsr& env, double t, double gate);
// How long a note with this envelope sounds in all.
inline double adsr_length(const Adsr& env, double gate) {
    return gate + env.release;
}

// exp(-t / tau): a struck sound's fall.
double decay_level(double t, double tau);

}  // namespace lf::synth
