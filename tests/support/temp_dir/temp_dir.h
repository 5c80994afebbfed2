#pragma once
// A folder of one test under the system temp folder, made fresh and removed with everything in
// it when the holder goes. A game writes into its save area until it closes: declare the folder
// before the game, so that it goes after it.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace lf::test {

class TempDir {
  public:
    // "lf-<prefix>-" and six characters of its own, so parallel tests never share one.
    explicit TempDir(const std::string& prefix = "test") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("lf-" + prefix + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder " + pattern);
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& relative) const { return path_ / relative; }

  private:
    std::filesystem::path path_;
};

}  // namespace lf::test
