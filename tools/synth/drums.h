#pragma once
// Drum voices rendered as one-shots. Each starts at full strength on its first sample, so a hit
// placed at a grid frame is heard exactly there.
#include <cstdint>

#include "tools/synth/buffer.h"

namespace lf::synth {

struct KickTone {
    double start_hz = 160;  // pitch at the strike, falling to `end_hz`
    double end_hz = 48;
    double sweep = 0.035;  // seconds of the pitch fall
    double decay = 0.28;   // seconds for the body to fall by e
    double click = 0.3;    // level of the beater click
};

struct SnareTone {
    double tone_hz = 190;
    double tone_decay = 0.06;
    double noise_decay = 0.12;
    double brightness = 3500;  // centre of the noise band
};

Mono kick(const KickTone& tone);
Mono snare(const SnareTone& tone, uint64_t seed);
// A hi-hat: `decay` seconds, around 0.04 closed and 0.25 open.
Mono hat(double decay, uint64_t seed);
Mono clap(uint64_t seed);
Mono tom(double hz, double decay);

}  // namespace lf::synth
