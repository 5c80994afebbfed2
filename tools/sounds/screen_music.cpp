#include "tools/sounds/screen_music.h"

#include "tools/songs/song_render.h"
#include "tools/synth/mix.h"

namespace lf::assets {

namespace {

SongSpec loop_spec(double bpm, int root, const char* scale, const char* style, unsigned seed,
                   std::vector<int> progression, std::vector<Section> sections) {
    SongSpec spec;
    spec.grid = {bpm, 0};
    spec.root = root;
    spec.scale = scale;
    spec.style = style;
    spec.seed = seed;
    spec.progression = std::move(progression);
    spec.sections = std::move(sections);
    spec.length = spec.music_end();
    return spec;
}

}  // namespace

// 100 BPM: 16 bars are exactly 38.4 s, a whole number of frames, so the seam is exact.
SongSpec menu_loop_spec() {
    return loop_spec(100, 60, "major", "bright", 101, {1, 6, 4, 5},
                     {{"calm", 4, 0}, {"tune", 8, 1}, {"lift", 4, 2}});
}

// 120 BPM: 8 bars of 2 s.
SongSpec fixture_loop_spec() {
    return loop_spec(120, 57, "minor", "drive", 202, {1, 1, 6, 7},
                     {{"tension", 4, 1}, {"face-off", 4, 2}});
}

synth::Stereo break_jingle(int which) {
    SongSpec spec =
        which == 1 ? loop_spec(140, 60, "major", "dance", 303, {1, 4}, {{"go", 2, 2}})
                   : loop_spec(140, 62, "mixolydian", "breakbeat", 404, {1, 7}, {{"go", 2, 2}});
    spec.grid.offset = 0.05;
    spec.length = spec.music_end() + 0.55;  // the closing hit rings briefly, then fades
    return render_song(spec, 0.5);
}

}  // namespace lf::assets
