#pragma once
// A loaded chart: the notes of one song at one difficulty, as the play driver consumes them.
// Positions count from 1, a lane's times from 0 and its hold lengths from 1: the lane's k-th
// note (k from 0) has times[k] and durations[k + 1]. A hold above 5 frames is a long note.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace lf {
class Game;
class Instance;
class IniFile;
}  // namespace lf

namespace lf::songs {

inline constexpr int kLaneCount = 4;  // 1 green, 2 red, 3 blue, 4 yellow
inline constexpr double kLongNoteFrames = 5;
// No chart holds more; larger counts are refused before anything is allocated.
inline constexpr int kMaxChartNotes = 20000;

struct ChartLane {
    int creadas = 0;  // notes of this lane spawned so far
    int total = 0;
    std::vector<double> times;      // [0, total): seconds from the music's start
    std::vector<double> durations;  // [1, total]: hold frames; [0] unused
};

struct ChartNotes {
    std::vector<int> posicionNotas;  // [1, cantTotal]: lane of each note in play order; [0] = 0
    int cantTotal = 0;
    ChartLane verdes, rojas, azules, amarillas;
    // Lane 1 to 4.
    ChartLane& lane(int number);
    const ChartLane& lane(int number) const;
};

struct Chart {
    ChartNotes notas;
};

// The lane words of the file's sections, lanes 1 to 4: "verdes", "rojas", "azules", "amarillas".
const char* lane_word(int lane);

}  // namespace lf::songs
