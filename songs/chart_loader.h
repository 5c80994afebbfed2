#pragma once
// Choosing and loading a song's chart. A chart is found by its plain name
// ("enganchado" + N + difficulty + ".ini") in the save area first (the editor writes there),
// else among the shipped charts, else in the song's pack folder. A chart the play driver could
// not play safely (no yellow note, counts out of bounds, a position list that disagrees with
// the counts) is refused: the player goes to the song list with the download-error message.
#include <optional>
#include <string>
#include <string_view>

#include "platform/value.h"
#include "songs/chart.h"

namespace lf {
class Game;
class Instance;
class IniFile;
class SaveArea;
}  // namespace lf

namespace lf::songs {

inline constexpr const char* kShippedChartFolder = "charts";
inline constexpr const char* kChartRefusedMessage = "err_descarg_canc_c";

// A song number from anywhere (a server reply, a script) as a whole number from 0, or
// nothing; only such numbers become part of a file name.
std::optional<int> whole_song_number(const Value& number);
// A pack folder name as packs are named: "musica" + digits + "_dlc".
bool valid_pack_name(std::string_view name);
// The folder ("dlc/<name>/") of song N's pack, from its descriptor in map_canciones; nothing
// without a descriptor or when its name is not a pack name.
std::optional<std::string> song_pack_folder(Game& game, int song);
// "enganchado" + song + difficulty + ".ini".
std::string chart_file_name(int song, std::string_view difficulty);
// A plain name from the save area, else from the shipped charts; a path with a folder as it
// is (save area first). Nothing when there is no such file.
std::optional<IniFile> open_chart(const SaveArea& files, std::string_view path);

struct ChartParse {
    std::optional<Chart> chart;
    std::string refusal;  // why there is no chart, in the file's terms
};
ChartParse parse_chart(const IniFile& file);

// The chart path of song N at the current difficulty; also stored in `archivo`. An invalid
// song number or difficulty gives "" (which no chart loads from).
std::string scr_cargar_archivo(Game& game, const Value& song);

// Loads the chart at `path`; on refusal, goes to room_menu, where the message is shown.
std::optional<Chart> cargar_cancion_ini(Game& game, const std::string& path);
// The same, in the play driver's scope.
std::optional<Chart> cargar_cancion_ini(Instance& driver, const std::string& path);

}  // namespace lf::songs
