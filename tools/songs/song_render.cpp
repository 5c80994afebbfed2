/*
 * Mixes a song's arranged events into stereo audio, either as a full piece with a fade or as a
 * loop. Both go through render_events, which plays the lead onto a track of its own, adds the echo
 * there and then sums it into the rest. The callers differ in where events stop and in what
 * happens to sound running past the end; both set the peak level last.
 */
#include "tools/songs/song_render.h"

#include <algorithm>

#include "tools/songs/arrangement.h"
#include "tools/songs/style.h"
#include "tools/synth/drums.h"
#include "tools/synth/mix.h"

namespace lf::assets {

namespace {

struct DrumKit {
    synth::Mono kick, snare, hat, clap;
};

// Each drum is synthesised once per render and reused for its hits. The seed offsets give snare,
// hat and clap different seeds, while the same song still gets the same kit.
DrumKit make_kit(const Style& style, unsigned seed) {
    return {synth::kick(style.kick), synth::snare(style.snare, seed), synth::hat(0.035, seed + 1),
            synth::clap(seed + 2)};
}

// Drums and bass stay in the middle; the melodic parts spread a little for width.
void play(synth::Sequencer& seq, const Style& style, const DrumKit& kit, const Event& e) {
    switch (e.part) {
        case Part::kick:
            seq.hit(kit.kick, e.beat, 0.9f * e.velocity);
            break;
        case Part::snare:
            seq.hit(kit.snare, e.beat, 0.45f * e.velocity);
            // Only accented snares get the clap: a velocity of 0.9 or less leaves it out.
            if (style.clap_on_snare && e.velocity > 0.9f) seq.hit(kit.clap, e.beat, 0.25f, 0.2f);
            break;
        case Part::hat:
            seq.hit(kit.hat, e.beat, 0.16f * e.velocity, 0.35f);
            break;
        case Part::bass:
            seq.note(style.bass_voice, e.midi, e.beat, e.beats, 0.32f * e.velocity);
            break;
        case Part::pad:
            // Pads play louder in sections of energy 0, where arrange leaves out bass and lead.
            seq.note(style.pad, e.midi, e.beat, e.beats,
                     (e.energy == 0 ? 0.11f : 0.07f) * e.velocity, -0.3f);
            break;
        case Part::arp:
            seq.note(style.arp, e.midi, e.beat, e.beats, 0.14f * e.velocity, 0.4f);
            break;
        case Part::lead:
            break;  // on its own track, for the echo
    }
}

// Every event before `before_beat` mixed into `frames` frames (more when a tail runs past).
synth::Stereo render_events(const SongSpec& song, double before_beat, size_t frames) {
    const Style style = style_named(song.style);
    const DrumKit kit = make_kit(style, song.seed);
    synth::Stereo mix(frames), lead(frames);
    synth::Sequencer seq(song.grid, mix), lead_seq(song.grid, lead);
    for (const Event& e : arrange(song)) {
        // The limit is exclusive. arrange puts the closing kick and chord on the beat after the
        // final bar, so a limit at exactly that beat drops them.
        if (e.beat >= before_beat) continue;
        if (e.part == Part::lead) {
            lead_seq.note(style.lead, e.midi, e.beat, e.beats, 0.2f * e.velocity, 0.1f);
        } else {
            play(seq, style, kit, e);
        }
    }
    // The echo setting is in beats, so the delay follows the tempo.
    synth::add_echo(lead, style.echo * song.grid.beat_seconds(), 0.35, 0.3);
    // The lead track can end up longer than the mix; growing the mix first keeps the loop below
    // within its bounds.
    mix.resize(std::max(mix.frames(), lead.frames()));
    for (size_t i = 0; i < lead.frames(); ++i) {
        mix.left[i] += lead.left[i];
        mix.right[i] += lead.right[i];
    }
    return mix;
}

}  // namespace

synth::Stereo render_song(const SongSpec& song, double fade_seconds) {
    const size_t frames = synth::seconds_to_frames(song.length);
    // A limit far beyond any real beat, so the closing chord is included.
    synth::Stereo mix = render_events(song, 1e9, frames);
    // Trimmed before the fade so that the fade ends on the song's last frame and not somewhere in
    // an overrunning tail.
    mix.resize(frames);
    synth::fade_out(mix, fade_seconds);
    synth::normalize_peak(mix, 0.89f);
    return mix;
}

synth::Stereo render_loop(const SongSpec& song) {
    const double beats = song.total_bars() * 4.0;
    const size_t frames = synth::seconds_to_frames(song.grid.seconds_at(beats));
    // May come back longer than `frames`. The overrun goes to fold_loop with the loop length; a
    // resize here, as in render_song, would throw the tails away first.
    synth::Stereo mix = render_events(song, beats, frames);
    synth::fold_loop(mix, frames);
    synth::normalize_peak(mix, 0.85f);
    return mix;
}

}  // namespace lf::assets
