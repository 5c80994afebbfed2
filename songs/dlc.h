#pragma once
// The song-pack store's local side: the packs folder "dlc/" in the save area, its download
// folder "_temp/" and the local store "dlc_local.json" ({version 1, dlc: descriptors by pack
// name, updated_at}), opened once by the web-API controller with the store's entry point.
// A descriptor is installed when its `version` is not 0 and current when `version` is at
// least `remote_version`.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/callback.h"
#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::songs {

inline constexpr const char* kDlcFolder = "dlc";
inline constexpr const char* kDlcTempFolder = "dlc/_temp";
inline constexpr const char* kDlcLocalFile = "dlc/dlc_local.json";

using DlcDownloadOk = Callback<const Value&>;
using DlcDownloadError = Callback<const Value&, int, const std::string&, const std::string&>;
using DlcDownloadProgress = Callback<const Value&, const Value&, const Value&>;

// One running download: its callbacks, the descriptor it installs and who asked.
struct DlcDownloadRecord {
    DlcDownloadOk callback_ok;
    DlcDownloadError callback_err;
    DlcDownloadProgress callback_progress;
    Value descriptor;
    Ref<Instance> caller;
    std::string file;  // where the zip is saved, relative to the save area
};

struct DlcState {
    std::string entry_point;                                 // server base + "/dlc/cdz2/"
    Value _dlc_json;                                         // the local store; null until opened
    std::map<int64_t, DlcDownloadRecord> _dlc_download_map;  // by request id
};

DlcState& dlc_state(Game& game);

// Creates "dlc/" when missing, loads the local store (or starts an empty one) and removes a
// download folder left over from an earlier run.
void dlc_system_init(Game& game, const std::string& entry_point);
// Writes the local store; false (logged) when it could not be saved.
bool dlc_save_store(Game& game);

// The installed packs' descriptors in the store's order, or null when there is none.
Value dlc_get_descriptors(Game& game);
// The local descriptor of the pack, or null.
Value dlc_get_descriptor(Game& game, const std::string& name);
// The store's `updated_at`, or null before the first merge.
Value dlc_get_updated_at(Game& game);
bool dlc_is_installed(const Value& descriptor);
bool dlc_is_updated(const Value& descriptor);
// "dlc/" + name + "/" (relative to the save area); "" for a name that is no pack name.
std::string dlc_get_local_folder(const Value& descriptor);
// The save-area paths of the pack folder's files matching `mask` ("*.ogg"), or null when the
// folder is missing or nothing matches.
Value dlc_find_files(Game& game, const Value& descriptor, const std::string& mask);
// Removes the pack folder; when it is gone the pack is no longer installed and the store is
// saved. False when the folder stays.
bool dlc_delete(Game& game, const Value& descriptor);
// Removes "dlc/" whole and empties the store in memory; false when the folder stays.
bool dlc_delete_all(Game& game);

// Hands the store's opening and its descriptors to the web-API controller.
void register_dlc_hooks(Game& game);

}  // namespace lf::songs
