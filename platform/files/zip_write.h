#pragma once
// Writing a zip from entries held in memory: the pack maker's archives and the test fixtures
// of bad archives (a link entry is stored as a Unix symbolic link to its content).
#include <filesystem>
#include <string>
#include <vector>

namespace lf {

struct ZipEntryData {
    std::string name;     // a name ending in "/" is a folder
    std::string content;  // a link's target when `link`
    bool link = false;
};

// Writes the entries, in order, to `path` (replaced). "" or what went wrong.
std::string write_zip(const std::filesystem::path& path, const std::vector<ZipEntryData>& entries);

}  // namespace lf
