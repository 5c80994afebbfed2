#pragma once
// A style: drum patterns per energy level, the bass figure, the lead's rhythms and the
// instruments. Patterns are one bar of sixteenths ("X" accent, "x" hit, "." rest); lead rhythms
// are two bars ("x" onset, "-" held, "." rest).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tools/synth/drums.h"
#include "tools/synth/voice.h"

namespace lf::assets {

struct DrumBar {
    std::string kick, snare, hat;
};

struct Style {
    std::array<DrumBar, 3> drums;  // by energy 0, 1, 2
    std::string fill;              // the snare of a section's last bar (energy 1 and 2)
    std::string bass;              // one bar; each hit holds until the next
    std::vector<std::string> lead_rhythms;
    synth::KickTone kick;
    synth::SnareTone snare;
    synth::Instrument lead, bass_voice, pad, arp;
    bool clap_on_snare = false;
    double echo = 0.75;  // lead echo delay in beats
};

// The style named `name`; unknown names get the first style.
Style style_named(std::string_view name);

}  // namespace lf::assets
