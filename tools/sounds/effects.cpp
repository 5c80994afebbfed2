/*
 * Synthesises each short effect as a mono buffer, from bells, plucks, plain tones and noise swept
 * through a moving band-pass. Most effects start from an empty or noise-filled buffer and layer
 * takes into it with add, which places each at a time in seconds and a gain. The gains set the
 * balance between layers and not the final level, which the catalogue normalises. Noise seeds are
 * fixed here or passed in by the caller.
 */
#include "tools/sounds/effects.h"

#include <cmath>
#include <numbers>

#include "tools/synth/envelope.h"
#include "tools/synth/filter.h"
#include "tools/synth/mix.h"
#include "tools/synth/noise.h"
#include "tools/synth/oscillator.h"
#include "tools/synth/voice.h"

namespace lf::assets {

namespace {

using synth::kRate;
using synth::Mono;

constexpr double kTwoPi = 2 * std::numbers::pi;

double at(size_t frame) {
    return static_cast<double>(frame) / kRate;
}

void add(Mono& into, const Mono& take, double seconds, float gain) {
    const size_t start = synth::seconds_to_frames(seconds);
    // The buffer grows with silence to hold a take that runs past its end and never shrinks, so
    // layers can be added in any order.
    if (into.size() < start + take.size()) into.resize(start + take.size());
    for (size_t i = 0; i < take.size(); ++i)
        into[start + i] += take[i] * gain;
}

Mono bell(double midi, double seconds) {
    // Sustain is 0 and the decay spans the whole note, so the bell falls in a straight line
    // towards silence instead of holding a level.
    const synth::Instrument ins{synth::Timbre::bell, synth::Adsr{0.002, seconds, 0, 0.05}, 0, 0};
    return synth::render_note(ins, midi, seconds, 1.f);
}

Mono pluck(double midi, double seconds, double brightness = 3500) {
    const synth::Instrument ins{synth::Timbre::pluck, synth::Adsr{0.003, seconds, 0.2, 0.1},
                                brightness, 0};
    return synth::render_note(ins, midi, seconds, 1.f);
}

// Noise through a band-pass whose centre moves from `from` to `to` Hz, shaped by `level(t)`.
template <typename Level>
Mono swept_noise(double seconds, double from, double to, double q, unsigned seed, Level level) {
    Mono out(synth::seconds_to_frames(seconds));
    synth::Noise noise(seed);
    synth::Svf band(synth::FilterMode::bandpass, from, q);
    for (size_t i = 0; i < out.size(); ++i) {
        // `level` gets this fraction, from 0 to just under 1, and not seconds, so one shape fits
        // any length.
        const double progress = at(i) / seconds;
        // The centre moves by equal ratios, which the ear takes as a steady glide: from 400 to
        // 3500 Hz it passes about 1183 Hz halfway, not 1950. Both ends must be above zero.
        band.set_cutoff(from * std::pow(to / from, progress));
        out[i] = static_cast<float>(band.process(noise.next()) * level(progress));
    }
    return out;
}

Mono tone(synth::Wave wave, double hz, double seconds, double decay) {
    Mono out(synth::seconds_to_frames(seconds));
    synth::Oscillator osc(wave, hz);
    for (size_t i = 0; i < out.size(); ++i) {
        // A 3 ms ramp, about 132 frames, keeps the start from clicking. `decay` is a time constant
        // and not a length: with 0.02 over 0.08 s the tone ends at e^-4, about 0.02.
        const double fade_in = std::min(1.0, at(i) / 0.003);
        out[i] = static_cast<float>(osc.next() * synth::decay_level(at(i), decay) * fade_in);
    }
    return out;
}

}  // namespace

Mono effect_button() {
    Mono out(synth::seconds_to_frames(0.07));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double hz = 700 + 900 * synth::decay_level(at(i), 0.01);
        out[i] = static_cast<float>(std::sin(phase) * synth::decay_level(at(i), 0.015));
        // The phase is summed frame by frame because the pitch falls from 1600 towards 700 Hz;
        // computing it as frequency times time would bend the glide.
        phase += kTwoPi * hz / kRate;
    }
    return out;
}

Mono effect_whoosh(bool up) {
    const double from = up ? 400 : 3000, to = up ? 3500 : 350;
    return swept_noise(up ? 0.35 : 0.45, from, to, 1.5, up ? 5 : 6, [](double p) {
        // Squared sine: silent at both ends and 2.5 at the middle, so the swipe needs no other
        // fade.
        return 2.5 * std::sin(std::numbers::pi * p) * std::sin(std::numbers::pi * p);
    });
}

Mono effect_wow() {
    Mono out;
    const double notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i)
        add(out, pluck(notes[i], 0.5, 4500), i * 0.06, 0.35f);
    // The plucks start every 0.06 s up to 0.24 s, so the bell at 0.3 s lands as the sixth step of
    // the run.
    add(out, bell(96, 0.6), 0.3, 0.25f);
    add(out, swept_noise(0.8, 2000, 9000, 2, 9, [](double p) { return 0.6 * (1 - p); }), 0.0, 0.5f);
    return out;
}

Mono effect_diamond() {
    Mono out;
    add(out, bell(91, 0.45), 0, 0.5f);
    add(out, bell(98, 0.5), 0.07, 0.45f);
    return out;
}

