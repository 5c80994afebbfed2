/*
 * Runs a whole game over a given save folder and keeps each debug line with the frame it was
 * printed in. Construction only opens the platform, so a test can load assets or set providers
 * before start() sets the game up. The log queries match by prefix, and run_to_title steps the
 * game until such a line appears.
 */
#include "launch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/game_setup.h"
#include "core/print.h"

namespace lf::test {

Launch::Launch(const std::filesystem::path& save_dir, std::vector<std::string> overrides) {
    PlatformSetup setup;
    setup.save_dir = save_dir;
    setup.data_dir = LANEFALL_SOURCE_DATA_DIR;
    setup.overrides = std::move(overrides);
    std::string error;
    auto p = Platform::open(game_.platform_host(), setup, error);
    if (!p) throw std::runtime_error(error);
    game_.attach_platform(std::move(p));
    core::set_debug_output(game_, [this](const std::string& line) {
        lines_.push_back({game_.frame(), line});
    });
}

void Launch::start() {
    setup_game(game_);
}

int64_t Launch::frame_of(const std::string& text) const {
    for (const auto& l : lines_)
        if (l.text.starts_with(text)) return l.frame;
    return -1;
}

int Launch::count_of(const std::string& text) const {
    int n = 0;
    for (const auto& l : lines_)
        n += l.text.starts_with(text) ? 1 : 0;
    return n;
}

void Launch::run_to_title(int limit) {
    // Reaching the limit is not reported; the caller's own checks have to notice.
    for (int i = 0; i < limit && frame_of("INFO: ---- CARGA FINALIZADA") < 0; ++i)
        game_.step();
}

std::filesystem::path fresh_dir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("lf-startup-" + std::to_string(::getpid()) + "-" + name);
    // Clears leftovers but does not create the folder.
    std::filesystem::remove_all(dir);
    return dir;
}

}  // namespace lf::test
