#pragma once
// A chart as the game's chart files hold it: per note its lane, time and hold, in play order.
// Written as the ini text the chart loader reads, and read back the same way.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/ini_file.h"

namespace lf::assets {

enum class Difficulty : uint8_t { easy, normal, hard };
inline constexpr std::array<Difficulty, 3> kDifficulties = {Difficulty::easy, Difficulty::normal,
                                                            Difficulty::hard};
std::string_view difficulty_name(Difficulty difficulty);

// Holds above this many frames make a long note; at or below it the note is plain.
inline constexpr double kPlainHoldLimit = 5;

struct ChartNote {
    int lane = 1;     // 1 green, 2 red, 3 blue, 4 yellow
    double time = 0;  // seconds from the start of the music
    double hold = 0;  // frames at 60 a second; 0 for a plain note
    bool long_note() const { return hold > kPlainHoldLimit; }
};

struct Chart {
    std::vector<ChartNote> notes;  // by time; notes of one chord in lane order
};

// "enganchado" + song + difficulty + ".ini"
std::string chart_file_name(int song, Difficulty difficulty);
std::string chart_text(const Chart& chart);
// The notes a chart file describes, lane by lane as the loader pairs them with the position
// list; counts and the list are taken as given (the invariant checks are the tests').
Chart chart_from_ini(const IniFile& ini);

// The ini names of a lane (1-4): its note section and its hold section.
std::string lane_section(int lane);
std::string lane_hold_section(int lane);
std::string lane_count_key(int lane);

}  // namespace lf::assets
