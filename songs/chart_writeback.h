#pragma once
// The chart editor's single-value changes to the chart being played (`archivo`): a note's
// time or its hold length, written back into the save area.
namespace lf {
class Game;
}

namespace lf::songs {

// Time in seconds of the lane's note `index` (from 0); lane 0-3 is green, red, blue, yellow.
bool reemplazarValorNota(Game& game, int lane, int index, double value);
// Hold length in frames of the lane's note `index` (from 1).
bool reemplazarValorPalito(Game& game, int lane, int index, double value);

}  // namespace lf::songs
