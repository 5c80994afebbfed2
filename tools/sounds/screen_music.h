#pragma once
// Music for the screens around play: the menu loop, the duel fixture loop and its two break
// jingles. Built from song descriptions of their own with the song renderer.
#include "tools/songs/song_spec.h"
#include "tools/synth/buffer.h"

namespace lf::assets {

SongSpec menu_loop_spec();
SongSpec fixture_loop_spec();
synth::Stereo break_jingle(int which);  // 1 or 2: about 4 s, ending on a held chord

}  // namespace lf::assets
