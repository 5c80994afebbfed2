#pragma once
// Renders a song's arrangement to stereo audio: a whole song of exactly the song's length, or
// a loop for the menu and duel screens.
#include "tools/songs/song_spec.h"
#include "tools/synth/buffer.h"

namespace lf::assets {

synth::Stereo render_song(const SongSpec& song, double fade_seconds = 1.5);
// The song's bars as a seamless loop: exactly its bars long, tails wrapped onto the start.
synth::Stereo render_loop(const SongSpec& song);

}  // namespace lf::assets
