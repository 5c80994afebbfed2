#pragma once
// Where the tests find the shipped assets and the song list they were made from.
#include <filesystem>

#include "tools/songs/song_spec.h"

namespace lf::assets::testing {

inline std::filesystem::path source_dir() {
    return LANEFALL_SOURCE_DIR;
}
inline std::filesystem::path data_dir() {
    return source_dir() / "data";
}

inline SongList shipped_songs() {
    return load_songs(source_dir() / "tools/songs/songs.json");
}

}  // namespace lf::assets::testing
