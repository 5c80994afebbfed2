/*
 * Changes one time or hold of the chart named by archivo and saves the whole file. Both public
 * functions go through replace_value, which may read a shipped chart but saves under archivo's own
 * path, where open_chart looks first.
 */
#include "songs/chart_writeback.h"

#include <string>

#include "core/print.h"
#include "engine/game.h"
#include "platform/files/ini_file.h"
#include "platform/root/platform.h"
#include "songs/chart.h"
#include "songs/chart_loader.h"
#include "songs/play_settings.h"

namespace lf::songs {

namespace {

bool replace_value(Game& game, int lane, bool hold, int index, double value) {
    const std::string& path = play_settings(game).archivo;
    if (lane < 0 || lane >= kLaneCount || index < 0 || path.empty()) {
        core::print(game, 2, "chart value not written: lane", lane, "index", index, "of", path);
        return false;
    }
    const SaveArea& files = game.platform().files();
    // When no chart opens, the value goes into an empty file.
    IniFile file = open_chart(files, path).value_or(IniFile{});
    // Lanes count from 0 here and from 1 in lane_word: lane 0 with hold set gives
    // notasverdesduracion.
    const std::string section =
        std::string("notas") + lane_word(lane + 1) + (hold ? "duracion" : "");
    const std::string key = std::to_string(index);
    core::print(game, 1, path, section, key, "was", file.read_number(section, key), "now", value);
    return file.write_number(section, key, value) && file.save(files, path);
}

}  // namespace

bool reemplazarValorNota(Game& game, int lane, int index, double value) {
    return replace_value(game, lane, false, index, value);
}

bool reemplazarValorPalito(Game& game, int lane, int index, double value) {
    return replace_value(game, lane, true, index, value);
}

}  // namespace lf::songs
