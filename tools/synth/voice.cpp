/*
 * Renders a whole note at once: the timbre picks a routine, which mixes its waves, filters them in
 * some cases, and shapes each sample with the instrument's envelope. Oscillators and filters are
 * created afresh inside each routine, so notes share no state and can be rendered in any order.
 * Velocity is applied at the end, to the finished take.
 */
#include "tools/synth/voice.h"

#include <cmath>
#include <numbers>

#include "tools/synth/filter.h"
#include "tools/synth/oscillator.h"

namespace lf::synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double seconds_of(size_t frame) {
    return static_cast<double>(frame) / kRate;
}

Mono pluck(const Instrument& ins, double hz, double gate) {
    Mono out(seconds_to_frames(adsr_length(ins.env, gate)));
    // The square runs 0.2% sharp, so the two waves drift slowly against each other: at 440 Hz they
    // beat about 0.9 times a second.
    Oscillator saw(Wave::saw, hz), square(Wave::square, hz * 1.002);
    Svf low(FilterMode::lowpass, ins.brightness, 1.1);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = seconds_of(i);
        // The sweep sits on top of the note's own pitch, so as the decay nears zero the cutoff
        // settles at `hz` and the fundamental still comes through on high notes.
        low.set_cutoff(hz + ins.brightness * decay_level(t, 0.12));
        const float raw = 0.6f * saw.next() + 0.4f * square.next();
        out[i] = static_cast<float>(low.process(raw) * adsr_level(ins.env, t, gate));
    }
    return out;
}

// Takes the note number rather than a frequency, since its voices are shifted in semitones.
Mono pad(const Instrument& ins, double midi, double gate) {
    Mono out(seconds_to_frames(adsr_length(ins.env, gate)));
    // The saws lie `detune` either side of the note, 0.16 semitones apart by default, and start
    // half a cycle apart so that their edges do not coincide. The triangle sounds an octave below.
    Oscillator a(Wave::saw, midi_hz(midi - ins.detune), 0.1);
    Oscillator b(Wave::saw, midi_hz(midi + ins.detune), 0.6);
    Oscillator c(Wave::triangle, midi_hz(midi - 12), 0.3);
    // The cutoff stays put here, unlike the swept filters of the plucked, bass and lead sounds'
    // neighbours that call `set_cutoff` per sample.
    Svf low(FilterMode::lowpass, ins.brightness, 0.7);
    for (size_t i = 0; i < out.size(); ++i) {
        const float raw = 0.4f * (a.next() + b.next()) + 0.5f * c.next();
        out[i] = static_cast<float>(low.process(raw) * adsr_level(ins.env, seconds_of(i), gate));
    }
    return out;
}

Mono bass(const Instrument& ins, double hz, double gate) {
    Mono out(seconds_to_frames(adsr_length(ins.env, gate)));
    // Both waves have the same pitch; the sine strengthens the fundamental under the square's
    // overtones.
    Oscillator body(Wave::square, hz), sub(Wave::sine, hz);
    Svf low(FilterMode::lowpass, ins.brightness, 1.3);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = seconds_of(i);
        // The floor of the sweep is an octave above the note, which keeps some overtones once the
        // decay is over.
        low.set_cutoff(hz * 2 + ins.brightness * decay_level(t, 0.08));
        const float raw = 0.5f * body.next() + 0.8f * sub.next();
        out[i] = static_cast<float>(low.process(raw) * adsr_level(ins.env, t, gate));
    }
    return out;
}

Mono lead(const Instrument& ins, double midi, double gate) {
    Mono out(seconds_to_frames(adsr_length(ins.env, gate)));
    Oscillator tone(Wave::square, midi_hz(midi)), edge(Wave::saw, midi_hz(midi + 0.05));
    Svf low(FilterMode::lowpass, ins.brightness, 0.9);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = seconds_of(i);
        // Vibrato only once the note has sounded a while, as a singer would.
        const double depth = t > 0.25 ? std::min(0.25, (t - 0.25) * 0.5) : 0;
        // The depth is 0 at 0.25 s and grows to its limit of 0.25 semitones at 0.75 s, since 0.5 *
        // 0.5 = 0.25. The swing is 5.5 cycles a second.
        const double wobble = depth * std::sin(kTwoPi * 5.5 * t);
        tone.set_hz(midi_hz(midi + wobble));
        edge.set_hz(midi_hz(midi + 0.05 + wobble));
        const float raw = 0.5f * tone.next() + 0.35f * edge.next();
        out[i] = static_cast<float>(low.process(raw) * adsr_level(ins.env, t, gate));
    }
    return out;
}

Mono bell(const Instrument& ins, double hz, double gate) {
    Mono out(seconds_to_frames(adsr_length(ins.env, gate)));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = seconds_of(i);
        // The second sine shifts the phase of the first. Its 3.5 ratio is not a whole number,
        // which gives the clangorous overtones of a bell, and as the index decays the tone fades
        // towards a pure sine.
        const double index = 2.5 * decay_level(t, 0.3);
        const double mod = index * std::sin(kTwoPi * hz * 3.5 * t);
        out[i] = static_cast<float>(std::sin(kTwoPi * hz * t + mod) * adsr_level(ins.env, t, gate));
    }
    return out;
}

Mono organ(const Instrument& ins, double hz, double gate) {
    Mono out(seconds_to_frames(adsr_length(ins.env, gate)));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = seconds_of(i);
        const double w = kTwoPi * hz * t;
        // The three weights add up to 1.75, so the factor 0.6 below bounds the sum at 1.05 before
        // the envelope.
        const double raw = std::sin(w) + 0.5 * std::sin(2 * w) + 0.25 * std::sin(3 * w);
        out[i] = static_cast<float>(0.6 * raw * adsr_level(ins.env, t, gate));
    }
    return out;
}

}  // namespace

// Pad and lead get the note number because they bend it in semitones; the others get the frequency
// worked out once here.
Mono render_note(const Instrument& ins, double midi, double gate, float velocity) {
    const double hz = midi_hz(midi);
    Mono out;
    switch (ins.timbre) {
        case Timbre::pluck:
            out = pluck(ins, hz, gate);
            break;
        case Timbre::pad:
            out = pad(ins, midi, gate);
            break;
        case Timbre::bass:
            out = bass(ins, hz, gate);
            break;
        case Timbre::lead:
            out = lead(ins, midi, gate);
            break;
        case Timbre::bell:
            out = bell(ins, hz, gate);
            break;
        case Timbre::organ:
            out = organ(ins, hz, gate);
            break;
    }
    // Scaling the finished take makes velocity change the loudness and leaves the tone colour as
    // it is.
    for (float& sample : out)
        sample *= velocity;
    return out;
}

}  // namespace lf::synth
