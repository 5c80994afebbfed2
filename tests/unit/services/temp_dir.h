#pragma once
// A fresh folder under the system temp directory per test, removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace lf::test {

class TempDir {
  public:
    TempDir() {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                (std::string("lf_services_") + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Everything the queue holds, as (kind, data) in arrival order.
inline std::vector<AsyncEvent> drain(AsyncQueue& queue) {
    auto events = queue.take();
    return {events.begin(), events.end()};
}

}  // namespace lf::test
