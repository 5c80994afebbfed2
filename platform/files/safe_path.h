#pragma once
// Relative paths that come from game code or from outside (pack names, zip entries) are checked
// before they touch the disk: no absolute paths, no "..", nothing that lands outside its root.
#include <filesystem>
#include <optional>
#include <string_view>

namespace lf {

// The path as a relative path of plain components, or nothing when it is empty, absolute,
// holds a ".." or a NUL. "." components and repeated separators are dropped.
std::optional<std::filesystem::path> checked_relative(std::string_view relative);

// root / relative, or nothing when the relative path is refused or when the result, with
// symbolic links followed, leaves root.
std::optional<std::filesystem::path> path_inside(const std::filesystem::path& root,
                                                 std::string_view relative);

}  // namespace lf
