/*
 * Builds a complete game without a screen for the chart tests and takes it down again. The
 * constructor opens the platform over an empty temporary save area and the source tree's data,
 * diverts log lines and messages into lists, and only then starts in room_inicio. The helpers
 * write charts and pack descriptors into that game, so a test prepares its files first and then
 * loads through the real code.
 */
#include "chart_game.h"

#include <unistd.h>

#include <stdexcept>

#include "core/print.h"
#include "core/translate.h"
#include "songs/song_globals.h"
#include "songs/song_list_room.h"

namespace lf::test {

namespace {

void add_room(Game& game, const char* name) {
    // A room that is already registered is left alone, so its own setup is not replaced.
    if (game.rooms().exists(name)) return;
    RoomDef room;
    room.name = name;
    game.rooms().add(room);
}

}  // namespace

ChartGame::ChartGame(const std::string& name)
    : dir_(std::filesystem::temp_directory_path() /
           ("lf-charts-" + std::to_string(::getpid()) + "-" + name)) {
    // Clears what a crashed run with the same process number and name may have left.
    std::filesystem::remove_all(dir_);
    PlatformSetup setup;
    setup.save_dir = dir_;
    setup.data_dir = LANEFALL_SOURCE_DATA_DIR;
    std::string error;
    auto p = Platform::open(game_.platform_host(), setup, error);
    if (!p) throw std::runtime_error(error);
    game_.attach_platform(std::move(p));
    // Both callbacks keep a pointer to this object, so it must stay where it was built while the
    // game lives.
    core::set_debug_output(game_, [this](const std::string& line) { lines.push_back(line); });
    core::translate_display(game_).scr_mensaje = [this](Game&, const std::string& text, int kind) {
        messages.push_back(std::to_string(kind) + " " + text);
    };
    songs::init_songs_names(game_);
    songs::register_song_list_room(game_);
    for (const char* room : {"room_inicio", "room_cancion", "room_dosjugadores"})
        add_room(game_, room);
    game_.start("room_inicio");
}

ChartGame::~ChartGame() {
    // With an error code the removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void ChartGame::save(const std::string& path, const std::string& text) {
    if (!files().write_text(path, text)) throw std::runtime_error("cannot write " + path);
}

void ChartGame::add_pack(int song, const std::string& difficulty, const std::string& chart_text) {
    const std::string n = std::to_string(song);
    const std::string name = "musica" + n + "_dlc";
    songs::globals(game_).map_canciones["musica" + n + "_descriptor"] =
        Value{{"name", name}, {"version", 1}, {"label", "Pack " + n}};
    // Empty text installs the descriptor alone: a pack without a chart.
    if (!chart_text.empty())
        save("dlc/" + name + "/enganchado" + n + difficulty + ".ini", chart_text);
}

bool ChartGame::logged(const std::string& start) const {
    for (const auto& line : lines)
        if (line.starts_with(start)) return true;
    return false;
}

std::string yellow_chart(int yellow) {
    std::string text = "[cant]\nnotas=" + std::to_string(yellow) +
                       "\nnotasamarillas=" + std::to_string(yellow) + "\n[posicionnotas]\n";
    // For 2 notes the positions are 1=4 and 2=4, and the yellow list is 0=1 and 1=2: positions
    // count from 1, list entries from 0.
    for (int k = 1; k <= yellow; ++k)
        text += std::to_string(k) + "=4\n";
    text += "[notasamarillas]\n";
    for (int k = 0; k < yellow; ++k)
        text += std::to_string(k) + "=" + std::to_string(k + 1) + "\n";
    return text;
}

}  // namespace lf::test
