#include "songs/dlc.h"

#include "core/hooks.h"
#include "core/print.h"
#include "core/record_member.h"
#include "engine/game.h"
#include "platform/files/secured_map.h"
#include "platform/json_text.h"
#include "platform/root/platform.h"

namespace lf::songs {

namespace {

Value empty_store() {
    return Value{{"version", 1}, {"dlc", Value::object()}};
}

// What makes `v` no pack store, or "". Members are checked for their type before they are
// compared: a stored "1" is no version.
std::string store_problem(const Value& v) {
    if (!v.is_object()) return "not a map";
    const Value version = core::member_of(v, "version");
    if (!version.is_number() || version != 1) return "version is " + json_dump(version);
    if (!core::member_of(v, "dlc").is_object()) return "dlc is not a map";
    return "";
}

bool is_store(const Value& v) {
    return store_problem(v).empty();
}

Value load_store(Game& game) {
    SaveArea& files = game.platform().files();
    auto path = files.path_for_write(kDlcLocalFile);
    if (!path || !files.file_exists(kDlcLocalFile)) return empty_store();
    const std::string key = game.platform().settings().get_text("store_secret_key", "");
    SecuredMapLoad loaded = load_secured_map(*path, key);
    const std::string problem = loaded.map             ? store_problem(*loaded.map)
                                : loaded.error.empty() ? "unreadable"
                                                       : loaded.error;
    if (problem.empty()) return std::move(*loaded.map);
    core::print(
        game, 2,
        "dlc: the local pack store could not be read (" + problem + "); starting with no packs");
    return empty_store();
}

}  // namespace

DlcState& dlc_state(Game& game) {
    return game.state<DlcState>();
}

void dlc_system_init(Game& game, const std::string& entry_point) {
    DlcState& s = dlc_state(game);
    s.entry_point = entry_point;
    s._dlc_download_map = Value::object();
    SaveArea& files = game.platform().files();
    if (!files.folder_exists(kDlcFolder) && !files.create_folder(kDlcFolder))
        core::print(game, 2, "dlc: the packs folder could not be made");
    s._dlc_json = load_store(game);
    if (files.folder_exists(kDlcTempFolder)) files.delete_folder(kDlcTempFolder);
}

bool dlc_is_installed(const Value& descriptor) {
    if (!descriptor.is_object()) return false;
    const Value version = core::member_of(descriptor, "version");
    return version.is_number() && version.get<double>() != 0;
}

Value dlc_get_descriptors(Game& game) {
    const Value& store = dlc_state(game)._dlc_json;
    if (!is_store(store)) return Value();
    Value out = Value::array();
    for (const auto& [name, descriptor] : store["dlc"].items())
        if (dlc_is_installed(descriptor)) out.push_back(descriptor);
    return out.empty() ? Value() : out;
}

void register_dlc_hooks(Game& game) {
    core::Hooks& h = core::hooks(game);
    h.dlc_system_init = dlc_system_init;
    h.dlc_get_descriptors = dlc_get_descriptors;
}

}  // namespace lf::songs
