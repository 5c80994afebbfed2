/*
 * Opens a game for the core tests and gives them a folder to save in. The constructor opens the
 * platform over the save folder, attaches it, routes log output into lines, and registers four
 * bare rooms before it starts room_intro. A platform that fails to open throws, which ends the
 * test.
 */
#include "phone.h"

#include <unistd.h>

#include <stdexcept>

#include "core/print.h"

namespace lf::test {

Phone::Phone(const std::filesystem::path& save_dir) {
    PlatformSetup setup;
    setup.save_dir = save_dir;
    setup.data_dir = LANEFALL_SOURCE_DATA_DIR;
    std::string error;
    auto p = Platform::open(game_.platform_host(), setup, error);
    if (!p) throw std::runtime_error(error);
    game_.attach_platform(std::move(p));
    // The hook captures this, so a Phone must stay at its address while its game can still log.
    core::set_debug_output(game_, [this](const std::string& l) { lines.push_back(l); });
    core::install_print(game_);
    RoomDef room;
    room.name = "room_intro";
    game_.rooms().add(room);
    for (const char* name : {"room_inicio", "room_tutorial", "room_online"}) {
        RoomDef other;
        other.name = name;
        game_.rooms().add(other);
    }
    game_.start("room_intro");
}

std::filesystem::path temp_save(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("lf-core-" + std::to_string(::getpid()) + "-" + name);
    // Only removes leftovers; the folder itself is not created here.
    std::filesystem::remove_all(dir);
    return dir;
}

}  // namespace lf::test
