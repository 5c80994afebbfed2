/*
 * Gets one song pack from the server into the packs folder and tells the asker how it went.
 * dlc_download answers at once when there is nothing to fetch or the descriptor is unusable;
 * otherwise it sends a request and keeps a record under the request id. The reply handlers find
 * their record by that id, and the closing ones take it out of the map, so a later reply with the
 * same id does nothing. A finished download is checked on disk, installed and marked in the store
 * before the ok callback runs.
 */
#include "songs/dlc_download.h"

#include <filesystem>
#include <memory>

#include "core/print.h"
#include "core/record_member.h"
#include "core/request.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "songs/pack_install.h"

namespace lf::songs {

namespace {

// A member that is missing or not text gives "", so callers can test for an empty name without
// checking types.
std::string text_member(const Value& record, const char* key) {
    const Value v = core::member_of(record, key);
    return v.is_string() ? v.get<std::string>() : "";
}

// The record leaves the map before its callback runs: a callback may start the next download.
std::optional<DlcDownloadRecord> take_record(Game& game, int64_t id) {
    auto& map = dlc_state(game)._dlc_download_map;
    auto it = map.find(id);
    if (it == map.end()) return std::nullopt;
    DlcDownloadRecord record = std::move(it->second);
    map.erase(it);
    return record;
}

void fail(const DlcDownloadRecord& r, Instance& self, int code, const std::string& title,
          const std::string& detail) {
    run_callback(r.callback_err, r.caller, self.ref(), r.descriptor, code, title, detail);
}

// The descriptor's version becomes its remote version in the store, which is saved.
Value mark_installed(Game& game, Value descriptor) {
    // With version 0 and remote_version 3 the descriptor gets version 3, which makes it both
    // installed and current.
    descriptor["version"] = core::member_of(descriptor, "remote_version");
    Value& local = dlc_state(game)._dlc_json["dlc"];
    const std::string name = text_member(descriptor, "name");
    // Only the version of an entry already in the store changes, so what an index merge wrote
    // during the download stays. If version 3 was downloading while the merge raised
    // remote_version to 4, the entry ends as 3 of 4 and counts as out of date.
    if (local.is_object() && local.contains(name))
        local[name]["version"] = descriptor["version"];
    else if (local.is_object())
        local[name] = descriptor;
    dlc_save_store(game);
    return descriptor;
}

void finished(Instance& self, int64_t id, const Value& path) {
    Game& game = self.game();
    auto record = take_record(game, id);
    if (!record) return;
    SaveArea& files = game.platform().files();
    std::error_code ec;
    const auto saved = files.path_for_write(record->file);
    // On an error file_size returns the largest unsigned value, which passes the > 0 test, so `ec`
    // has to be checked as well to catch a missing file.
    const bool have_file = path.is_string() && saved && std::filesystem::file_size(*saved, ec) > 0;
    if (!have_file || ec) {
        core::print(game, 2, "dlc: " + record->file + " was not saved");
        fail(*record, self, -1, "Error al descargar la canción", "Error al descargar la cancion");
        return;
    }
    const PackInstall install = install_pack(game, record->descriptor, record->file);
    // The zip lies in this folder, so the folder may go only after install_pack has read it. It
    // goes whether the pack was installed or refused.
    files.delete_folder(kDlcTempFolder);
    if (!install.ok()) {
        core::print(game, 2, "dlc: pack refused, nothing installed: " + install.error);
        fail(*record, self, install.files, "Error unziping zip file",
             "The downloaded zip file could not be descompressed");
        return;
    }
    record->descriptor = mark_installed(game, std::move(record->descriptor));
    core::print(game, 1, "dlc: installed " + text_member(record->descriptor, "name"));
    run_callback(record->callback_ok, record->caller, self.ref(), record->descriptor);
}

void failed(Instance& self, int64_t id, int code, const std::string& title,
            const std::string& detail) {
    auto record = take_record(self.game(), id);
    if (record) fail(*record, self, code, title, detail);
}

void progressed(Instance& self, int64_t id, const Value& total, const Value& downloaded) {
    // The record stays in the map here, since more progress and the closing reply are still to
    // come for this id.
    auto& map = dlc_state(self.game())._dlc_download_map;
    auto it = map.find(id);
    if (it == map.end()) return;
    const DlcDownloadRecord& r = it->second;
    DlcDownloadProgress progress = r.callback_progress;
    run_callback(progress, r.caller, self.ref(), r.descriptor, total, downloaded);
}

bool on_disk(Game& game, const Value& descriptor) {
    const std::string folder = dlc_get_local_folder(descriptor);
    // A descriptor without a usable pack name has the folder "", which must count as not on disk
    // and not be looked up.
    return !folder.empty() && game.platform().files().folder_exists(folder);
}

}  // namespace

bool dlc_download(Instance& caller, const Value& descriptor, DlcDownloadOk ok, DlcDownloadError err,
                  DlcDownloadProgress progress) {
    Game& game = caller.game();
    // The store alone is not enough: when the pack folder has gone, an installed and current
    // descriptor is downloaded again.
    if (dlc_is_installed(descriptor) && dlc_is_updated(descriptor) && on_disk(game, descriptor)) {
        run_callback(ok, caller.ref(), caller.ref(), descriptor);
        return false;
    }
    const std::string name = text_member(descriptor, "name");
    const Value remote = core::member_of(descriptor, "remote_version");
    if (dlc_get_local_folder(descriptor).empty() || !remote.is_number_integer() || remote < 1) {
        core::print(game, 2, "dlc: no download for a descriptor without a pack name and version");
        run_callback(err, caller.ref(), caller.ref(), descriptor, -1, "Unable to download",
                     "The song pack is not known");
        return true;
    }
    // The pack "musica12_dlc" with remote version 3 gives "musica12_dlc_v3.zip", the name used
    // both on the server and in the download folder.
    const std::string file = name + "_v" + std::to_string(remote.get<int64_t>()) + ".zip";
    SaveArea& files = game.platform().files();
    // The folder is removed after each install attempt, so it has to be made again here.
    if (!files.folder_exists(kDlcTempFolder)) files.create_folder(kDlcTempFolder);
    const std::string saved = std::string(kDlcTempFolder) + "/" + file;
    const auto dest = files.path_for_write(saved);
    // The handlers are built before request_download returns the id, so they share it through this
    // pointer and read it only when they run.
    auto id = std::make_shared<int64_t>(core::kNoRequest);
    *id = core::request_download(
        caller, dlc_state(game).entry_point + file, dest ? dest->string() : "",
        [id](Instance& self, const Value& path) { finished(self, *id, path); },
        [id](Instance& self, int code, const std::string& title, const std::string& detail) {
            failed(self, *id, code, title, detail);
        },
        [id](Instance& self, const Value& total, const Value& downloaded) {
            progressed(self, *id, total, downloaded);
        });
    dlc_state(game)._dlc_download_map[*id] = {std::move(ok), std::move(err), std::move(progress),
                                              descriptor,    caller.ref(),   saved};
    return true;
}

}  // namespace lf::songs
