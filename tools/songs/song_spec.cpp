/*
 * Turns the JSON song list into checked song descriptions, all or nothing. load_songs parses every
 * entry first, then checks them in file order, and the first fault makes it return an empty list
 * with an error that names the file. The length check rests on total_bars and music_end, so it
 * follows from the sections and the beat grid.
 */
#include "tools/songs/song_spec.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace lf::assets {

namespace {

constexpr int kBeatsPerBar = 4;

SongSpec parse_song(const nlohmann::json& item) {
    SongSpec song;
    song.number = item.at("number").get<int>();
    song.title = item.at("title").get<std::string>();
    song.grid.bpm = item.at("bpm").get<double>();
    song.grid.offset = item.at("offset").get<double>();
    song.length = item.at("length").get<double>();
    song.root = item.at("root").get<int>();
    song.scale = item.at("scale").get<std::string>();
    song.style = item.at("style").get<std::string>();
    song.progression = item.at("progression").get<std::vector<int>>();
    song.seed = item.at("seed").get<unsigned>();
    for (const auto& part : item.at("sections")) {
        song.sections.push_back({part.at("name").get<std::string>(), part.at("bars").get<int>(),
                                 part.at("energy").get<int>()});
    }
    return song;
}

// What the renderer and chart maker take for granted; a song breaking it is refused.
std::string check_song(const SongSpec& song) {
    const std::string name = "song " + std::to_string(song.number);
    if (song.grid.bpm < 60 || song.grid.bpm > 200) return name + ": bpm out of 60-200";
    if (song.progression.empty() || song.sections.empty()) return name + ": no chords or sections";
    // The bpm test above comes first, so the grid is asked for a time only at a tempo in range. At
    // 120 bpm with offset 0, 20 bars are 80 beats or 40 s, so the length must be at least 43 s.
    if (song.music_end() > song.length - 3) return name + ": sections run into the last 3 s";
    return {};
}

}  // namespace

int SongSpec::total_bars() const {
    int bars = 0;
    for (const Section& section : sections)
        bars += section.bars;
    return bars;
}

double SongSpec::music_end() const {
    return grid.seconds_at(total_bars() * kBeatsPerBar);
}

SongList load_songs(const std::filesystem::path& path, int first_number) {
    SongList list;
    std::ifstream in(path);
    if (!in) return {{}, path.string() + ": cannot be read"};
    // A missing key or malformed JSON throws in here, so parse_song needs no tests of its own.
    try {
        const auto doc = nlohmann::json::parse(in);
        for (const auto& item : doc.at("songs"))
            list.songs.push_back(parse_song(item));
    } catch (const nlohmann::json::exception& error) {
        return {{}, path.string() + ": " + error.what()};
    }
    for (size_t i = 0; i < list.songs.size(); ++i) {
        std::string fault = check_song(list.songs[i]);
        // With first_number 5 the entries must be numbered 5, 6, 7 and so on; a gap, a duplicate
        // or a swap is refused.
        if (fault.empty() && list.songs[i].number != first_number + static_cast<int>(i))
            fault = "songs out of order";
        if (!fault.empty()) return {{}, path.string() + ": " + fault};
    }
    return list;
}

}  // namespace lf::assets
