/*
 * Runs a game on the real platform over a save path of its own. The constructor empties the path,
 * opens the platform on it, attaches that to the game, then registers the rooms before starting
 * the first. The destructor closes the game before it deletes the files.
 */
#include "tests/support/phone/phone.h"

#include <unistd.h>

#include <stdexcept>

namespace lf::test {

std::filesystem::path fresh_save_dir(const std::string& name) {
    auto dir =
        std::filesystem::temp_directory_path() / ("lf-" + name + "-" + std::to_string(::getpid()));
    // Clears what a past process with the same id left. Two phones alive in one process need
    // different names, or the second empties the first one's folder.
    std::filesystem::remove_all(dir);
    return dir;
}

void add_backdrop_room(Game& game, const std::string& name) {
    RoomDef room;
    room.name = name;
    room.layers.push_back(Layer{});
    room.creation_code = [](Game& g) {
        LayerBackground bg;
        bg.sprite = *g.sprites().find("spr_fondo_menu");
        bg.stretch = true;
        g.world().layers()[0].background = bg;
    };
    game.rooms().add(std::move(room));
}

Phone::Phone(const std::string& name, PhoneOptions options) : save_(fresh_save_dir(name)) {
    PlatformSetup setup;
    setup.save_dir = save_;
    setup.data_dir = LANEFALL_SOURCE_DATA_DIR;
    setup.offscreen = options.offscreen;
    setup.overrides = std::move(options.overrides);
    std::string error;
    auto p = Platform::open(game_->platform_host(), setup, error);
    if (!p) throw std::runtime_error("cannot open the platform: " + error);
    game_->attach_platform(std::move(p));
    for (const std::string& room : options.rooms) {
        RoomDef def;
        def.name = room;
        game_->rooms().add(def);
    }
    if (!options.rooms.empty()) game_->start(options.rooms.front());
}

Phone::~Phone() {
    game_.reset();  // the platform may still write into the save area as it closes
    std::error_code ec;
    // Filesystem errors land in `ec` instead of being thrown out of the destructor.
    std::filesystem::remove_all(save_, ec);
}

}  // namespace lf::test
