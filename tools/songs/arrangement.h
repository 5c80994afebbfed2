#pragma once
// The notes of a song, in beats: what the renderer plays and what the chart maker reads the
// song's rhythm from. Derived from the song's description alone, so both always agree.
#include <cstdint>
#include <vector>

#include "tools/songs/song_spec.h"

namespace lf::assets {

enum class Part : uint8_t { kick, snare, hat, bass, pad, arp, lead };

struct Event {
    Part part;
    double beat;   // from beat 0 of the grid
    double beats;  // how long it is held (0 for drums)
    double midi;   // pitch (drums: 0)
    float velocity;
    int energy;  // of the section it stands in
};

// Every event of the song, sorted by beat (then by part).
std::vector<Event> arrange(const SongSpec& song);

// MIDI pitch of scale degree `degree` (0 = tonic, may be negative or past 7) in the song's key.
double degree_pitch(const SongSpec& song, int degree);

}  // namespace lf::assets
