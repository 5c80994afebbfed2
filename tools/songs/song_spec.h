#pragma once
// A song's description as tools/songs/songs.json gives it: its beat grid, key, style and
// sections. The music renderer and the chart maker both work from it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/synth/sequencer.h"

namespace lf::assets {

struct Section {
    std::string name;
    int bars = 4;
    int energy = 1;  // 0 quiet (intro, breakdown), 1 verse, 2 chorus
};

struct SongSpec {
    int number = 0;
    std::string title;
    synth::BeatGrid grid;
    double length = 0;             // seconds of the music file
    int root = 60;                 // MIDI note of the key's tonic
    std::string scale;             // "major", "minor", "dorian", "mixolydian"
    std::string style;             // names a drum and instrument set (style.h)
    std::vector<int> progression;  // chord degree (1-7) of each bar, repeating
    std::vector<Section> sections;
    unsigned seed = 1;

    int total_bars() const;
    double music_end() const;  // seconds at the end of the last bar
};

struct SongList {
    std::vector<SongSpec> songs;
    std::string error;  // names the file and the fault; empty when the list is good
};

// The songs must be numbered from `first_number` up, one after another.
SongList load_songs(const std::filesystem::path& path, int first_number = 0);

}  // namespace lf::assets
