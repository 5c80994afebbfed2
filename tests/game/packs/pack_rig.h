#pragma once
// A returning player at home with the game server serving the packs our tools made (songs 7,
// 8 and 9), and what the pack tests read: the log, the packs on disk, the server's requests.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/print.h"
#include "songs/catalogue.h"
#include "songs/dlc.h"
#include "songs/pack_queue.h"
#include "songs/song_globals.h"
#include "tests/game/home/home_launch.h"
#include "ui/back_controller.h"
#include "ui/loading.h"
#include "ui/message_box.h"

namespace lf::test {

inline std::string file_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The zip of a made pack, as the server serves it.
inline std::string made_pack(int song) {
    return file_bytes(std::filesystem::path(LANEFALL_PACKS_DIR) /
                      ("musica" + std::to_string(song) + "_dlc_v1.zip"));
}

struct PackTest : HomeTest {
    PackTest() {
        for (const auto& problem : server->load_pack_folder(LANEFALL_PACKS_DIR))
            ADD_FAILURE() << problem;
    }
    // A returning player at home once the index refresh has ended.
    std::unique_ptr<HomeLaunch> at_home() {
        auto launch = std::make_unique<HomeLaunch>(save, online());
        core::set_debug_output(launch->game, [this](const std::string& l) { log.push_back(l); });
        EXPECT_TRUE(launch->tap_play());
        EXPECT_TRUE(launch->run_until_room("room_inicio"));
        settle(launch->game);
        return launch;
    }
    static void settle(Game& g) {
        for (int i = 0; i < 300 && g.world().exists<ui::obj_cargando>(); ++i)
            g.step();
    }
    // Steps until the queue is idle and empty.
    static bool downloads_done(Game& g, int limit = 1200) {
        auto back = ui::back_state(g).back;
        for (int i = 0; i < limit; ++i) {
            if (back->descargando == 0 && back->lista_canciones.empty()) return true;
            g.step();
        }
        return false;
    }
    static int state_of(Game& g, int song) {
        const Value& map = songs::globals(g).map_canciones;
        const std::string key = "musica" + std::to_string(song);
        return map.contains(key) ? map[key].get<int>() : -1;
    }
    std::filesystem::path pack_folder(int song) const {
        return save / "dlc" / ("musica" + std::to_string(song) + "_dlc");
    }
    // The zip files asked of the server, in order.
    std::vector<std::string> zips_asked() const {
        std::vector<std::string> out;
        for (const auto& r : server->requests())
            if (r.path.ends_with(".zip")) out.push_back(r.path.substr(r.path.rfind('/') + 1));
        return out;
    }
    int log_lines_with(const std::string& text) const {
        int n = 0;
        for (const auto& l : log)
            n += l.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    static bool box_says(Game& g, const std::string& text) {
        for (auto& box : g.world().every<ui::obj_scr_mensaje>())
            if (box->txt.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> log;
};

}  // namespace lf::test
