/*
 * Builds the game the report tests run in: it opens the platform on the given save directory,
 * starts collecting log lines, installs printing and error reporting, and then starts one room.
 * The log collector is set before the rest is installed.
 */
#include "report_phone.h"

#include <unistd.h>

#include <stdexcept>

#include "core/error_report.h"
#include "core/print.h"

namespace lf::test {

ReportPhone::ReportPhone(const std::filesystem::path& save_dir, std::vector<std::string> overrides,
                         const std::string& room) {
    PlatformSetup setup;
    setup.save_dir = save_dir;
    setup.data_dir = LANEFALL_SOURCE_DATA_DIR;
    setup.overrides = std::move(overrides);
    std::string error;
    auto p = Platform::open(game_.platform_host(), setup, error);
    if (!p) throw std::runtime_error(error);
    game_.attach_platform(std::move(p));
    // The lambda keeps this, so the object must stay at its address; Webhook::phone() respects
    // that by returning a temporary that is built in place.
    core::set_debug_output(game_, [this](const std::string& l) { lines.push_back(l); });
    core::install_print(game_);
    core::register_error_reporting(game_);
    RoomDef def;
    def.name = room;
    game_.rooms().add(def);
    game_.start(room);
}

std::filesystem::path report_dir(const std::string& name) {
    // The process id and test name keep parallel runs apart. The directory is removed here, not
    // created.
    auto dir = std::filesystem::temp_directory_path() /
               ("lf-report-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    return dir;
}

}  // namespace lf::test
