#pragma once
// Whether a duel's song can start: its pack installed (or built in), still on its way through
// the download queue, or given up (the download failed or was never queued).
namespace lf {
class Game;
}

namespace lf::compete {

enum class PackWait { Ready, OnItsWay, Failed };

// An idle queue that still holds the pack is started again.
PackWait duel_pack_state(Game& game, int song);

}  // namespace lf::compete
