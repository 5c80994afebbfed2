/*
 * Synthesises single drum hits as mono buffers from two sources: a sine gliding down in pitch and
 * seeded noise through filters. swept_sine gives the kick, snare and tom their body; the kick and
 * snare add noise to it, while the hat and clap are noise alone. Generators and filters are
 * created inside each call, so no state passes from one hit to the next.
 */
#include "tools/synth/drums.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/envelope.h"
#include "tools/synth/filter.h"
#include "tools/synth/noise.h"

namespace lf::synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A sine whose pitch glides exponentially from `from` to `to` over `sweep` seconds.
Mono swept_sine(double from, double to, double sweep, double decay, double seconds) {
    Mono out(seconds_to_frames(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // `sweep` is a time constant, so the pitch nears `to` without a corner. The default kick,
        // 160 to 48 Hz over 0.035 s, is at about 89 Hz after that time.
        const double hz = to + (from - to) * decay_level(t, sweep);
        out[i] = static_cast<float>(std::sin(phase) * decay_level(t, decay));
        phase += kTwoPi * hz / kRate;
    }
    return out;
}

}  // namespace

Mono kick(const KickTone& tone) {
    // Five decay times bring the body down to e^-5, under 1%, so the buffer can end there without
    // an audible cut.
    Mono out = swept_sine(tone.start_hz, tone.end_hz, tone.sweep, tone.decay, tone.decay * 5);
    Noise noise(7);
    Svf click_band(FilterMode::bandpass, 3000, 1.2);
    const size_t click_frames = seconds_to_frames(0.006);
    // The click fades in a straight line over 6 ms, 265 frames. The second test keeps it inside
    // the buffer when a very short decay makes the body shorter than that.
    for (size_t i = 0; i < click_frames && i < out.size(); ++i) {
        const double fall = 1 - static_cast<double>(i) / click_frames;
        out[i] += static_cast<float>(tone.click * fall * click_band.process(noise.next()) * 4);
    }
    // The body starts at a zero crossing; a short lift makes the strike land on the first sample.
    for (size_t i = 0; i < seconds_to_frames(0.002) && i < out.size(); ++i)
        out[i] += static_cast<float>(0.6 * (1 - static_cast<double>(i) / seconds_to_frames(0.002)));
    return out;
}

Mono snare(const SnareTone& tone, uint64_t seed) {
    Mono out = swept_sine(tone.tone_hz * 1.5, tone.tone_hz, 0.01, tone.tone_decay, 0.35);
    Noise noise(seed);
    Svf band(FilterMode::bandpass, tone.brightness, 0.6);
    Svf air(FilterMode::highpass, 1500);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // One draw feeds both filters, so the band and the airy top are two views of the same
        // noise and not separate sources.
        const float n = noise.next();
        const double body = band.process(n) * 1.6 + air.process(n) * 0.5;
        out[i] = static_cast<float>(out[i] * 0.7 + body * decay_level(t, tone.noise_decay));
    }
    return out;
}

Mono hat(double decay, uint64_t seed) {
    // A closed hat of 0.04 s takes 0.2 s of audio, an open one of 0.25 s takes 1.25 s.
    Mono out(seconds_to_frames(decay * 5));
    Noise noise(seed);
    Svf high(FilterMode::highpass, 7000, 0.9);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[i] = static_cast<float>(high.process(noise.next()) * decay_level(t, decay));
    }
    return out;
}

Mono clap(uint64_t seed) {
    Mono out(seconds_to_frames(0.4));
    Noise noise(seed);
    Svf band(FilterMode::bandpass, 1400, 0.8);
    // Three quick bursts then a tail, like several hands a few milliseconds apart.
    const double bursts[] = {0.0, 0.011, 0.022};
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The tail starts with the third burst and falls with a 90 ms constant. Each burst falls
        // with 4 ms, down to about 0.06 when the next begins 11 ms later, so the strikes are heard
        // apart. Taking the larger level lets tail and burst overlap without adding up.
        double level = decay_level(t - 0.022, 0.09) * (t >= 0.022);
        for (double at : bursts) {
            if (t >= at && t < at + 0.011) level = std::max(level, decay_level(t - at, 0.004));
        }
        out[i] = static_cast<float>(band.process(noise.next()) * level * 2.5);
    }
    return out;
}

Mono tom(double hz, double decay) {
    // Glides from 1.6 times the pitch down to `hz`, with the same five-decay length as the kick.
    return swept_sine(hz * 1.6, hz, 0.05, decay, decay * 5);
}

}  // namespace lf::synth
