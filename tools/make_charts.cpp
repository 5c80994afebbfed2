// lanefall-make-charts: writes every built-in song's easy, normal and hard chart into
// <data>/charts and the table of best scores into tools/songs/reference_scores.json.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/charts/best_score.h"
#include "tools/charts/chart_maker.h"
#include "tools/charts/reference_table.h"
#include "tools/songs/song_spec.h"

namespace fs = std::filesystem;

namespace {

// Loads the song list, then for each song and difficulty makes a chart, writes it as text, parses
// that same text back and scores it. The scores gather in one row per song, and the table goes out
// last, after the charts are written. A failed load or write stops the run with a message and exit
// code 1.
bool write_file(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// Stopping early leaves the charts written so far in place and the score table untouched, so after
// a failure the two may not match until a full run succeeds.
int run(const fs::path& songs_file, const fs::path& data_dir, const fs::path& scores_file) {
    const auto list = lf::assets::load_songs(songs_file);
    if (!list.error.empty()) {
        std::fprintf(stderr, "lanefall-make-charts: %s\n", list.error.c_str());
        return 1;
    }
    fs::create_directories(data_dir / "charts");
    std::vector<lf::assets::SongScores> table;
    for (const auto& song : list.songs) {
        lf::assets::SongScores row{song.number, song.title, {}};
        // The index ties kDifficulties to the columns of row.best: 0 easy, 1 normal, 2 hard.
        // reference_pair reads column 2 as hard, so the order of kDifficulties matters here.
        for (size_t d = 0; d < lf::assets::kDifficulties.size(); ++d) {
            const auto difficulty = lf::assets::kDifficulties[d];
            // Kept in a variable because the same text is both written and scored.
            const std::string text =
                lf::assets::chart_text(lf::assets::make_chart(song, difficulty));
            const fs::path path =
                data_dir / "charts" / lf::assets::chart_file_name(song.number, difficulty);
            if (!write_file(path, text)) {
                std::fprintf(stderr, "lanefall-make-charts: cannot write %s\n", path.c_str());
                return 1;
            }
            // Scored from the file as written, so the table matches what the game loads.
            const auto chart = lf::assets::chart_from_ini(lf::IniFile::parse(text));
            const auto report = lf::assets::best_score(chart, song.length, difficulty);
            row.best[d] = report.score;
            std::printf(
                "%-26s %4zu notes  best %6lld (holds %6lld, rounds %d, bonuses %d, dropped %d)\n",
                path.filename().c_str(), chart.notes.size(), static_cast<long long>(report.score),
                static_cast<long long>(report.hold_points), report.rounds, report.bonuses,
                report.dropped);
        }
        table.push_back(row);
    }
    if (!write_file(scores_file, lf::assets::reference_json(table))) {
        std::fprintf(stderr, "lanefall-make-charts: cannot write %s\n", scores_file.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The program name plus three paths. Wrong usage exits with 2, apart from the 1 that run
    // returns for a failure.
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: lanefall-make-charts SONGS_JSON DATA_DIR REFERENCE_SCORES_JSON\n");
        return 2;
    }
    return run(argv[1], argv[2], argv[3]);
}
