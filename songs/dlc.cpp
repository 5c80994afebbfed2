/*
 * Keeps the store of downloaded packs: a map with version 1 whose dlc member holds a descriptor
 * under each pack name, beside the pack folders in the save area. dlc_system_init loads it into
 * DlcState, the queries read it there, and dlc_delete changes it and calls dlc_save_store. A pack
 * counts as installed while its descriptor's version is not 0, so deleting one sets that to 0 and
 * keeps the entry. A stored file that cannot be read, or has another shape, is reported and
 * replaced in memory by an empty store.
 */
#include "songs/dlc.h"

#include "core/hooks.h"
#include "core/print.h"
#include "core/record_member.h"
#include "engine/game.h"
#include "platform/files/secured_map.h"
#include "platform/json_text.h"
#include "platform/root/platform.h"
#include "songs/chart_loader.h"
#include "songs/pack_install.h"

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

std::string store_key(Game& game) {
    return game.platform().settings().get_text("store_secret_key", "");
}

Value load_store(Game& game) {
    SaveArea& files = game.platform().files();
    auto path = files.path_for_write(kDlcLocalFile);
    // A store that does not exist yet is a normal start and prints nothing; only a file that is
    // there but fails to load is reported.
    if (!path || !files.file_exists(kDlcLocalFile)) return empty_store();
    SecuredMapLoad loaded = load_secured_map(*path, store_key(game));
    // A loaded map is judged by its shape; otherwise the loader's own error is used, or
    // "unreadable" when it gave none. An empty problem therefore means loaded.map is set and can
    // be moved from.
    const std::string problem = loaded.map             ? store_problem(*loaded.map)
                                : loaded.error.empty() ? "unreadable"
                                                       : loaded.error;
    if (problem.empty()) return std::move(*loaded.map);
    core::print(
        game, 2,
        "dlc: the local pack store could not be read (" + problem + "); starting with no packs");
    return empty_store();
}

double number_member(const Value& descriptor, const char* key) {
    return core::number_or_zero(core::member_of(descriptor, key));
}

std::string name_of(const Value& descriptor) {
    const Value name = core::member_of(descriptor, "name");
    return name.is_string() ? name.get<std::string>() : "";
}

}  // namespace

DlcState& dlc_state(Game& game) {
    return game.state<DlcState>();
}

void dlc_system_init(Game& game, const std::string& entry_point) {
    DlcState& s = dlc_state(game);
    s.entry_point = entry_point;
    s._dlc_download_map.clear();
    SaveArea& files = game.platform().files();
    if (!files.folder_exists(kDlcFolder) && !files.create_folder(kDlcFolder))
        core::print(game, 2, "dlc: the packs folder could not be made");
    // The store is in memory before restore_set_aside_packs runs, and the temporary folder is
    // deleted only after it.
    s._dlc_json = load_store(game);
    restore_set_aside_packs(game);
    if (files.folder_exists(kDlcTempFolder)) files.delete_folder(kDlcTempFolder);
}

bool dlc_save_store(Game& game) {
    DlcState& s = dlc_state(game);
    auto path = game.platform().files().path_for_write(kDlcLocalFile);
    std::string error;
    // The shape is checked before writing, so a damaged store in memory never replaces the saved
    // one.
    if (path && is_store(s._dlc_json) &&
        save_secured_map(*path, s._dlc_json, store_key(game), &error))
        return true;
    core::print(game, 2, "dlc: the local pack store could not be saved", error);
    return false;
}

bool dlc_is_installed(const Value& descriptor) {
    return number_member(descriptor, "version") != 0;
}

bool dlc_is_updated(const Value& descriptor) {
    // Version 3 against remote 3 is up to date, and 0 against 2 is not. With neither number
    // present this is 0 >= 0 and true, so it does not show that a pack is installed.
    return number_member(descriptor, "version") >= number_member(descriptor, "remote_version");
}

Value dlc_get_descriptors(Game& game) {
    const Value& store = dlc_state(game)._dlc_json;
    if (!is_store(store)) return Value();
    Value out = Value::array();
    for (const auto& [name, descriptor] : store["dlc"].items())
        if (dlc_is_installed(descriptor)) out.push_back(descriptor);
    // No installed pack gives the same empty Value as an unusable store, so callers never receive
    // an empty array.
    return out.empty() ? Value() : out;
}

Value dlc_get_descriptor(Game& game, const std::string& name) {
    // The entry is found by name alone; a deleted pack is still returned, with version 0, so
    // dlc_is_installed has to be asked separately.
    return core::member_of(core::member_of(dlc_state(game)._dlc_json, "dlc"), name);
}

Value dlc_get_updated_at(Game& game) {
    return core::member_of(dlc_state(game)._dlc_json, "updated_at");
}

std::string dlc_get_local_folder(const Value& descriptor) {
    const std::string name = name_of(descriptor);
    // The closing slash lets dlc_find_files append its mask directly. An invalid name gives an
    // empty text, which dlc_delete and dlc_find_files must test before touching any folder.
    return valid_pack_name(name) ? std::string(kDlcFolder) + "/" + name + "/" : "";
}

Value dlc_find_files(Game& game, const Value& descriptor, const std::string& mask) {
    const std::string folder = dlc_get_local_folder(descriptor);
    SaveArea& files = game.platform().files();
    if (folder.empty() || !files.folder_exists(folder)) return Value();
    Value out = Value::array();
    for (const std::string& file : files.find_files(folder + mask))
        out.push_back(file);
    return out.empty() ? Value() : out;
}

bool dlc_delete(Game& game, const Value& descriptor) {
    const std::string folder = dlc_get_local_folder(descriptor);
    SaveArea& files = game.platform().files();
    if (folder.empty()) return false;
    if (files.folder_exists(folder)) files.delete_folder(folder);
    // The folder is looked for again after the deletion, so the pack stays marked as installed
    // while its folder is still there.
    if (files.folder_exists(folder)) return false;
    Value& local = dlc_state(game)._dlc_json["dlc"];
    // Indexing a missing name would add an entry for a pack the store never held.
    if (local.is_object() && local.contains(name_of(descriptor)))
        local[name_of(descriptor)]["version"] = 0;
    dlc_save_store(game);
    return true;
}

bool dlc_delete_all(Game& game) {
    SaveArea& files = game.platform().files();
    if (files.folder_exists(kDlcFolder)) files.delete_folder(kDlcFolder);
    // If the folder survives the deletion, the store keeps its packs.
    if (files.folder_exists(kDlcFolder)) return false;
    dlc_state(game)._dlc_json = empty_store();
    return true;
}

void register_dlc_hooks(Game& game) {
    core::Hooks& h = core::hooks(game);
    // core reaches these two functions through its hook table, so they must be entered before it
    // calls them.
    h.dlc_system_init = dlc_system_init;
    h.dlc_get_descriptors = dlc_get_descriptors;
}

}  // namespace lf::songs
