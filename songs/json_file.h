#pragma once
// Reading a JSON text file of the game's files (save area first, then shipped data).
#include <optional>
#include <string>

#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::songs {

// The file decoded; nothing (with a warning) when it cannot be read, does not decode or nests
// deeper than any file of ours.
std::optional<Value> openJson(Game& game, const std::string& path);

}  // namespace lf::songs
