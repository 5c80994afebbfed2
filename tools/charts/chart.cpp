/*
 * Converts a chart to INI text and back. One section lists the lane of each note in chart order,
 * and per-lane sections hold the times and holds; reading walks the lane list and takes the next
 * entry of that lane, which restores the order. Writer and reader must agree on the section names
 * and on where each numbering starts.
 */
#include "tools/charts/chart.h"

#include <array>

namespace lf::assets {

namespace {

constexpr std::array<const char*, 4> kLaneWords = {"verdes", "rojas", "azules", "amarillas"};

}  // namespace

std::string_view difficulty_name(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::easy:
            return "easy";
        case Difficulty::normal:
            return "normal";
        case Difficulty::hard:
            break;
    }
    return "hard";
}

// The lane must be 1 to 4, as it indexes the table directly.
std::string lane_section(int lane) {
    return std::string("notas") + kLaneWords[lane - 1];
}
std::string lane_hold_section(int lane) {
    return lane_section(lane) + "duracion";
}
// Same word as the section name, but used as a key inside "cant".
std::string lane_count_key(int lane) {
    return lane_section(lane);
}

// Song 3 on hard gives "enganchado3hard.ini".
std::string chart_file_name(int song, Difficulty difficulty) {
    return "enganchado" + std::to_string(song) + std::string(difficulty_name(difficulty)) + ".ini";
}

std::string chart_text(const Chart& chart) {
    IniFile ini;
    std::array<int, 4> counts{};
    for (const ChartNote& note : chart.notes)
        ++counts[note.lane - 1];
    ini.write_number("cant", "notas", static_cast<double>(chart.notes.size()));
    for (int lane = 1; lane <= 4; ++lane)
        ini.write_number("cant", lane_count_key(lane), counts[lane - 1]);
    for (size_t i = 0; i < chart.notes.size(); ++i)
        ini.write_number("posicionnotas", std::to_string(i + 1), chart.notes[i].lane);
    // Times are numbered from 0 but holds from 1. For lanes 2, 1, 2 the third note has its time
    // under key 1 of "notasrojas" and its hold under key 2 of "notasrojasduracion".
    std::array<int, 4> seen{};
    // Grouped by lane so that each lane's times and holds stand together in the file.
    for (int lane = 1; lane <= 4; ++lane) {
        for (const ChartNote& note : chart.notes) {
            if (note.lane == lane)
                ini.write_number(lane_section(lane), std::to_string(seen[lane - 1]++), note.time);
        }
        int key = 1;
        for (const ChartNote& note : chart.notes) {
            if (note.lane == lane)
                ini.write_number(lane_hold_section(lane), std::to_string(key++), note.hold);
        }
    }
    return ini.to_text();
}

Chart chart_from_ini(const IniFile& ini) {
    Chart chart;
    const int total = static_cast<int>(ini.read_number("cant", "notas"));
    std::array<int, 4> taken{};
    for (int i = 1; i <= total; ++i) {
        const int lane = static_cast<int>(ini.read_number("posicionnotas", std::to_string(i)));
        // Skipped before the counter moves, so a bad lane number does not shift the entries of
        // later notes.
        if (lane < 1 || lane > 4) continue;
        const int k = taken[lane - 1]++;
        chart.notes.push_back({lane, ini.read_number(lane_section(lane), std::to_string(k)),
                               ini.read_number(lane_hold_section(lane), std::to_string(k + 1))});
    }
    return chart;
}

}  // namespace lf::assets