Mono effect_star() {
    Mono out;
    const double notes[] = {84, 88, 91};
    for (int i = 0; i < 3; ++i)
        add(out, bell(notes[i], 0.3), i * 0.07, 0.45f);
    return out;
}

Mono effect_register() {
    Mono out;
    add(out, swept_noise(0.05, 2500, 1200, 1, 12, [](double p) { return 3 * (1 - p); }), 0, 0.6f);
    add(out, tone(synth::Wave::square, 180, 0.08, 0.02), 0.0, 0.3f);
    // Both bells start together once the 0.08 s clunk has ended; they are seven semitones apart, a
    // fifth.
    add(out, bell(93, 0.55), 0.09, 0.5f);
    add(out, bell(100, 0.4), 0.09, 0.2f);
    return out;
}

Mono effect_cheer(double seconds, unsigned seed) {
    Mono out(synth::seconds_to_frames(seconds));
    synth::Noise noise(seed);
    // Many voices: noise in two vocal bands, its loudness wobbling like a crowd's.
    synth::Svf low(synth::FilterMode::bandpass, 700, 0.8),
        high(synth::FilterMode::bandpass, 2200, 1);
    synth::OnePole wobble(6);
    for (size_t i = 0; i < out.size(); ++i) {
        const double p = at(i) / seconds;
        // Rises over the first sixth, holds, then falls from 60% on. The pieces meet without a
        // jump, since (1 - 0.6) / 0.4 is 1. A 3.5 s cheer starts falling at 2.1 s.
        const double shape = std::min(1.0, p * 6) * (p > 0.6 ? (1 - p) / 0.4 : 1);
        const float n = noise.next();
        // This is a second draw from the same generator, so the wobble does not follow the sample
        // being filtered. Adding or reordering draws changes what a given seed sounds like.
        const double surge = 0.75 + 0.5 * wobble.process(noise.next() * 8);
        out[i] = static_cast<float>((low.process(n) * 1.4 + high.process(n)) * shape * surge);
    }
    // A few whistles on top.
    for (int w = 0; w < 3; ++w) {
        // Whistles start at 15, 35 and 55% of the length. In a 1.6 s cheer the last runs from 0.88
        // to 1.23 s; a cheer shorter than about 0.78 s would be lengthened by it.
        const double start = seconds * (0.15 + 0.2 * w);
        add(out, tone(synth::Wave::sine, 1900 + 350 * w, 0.35, 0.2), start, 0.08f);
    }
    return out;
}

Mono effect_explosion() {
    // The level falls to 3 x e^-5, about 0.02, by the end. The 0.9 s thump fits inside these 1.2
    // s, so the length stays as set here.
    Mono out = swept_noise(1.2, 2500, 80, 0.6, 21, [](double p) { return 3 * std::exp(-p * 5); });
    add(out, tone(synth::Wave::sine, 55, 0.9, 0.25), 0, 0.8f);
    return out;
}

Mono effect_miss() {
    Mono out;
    synth::Svf soft(synth::FilterMode::lowpass, 1200);
    add(out, tone(synth::Wave::square, 130.8, 0.12, 0.08), 0, 0.35f);
    add(out, tone(synth::Wave::square, 98, 0.2, 0.1), 0.12, 0.35f);
    // Filtering the finished mix, not each buzz, carries the filter's state across the join at
    // 0.12 s, where the second starts as the first stops.
    for (float& s : out)
        s = soft.process(s);
    return out;
}

Mono effect_found() {
    // The riser's length, 0.7 s, is also the start time of the chord and the thump below, so that
    // the hit lands just as the noise stops; change all three together.
    Mono out = swept_noise(0.7, 300, 6000, 2, 31, [](double p) { return p * p * 2; });
    const double chord[] = {60, 64, 67, 72};
    for (double note : chord)
        add(out, pluck(note, 0.6, 3000), 0.7, 0.25f);
    add(out, tone(synth::Wave::sine, 60, 0.5, 0.15), 0.7, 0.6f);
    return out;
}

// The level climbs to 2.25 at 90% of the way, then the factor (1 - p) * 10 takes it from there to
// zero over the last 0.15 s. At 0.9 that factor is 1, so the two parts join smoothly.
Mono effect_break_start() {
    return swept_noise(1.5, 150, 5000, 3, 33,
                       [](double p) { return 2.5 * p * (p < 0.9 ? 1 : (1 - p) * 10); });
}

Mono effect_game_over() {
    Mono out;
    const double notes[] = {67, 63, 60};
    // Notes start 0.4 s apart, and the third is held for 1 s to close the phrase.
    for (int i = 0; i < 3; ++i)
        add(out, pluck(notes[i], i == 2 ? 1.0 : 0.35, 1800), i * 0.4, 0.45f);
    return out;
}

Mono effect_game_start() {
    Mono out;
    const double notes[] = {72, 79, 84};
    for (int i = 0; i < 3; ++i)
        add(out, bell(notes[i], 0.3), i * 0.05, 0.4f);
    add(out, swept_noise(0.3, 800, 6000, 1.5, 35, [](double p) { return 1 - p; }), 0, 0.3f);
    return out;
}

}  // namespace lf::assets
