#pragma once
// Pitched instruments: one note rendered at a time into a mono take.
#include <cstdint>

#include "tools/synth/buffer.h"
#include "tools/synth/envelope.h"

namespace lf::synth {

enum class Timbre : uint8_t { pluck, pad, bass, lead, bell, organ };

struct Instrument {
    Timbre timbre = Timbre::pluck;
    Adsr env;
    double brightness = 2500;  // filter cutoff (Hz) at the note's start
    double detune = 0.08;      // semitones between the pad's voices
};

// One note: `gate` seconds held, followed by the envelope's release.
Mono render_note(const Instrument& instrument, double midi, double gate, float velocity);

}  // namespace lf::synth
