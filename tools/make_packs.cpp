// lanefall-make-packs: builds the downloadable song packs that the fake game server serves.
// Each song of PACKS_JSON is rendered and charted like a built-in song, zipped as
// "musica<N>_dlc/" (music and the three charts) into OUT_DIR/musica<N>_dlc_v<V>.zip, and listed
// with its title, length, unlock type and version in OUT_DIR/dlc.json.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/audio/ogg_writer.h"
#include "platform/files/zip_write.h"
#include "tools/charts/chart_maker.h"
#include "tools/songs/song_render.h"
#include "tools/songs/song_spec.h"
#include "tools/synth/mix.h"

namespace fs = std::filesystem;

namespace {

// Renders, charts and zips the songs of a pack list one after another, collecting an index entry
// for each. make_pack reports failure as a null entry, and run then stops before the index is
// written, so dlc.json is replaced only when the whole list succeeded. The pack file is read
// twice: load_songs gives the musical description, the raw JSON the version and type.
constexpr float kQuality = 0.3f;
constexpr int kFirstPackSong = 7;  // 0-6 are built in

// Binary mode keeps the bytes unchanged on platforms that translate line ends. A file that can't
// be opened gives an empty string, which make_pack treats as a failure.
std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The music as Ogg bytes, or "" (with a message) when it could not be written.
std::string music_bytes(const lf::assets::SongSpec& song, const fs::path& work) {
    // write_ogg writes to a path, so the music passes through a temporary file in the output
    // folder, removed once its bytes are in memory.
    const fs::path file = work / ("musica" + std::to_string(song.number) + ".ogg");
    const auto samples = lf::synth::interleave(lf::assets::render_song(song));
    const auto status = lf::write_ogg(file, samples, {2, lf::synth::kRate, kQuality});
    if (!status.ok()) {
        std::fprintf(stderr, "lanefall-make-packs: %s\n", status.error.c_str());
        return "";
    }
    std::string bytes = read_bytes(file);
    fs::remove(file);
    return bytes;
}

// Zips one pack; its index entry, or null when it failed.
nlohmann::json make_pack(const lf::assets::SongSpec& song, const nlohmann::json& item,
                         const fs::path& out) {
    const std::string name = "musica" + std::to_string(song.number) + "_dlc";
    // Used for both the zip's name and the index entry, so the two agree; a pack without a version
    // counts as 1.
    const int version = item.value("version", 1);
    std::vector<lf::ZipEntryData> entries{{name + "/", "", false}};
    std::string music = music_bytes(song, out);
    // Has to be tested before the bytes are moved into the entry below.
    if (music.empty()) return nullptr;
    entries.push_back({name + "/musica" + std::to_string(song.number) + ".ogg", std::move(music)});
    for (const auto difficulty : lf::assets::kDifficulties)
        entries.push_back({name + "/" + lf::assets::chart_file_name(song.number, difficulty),
                           lf::assets::chart_text(lf::assets::make_chart(song, difficulty))});
    const fs::path zip = out / (name + "_v" + std::to_string(version) + ".zip");
    // An empty string means success here; any text is the error to show.
    if (const std::string error = lf::write_zip(zip, entries); !error.empty()) {
        std::fprintf(stderr, "lanefall-make-packs: %s\n", error.c_str());
        return nullptr;
    }
    // Rounded to whole seconds before splitting: 119.6 s becomes 120, giving 2 min 0 s. Rounding
    // the seconds afterwards could give 1 min 60 s.
    const int seconds = static_cast<int>(std::lround(song.length));
    std::printf("%-24s %8ju bytes  %s\n", zip.filename().c_str(),
                static_cast<uintmax_t>(fs::file_size(zip)), song.title.c_str());
    return {{"label", song.title},
            {"minutos", seconds / 60},
            {"segundos", seconds % 60},
            {"type", item.value("type", 0)},
            {"version", version}};
}

int run(const fs::path& packs_file, const fs::path& out) {
    const auto list = lf::assets::load_songs(packs_file, kFirstPackSong);
    if (!list.error.empty()) {
        std::fprintf(stderr, "lanefall-make-packs: %s\n", list.error.c_str());
        return 1;
    }
    std::ifstream in(packs_file);
    const nlohmann::json doc = nlohmann::json::parse(in);
    fs::create_directories(out);
    nlohmann::json index{{"version", 1}, {"dlc", nlohmann::json::object()}};
    nlohmann::json order = nlohmann::json::array();
    // The built-in songs lead the play order, followed by the packs in list order. This range has
    // to end just below kFirstPackSong.
    for (int n = 0; n <= 6; ++n)
        order.push_back(n);
    for (size_t i = 0; i < list.songs.size(); ++i) {
        const auto& song = list.songs[i];
        // Pairs by position: entry i of the raw list must describe the i-th loaded song. A missing
        // entry makes at() throw instead of pairing wrongly.
        nlohmann::json entry = make_pack(song, doc.at("songs").at(i), out);
        // Zips finished before the failure stay in the folder, while an existing dlc.json keeps
        // its old content.
        if (entry.is_null()) return 1;
        index["dlc"]["musica" + std::to_string(song.number) + "_dlc"] = std::move(entry);
        order.push_back(song.number);
    }
    index["ordenamiento"] = order;
    std::ofstream(out / "dlc.json") << index.dump(2) << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lanefall-make-packs PACKS_JSON OUT_DIR\n");
        return 2;
    }
    return run(argv[1], argv[2]);
}
