#pragma once
// The song-pack store's local side: the packs folder "dlc/" in the save area, its download
// folder "_temp/" and the local store "dlc_local.json" ({version 1, dlc: descriptors by pack
// name}), opened once by the web-API controller with the store's entry point.
#include <string>

#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::songs {

inline constexpr const char* kDlcFolder = "dlc";
inline constexpr const char* kDlcTempFolder = "dlc/_temp";
inline constexpr const char* kDlcLocalFile = "dlc/dlc_local.json";

struct DlcState {
    std::string entry_point;                    // server base + "/dlc/cdz2/"
    Value _dlc_json;                            // the local store; null until opened
    Value _dlc_download_map = Value::object();  // running downloads by request id
};

DlcState& dlc_state(Game& game);

// Creates "dlc/" when missing, loads the local store (or starts an empty one) and removes a
// download folder left over from an earlier run.
void dlc_system_init(Game& game, const std::string& entry_point);
// The installed packs' descriptors in the store's order, or null when there is none.
Value dlc_get_descriptors(Game& game);
// A descriptor whose installed version is not 0.
bool dlc_is_installed(const Value& descriptor);

// Hands the store's opening and its descriptors to the web-API controller.
void register_dlc_hooks(Game& game);

}  // namespace lf::songs
