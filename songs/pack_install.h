#pragma once
// Installing a downloaded pack zip. The zip is unpacked into the download folder first and
// checked there: it must hold only "<name>/..." (no "..", absolute paths or links, at most 64
// entries and 200 MB), with the music "musica<N>.ogg" and at least one chart that loads. Only
// then does the pack folder "dlc/<name>/" take its place; an older copy is set aside in the
// download folder until the move is done, and put back at the next start if the program
// stopped in between.
#include <functional>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::songs {

inline constexpr int kPackMaxEntries = 64;
inline constexpr long long kPackMaxBytes = 200LL << 20;

struct PackInstall {
    int files = 0;      // files installed; 0 or below with an error
    std::string error;  // why nothing was installed, naming the pack and the entry
    bool ok() const { return error.empty(); }
};

// Installs the zip at `zip_file` (relative to the save area) as the descriptor's pack.
PackInstall install_pack(Game& game, const Value& descriptor, const std::string& zip_file);

// Puts back an older pack folder set aside by an install that never finished.
void restore_set_aside_packs(Game& game);

// The steps of an install, for a test that stops the program between them.
struct PackInstallSteps {
    std::function<void(std::string_view step)> reached;
};

}  // namespace lf::songs
