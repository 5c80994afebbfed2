/*
 * Maps relative names onto two root folders and does the file work there. Each lookup passes
 * through path_inside(), except that names_in() takes an empty folder as the root itself. Reads
 * and listings go over both roots, while changes go through path_for_write(), which knows only the
 * save root. No state is cached, so each call sees the disk as it is at that moment.
 */
#include "platform/files/save_area.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/files/atomic_write.h"
#include "platform/files/file_mask.h"
#include "platform/files/safe_path.h"

namespace lf {

namespace fs = std::filesystem;

SaveArea::SaveArea(fs::path save_root, fs::path data_root)
    : save_root_(std::move(save_root)), data_root_(std::move(data_root)) {}

std::optional<fs::path> SaveArea::find_for_read(std::string_view relative) const {
    std::error_code ec;
    // The order of the roots gives the save area precedence; a path refused or missing in the
    // first still gets tried in the second.
    for (const fs::path* root : {&save_root_, &data_root_}) {
        auto path = path_inside(*root, relative);
        if (path && fs::is_regular_file(*path, ec)) return path;
    }
    return std::nullopt;
}

std::optional<fs::path> SaveArea::path_for_write(std::string_view relative) const {
    return path_inside(save_root_, relative);
}

bool SaveArea::file_exists(std::string_view relative) const {
    return find_for_read(relative).has_value();
}

std::optional<std::string> SaveArea::read_text(std::string_view relative) const {
    auto path = find_for_read(relative);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file is no error here: it gives an empty string, while a missing one gives nothing.
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

bool SaveArea::write_text(std::string_view relative, std::string_view text) const {
    auto path = path_for_write(relative);
    if (!path) return false;
    std::error_code ec;
    // The atomic write creates its temporary file beside the target, so the parent folder must
    // exist first.
    fs::create_directories(path->parent_path(), ec);
    if (ec) return false;
    return write_file_atomically(*path, text);
}

bool SaveArea::delete_file(std::string_view relative) const {
    auto path = path_for_write(relative);
    std::error_code ec;
    // symlink_status does not follow a final link, so a link is refused rather than deleted.
    if (!path || !fs::is_regular_file(fs::symlink_status(*path, ec))) return false;
    return fs::remove(*path, ec);
}

bool SaveArea::folder_exists(std::string_view relative) const {
    std::error_code ec;
    for (const fs::path* root : {&save_root_, &data_root_}) {
        auto path = path_inside(*root, relative);
        if (path && fs::is_directory(*path, ec)) return true;
    }
    return false;
}

bool SaveArea::create_folder(std::string_view relative) const {
    auto path = path_for_write(relative);
    if (!path) return false;
    std::error_code ec;
    fs::create_directories(*path, ec);
    // Tests the outcome instead of the return value of create_directories, which is false for a
    // folder that already exists.
    return fs::is_directory(*path, ec);
}

bool SaveArea::delete_folder(std::string_view relative) const {
    auto path = path_for_write(relative);
    std::error_code ec;
    // The save root itself cannot be named here, because path_inside() refuses "" and ".". A link
    // to a folder is refused as well.
    if (!path || !fs::is_directory(fs::symlink_status(*path, ec))) return false;
    fs::remove_all(*path, ec);
    return !ec && !fs::exists(fs::symlink_status(*path, ec));
}

std::vector<std::string> SaveArea::names_in(std::string_view folder, bool files_only) const {
    std::vector<std::string> names;
    for (const fs::path* root : {&save_root_, &data_root_}) {
        // path_inside() refuses an empty path, so the root is chosen directly.
        auto dir = folder.empty() ? std::optional<fs::path>(*root) : path_inside(*root, folder);
        std::error_code ec;
        // A folder missing from one root is skipped, and the other still supplies its names.
        if (!dir || !fs::is_directory(*dir, ec)) continue;
        for (const auto& entry : fs::directory_iterator(*dir, ec)) {
            if (files_only && !entry.is_regular_file(ec)) continue;
            names.push_back(entry.path().filename().string());
        }
    }
    // unique() drops only neighbouring duplicates, so the sort has to come first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<std::string> SaveArea::find_files(std::string_view pattern) const {
    // "dlc/a*.ini" splits into the folder "dlc" and the mask "a*.ini"; wildcards in the folder
    // part are taken literally.
    const size_t slash = pattern.rfind('/');
    const std::string_view folder =
        slash == std::string_view::npos ? std::string_view{} : pattern.substr(0, slash);
    const std::string_view mask =
        slash == std::string_view::npos ? pattern : pattern.substr(slash + 1);
    if (!folder.empty() && !checked_relative(folder)) return {};
    std::vector<std::string> found;
    for (const std::string& name : names_in(folder, true)) {
        if (!mask_matches(mask, name)) continue;
        // The folder goes back in front, so a result can be passed straight to read_text().
        found.push_back(folder.empty() ? name : std::string(folder) + "/" + name);
    }
    return found;
}

std::vector<std::string> SaveArea::list_folder(std::string_view relative) const {
    // An empty path lists the roots themselves.
    if (!relative.empty() && !checked_relative(relative)) return {};
    return names_in(relative, false);
}

}  // namespace lf
