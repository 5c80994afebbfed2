/*
 * Works out an envelope's level directly from the time since the note began, keeping no state
 * between samples.
 */
#include "tools/synth/envelope.h"

#include <algorithm>
#include <cmath>

namespace lf::synth {

namespace {

double held_level(const Adsr& env, double t) {
    // An attack of 0 skips this line, so it never divides by zero.
    if (t < env.attack) return t / env.attack;
    const double into_decay = t - env.attack;
    if (into_decay < env.decay) return 1 - (1 - env.sustain) * (into_decay / env.decay);
    return env.sustain;
}

}  // namespace

double adsr_level(const Adsr& env, double t, double gate) {
    if (t < 0) return 0;
    if (t < gate) return held_level(env, t);
    const double released = t - gate;
    if (released >= env.release) return 0;
    // Release starts from the level at gate close, so a note cut short during its attack fades
    // without a jump.
    return held_level(env, gate) * (1 - released / env.release);
}

double decay_level(double t, double tau) {
    return t < 0 ? 0 : std::exp(-t / std::max(tau, 1e-6));
}

}  // namespace lf::synth
