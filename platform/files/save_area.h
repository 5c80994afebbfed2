#pragma once
// The game's files: a save area it may write and the data shipped with it, read-only.
// Paths are relative; reading looks in the save area first, then the shipped data, so a file
// the game wrote takes precedence over a shipped file of the same name. Writing and deleting
// touch the save area only. A path that is absolute, holds "..", or leads outside its root is
// refused: reads find nothing, writes fail.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

class SaveArea {
  public:
    SaveArea(std::filesystem::path save_root, std::filesystem::path data_root);

    const std::filesystem::path& save_root() const { return save_root_; }
    const std::filesystem::path& data_root() const { return data_root_; }

    // Where a read of `relative` finds its file: the save area's copy, else the shipped one.
    std::optional<std::filesystem::path> find_for_read(std::string_view relative) const;
    // Where a write of `relative` goes (inside the save area); nothing when refused.
    std::optional<std::filesystem::path> path_for_write(std::string_view relative) const;

    bool file_exists(std::string_view relative) const;
    std::optional<std::string> read_text(std::string_view relative) const;
    // Replaces the whole file (through a temporary file); creates missing parent folders.
    bool write_text(std::string_view relative, std::string_view text) const;
    // Deletes the save area's file; a shipped file cannot be deleted.
    bool delete_file(std::string_view relative) const;

    bool folder_exists(std::string_view relative) const;
    bool create_folder(std::string_view relative) const;  // with missing parents
    bool delete_folder(std::string_view relative) const;  // recursive, save area only

    // Relative paths of the files matching `pattern`, a folder part and a mask of the last
    // component ("dlc/musica3_dlc/*.ini", "musica*"). Both roots, save area first, each name
    // once, sorted by name.
    std::vector<std::string> find_files(std::string_view pattern) const;
    // Names of the entries (files and folders) of a folder in either root, sorted, each once.
    std::vector<std::string> list_folder(std::string_view relative) const;

  private:
    std::vector<std::string> names_in(std::string_view folder, bool files_only) const;

    std::filesystem::path save_root_;
    std::filesystem::path data_root_;
};

}  // namespace lf
