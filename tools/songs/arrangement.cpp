#include "tools/songs/arrangement.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "tools/songs/style.h"
#include "tools/synth/noise.h"

namespace lf::assets {

namespace {

constexpr int kBeatsPerBar = 4;
constexpr double kSixteenth = 0.25;

std::array<int, 7> scale_steps(std::string_view scale) {
    if (scale == "minor") return {0, 2, 3, 5, 7, 8, 10};
    if (scale == "dorian") return {0, 2, 3, 5, 7, 9, 10};
    if (scale == "mixolydian") return {0, 2, 4, 5, 7, 9, 10};
    return {0, 2, 4, 5, 7, 9, 11};
}

struct BarContext {
    const SongSpec& song;
    const Style& style;
    int bar;    // from the song's start
    int chord;  // scale degree of the bar's chord, 0-based
    int energy;
    bool section_end;  // the last bar of its section
    double beat() const { return bar * kBeatsPerBar; }
};

void add_pattern(std::vector<Event>& out, const BarContext& bar, Part part,
                 std::string_view steps) {
    for (const auto& step : synth::parse_steps(steps, 1 / kSixteenth))
        out.push_back({part, bar.beat() + step.beat, 0, 0, step.velocity, bar.energy});
}

void add_drums(std::vector<Event>& out, const BarContext& bar) {
    const DrumBar& drums = bar.style.drums[std::clamp(bar.energy, 0, 2)];
    add_pattern(out, bar, Part::kick, drums.kick);
    const bool fill = bar.section_end && bar.energy > 0;
    add_pattern(out, bar, Part::snare, fill ? bar.style.fill : drums.snare);
    add_pattern(out, bar, Part::hat, drums.hat);
}

void add_bass(std::vector<Event>& out, const BarContext& bar) {
    const auto steps = synth::parse_steps(bar.style.bass, 1 / kSixteenth);
    for (size_t i = 0; i < steps.size(); ++i) {
        const double end = i + 1 < steps.size() ? steps[i + 1].beat : kBeatsPerBar;
        // Every other hit an octave up gives the line some bounce in busy sections.
        const int octave = bar.energy == 2 && i % 2 == 1 ? 7 : 0;
        out.push_back({Part::bass, bar.beat() + steps[i].beat, (end - steps[i].beat) * 0.85,
                       degree_pitch(bar.song, bar.chord + octave) - 24, steps[i].velocity,
                       bar.energy});
    }
}

void add_pad(std::vector<Event>& out, const BarContext& bar) {
    for (int third : {0, 2, 4})
        out.push_back({Part::pad, bar.beat(), kBeatsPerBar,
                       degree_pitch(bar.song, bar.chord + third), 0.6f, bar.energy});
}

// Quiet sections get a rising arpeggio of the chord on the eighths of the first beats.
void add_arp(std::vector<Event>& out, const BarContext& bar) {
    constexpr std::array<int, 6> kShape = {0, 2, 4, 7, 4, 2};
    for (int i = 0; i < 6; ++i) {
        out.push_back({Part::arp, bar.beat() + i * 0.5, 0.45,
                       degree_pitch(bar.song, bar.chord + kShape[i]) + 12, i == 0 ? 1.f : 0.7f,
                       bar.energy});
    }
    out.push_back({Part::arp, bar.beat() + 3, 1.0, degree_pitch(bar.song, bar.chord + 4) + 12, 0.8f,
                   bar.energy});
}

// A two-bar phrase of the lead: the rhythm from the style, pitches walking the scale and
// landing on chord tones on the strong beats. The same seed gives the same phrase, so a section
// repeats its motif.
void add_phrase(std::vector<Event>& out, const BarContext& first, const BarContext& second,
                unsigned seed) {
    synth::Noise noise(seed);
    const auto& rhythms = first.style.lead_rhythms;
    const std::string& rhythm = rhythms[noise.below(static_cast<int>(rhythms.size()))];
    int degree = 2 + noise.below(3);
    for (size_t i = 0; i < rhythm.size(); ++i) {
        if (rhythm[i] != 'x') continue;
        size_t held = i + 1;
        while (held < rhythm.size() && rhythm[held] == '-')
            ++held;
        const BarContext& bar = i < 16 ? first : second;
        const bool strong = i % 8 == 0;
        if (strong) {
            const int tones[] = {0, 2, 4, 7};
            degree = tones[noise.below(4)];
        } else {
            degree = std::clamp(degree + noise.below(5) - 2, -2, 9);
        }
        const double beat = first.beat() + static_cast<double>(i) * kSixteenth;
        out.push_back({Part::lead, beat, static_cast<double>(held - i) * kSixteenth * 0.9,
                       degree_pitch(bar.song, bar.chord + degree) + 12, strong ? 1.f : 0.8f,
                       bar.energy});
    }
}

bool by_time(const Event& a, const Event& b) {
    if (a.beat != b.beat) return a.beat < b.beat;
    if (a.part != b.part) return a.part < b.part;
    return a.midi < b.midi;
}

}  // namespace

double degree_pitch(const SongSpec& song, int degree) {
    const auto steps = scale_steps(song.scale);
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    const int within = degree - octave * 7;
    return song.root + 12 * octave + steps[within];
}

std::vector<Event> arrange(const SongSpec& song) {
    const Style style = style_named(song.style);
    std::vector<Event> out;
    int bar = 0;
    for (size_t s = 0; s < song.sections.size(); ++s) {
        const Section& section = song.sections[s];
        std::vector<BarContext> bars;
        for (int i = 0; i < section.bars; ++i, ++bar) {
            const int chord = song.progression[bar % song.progression.size()] - 1;
            bars.push_back({song, style, bar, chord, section.energy, i == section.bars - 1});
        }
        for (const BarContext& context : bars) {
            add_drums(out, context);
            add_pad(out, context);
            if (context.energy > 0) add_bass(out, context);
            if (context.energy == 0) add_arp(out, context);
        }
        if (section.energy == 0) continue;
        for (size_t p = 0; p + 1 < bars.size(); p += 2) {
            // Phrases run A A B A: the motif, again, an answer, the motif.
            const unsigned variant = (p / 2) % 4 == 2 ? 1 : 0;
            add_phrase(out, bars[p], bars[p + 1], song.seed * 97 + section.energy * 13 + variant);
        }
    }
    // The song closes on its tonic: one last kick and chord on the beat after the final bar.
    const double last = bar * kBeatsPerBar;
    out.push_back({Part::kick, last, 0, 0, 1.f, 1});
    for (int third : {0, 2, 4})
        out.push_back({Part::pad, last, kBeatsPerBar, degree_pitch(song, third), 0.7f, 1});
    out.push_back({Part::bass, last, kBeatsPerBar, degree_pitch(song, 0) - 24, 1.f, 1});
    std::sort(out.begin(), out.end(), by_time);
    return out;
}

}  // namespace lf::assets
