#pragma once
// A fresh folder removed with everything in it at the end, and reading and writing its files.
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_dir/temp_dir.h"

namespace lf::test {

using TempFolder = TempDir;

inline void write_file(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace lf::test
