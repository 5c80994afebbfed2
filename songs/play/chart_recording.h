#pragma once
// The chart editor's recording: in the recording mode the song plays without notes and the
// tester taps A, S, D and F in time; each press is a note at the song clock and its held
// frames its hold. Writing it makes the save area's plain chart of the song and difficulty.
#include <array>
#include <string>
#include <vector>

#include "songs/chart.h"

namespace lf {
class Game;
class InputState;
}  // namespace lf

namespace lf::songs {

inline constexpr std::array<int, kLaneCount> kRecordKeys{'a', 's', 'd', 'f'};

struct ChartRecording {
    int canttotal = 0;
    std::vector<int> posicionNotas;  // the lane of each note, from index 0
    // Per lane, green to yellow: notes, their times (from index 0) and holds (from index 1).
    std::array<int, kLaneCount> cant{};
    std::array<std::vector<double>, kLaneCount> notas;
    std::array<std::vector<double>, kLaneCount> duracion;
    std::array<bool, kLaneCount> apretada{};
    std::array<int, kLaneCount> tiempo{};
};

// One frame of the keys A, S, D and F at the song clock `time`.
void record_lanes(ChartRecording& r, const InputState& in, double time);

// Replaces the save area's plain chart of song `song` at `difficulty` with the recording.
// Nothing is written for a recording the loader would refuse (no note, or no yellow note), as
// the song would no longer load, nor for a song or difficulty that names no chart; false then,
// with a log line.
bool write_recorded_chart(Game& game, const ChartRecording& r, int song,
                          const std::string& difficulty);

}  // namespace lf::songs
