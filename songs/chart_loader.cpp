/*
 * Turns a song number and the current difficulty into a chart path, and the file at that path into
 * a Chart or a refusal. scr_cargar_archivo picks the path and stores it in archivo;
 * cargar_cancion_ini opens a path and hands the file to parse_chart. That runs read_counts,
 * read_positions and read_lane in this order, because the counts size the vectors the later steps
 * fill. The first failure ends the parse, with its reason in the refusal string passed through
 * every step. A refusal prints that reason, sends the player to room_menu and leaves a persistent
 * notice to show the message there.
 */
#include "songs/chart_loader.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/core_globals.h"
#include "core/print.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/files/ini_file.h"
#include "platform/root/platform.h"
#include "songs/play_settings.h"
#include "songs/song_globals.h"

namespace lf::songs {

namespace {

constexpr int kMaxSongNumber = 1'000'000;
constexpr const char* kRefusedDefault =
    "There was an error downloading the song, try again in a few seconds";

// to_chars without a precision writes the shortest text that reads back as the same double, so a
// refusal shows 2.5 and not 2.500000.
std::string number_text(double v) {
    char digits[64];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, v);
    return error == std::errc{} ? std::string(digits, end) : "?";
}

// NaN and infinities fail here, and so does 2.5, whose floor is 2. Callers cast to int only after
// this test, so the cast loses nothing.
bool whole_between(double v, double low, double high) {
    return std::isfinite(v) && v == std::floor(v) && v >= low && v <= high;
}

// Shows the refusal's message once the song list has opened, as a message of that room. A
// refusal while a room is being set up sees that room start first, and waits past it.
class obj_chart_refused_notice : public Instance {
  public:
    LF_OBJECT(obj_chart_refused_notice)
    void on_create() override { persistent = true; }
    // If room_menu is the first room to start, the message shows at once and the notice goes. One
    // other room may start before it; a second other room destroys the notice without a message.
    void on_room_start() override {
        if (world().room_name() == "room_menu") {
            core::getTranslate(game(), kChartRefusedMessage, kRefusedDefault, 1, 3);
        } else if (!passed_a_room_) {
            passed_a_room_ = true;
            return;
        }
        destroy();
    }

  private:
    bool passed_a_room_ = false;
};

constexpr double kMaxChartSeconds = 3600;  // no song is near an hour long
constexpr double kChartFramesPerSecond = 60;
constexpr std::size_t kQuotedValue = 40;

// A value of the chart: 0 when its key is absent, nothing (with the refusal naming the key)
// when it is there but is not a number, such as "abc", "12,5" or "12.5.5".
std::optional<double> chart_number(const IniFile& file, const std::string& section,
                                   const std::string& key, std::string& refusal,
                                   const std::string& what = "") {
    // Each caller gives the 0 its own meaning: a missing count is an empty lane, a missing
    // position fails the range 1 to 4, and a missing time fails the order check once an earlier
    // note of the lane lies above 0.
    if (!file.has_key(section, key)) return 0.0;
    // NaN as the default tells unreadable text apart from a stored 0.
    const double v = file.read_number(section, key, std::nan(""));
    if (!std::isnan(v)) return v;
    const std::string text = file.read_text(section, key).substr(0, kQuotedValue);
    const std::string named = section + "/" + key;
    // With a subject in what, the message opens with the note: notasverdes note 3 is not a number
    // (notasverdes/3 = "abc").
    refusal = what.empty() ? named + " is \"" + text + "\", not a number"
                           : what + " is not a number (" + named + " = \"" + text + "\")";
    return std::nullopt;
}

struct Counts {
    int notas = 0;
    std::array<int, kLaneCount> lanes{};
};

// The five counts of "cant", each a whole number from 0 to kMaxChartNotes.
std::optional<Counts> read_counts(const IniFile& file, std::string& refusal) {
    Counts counts;
    // Pass 0 reads the total under notas; passes 1 to 4 read notasverdes to notasamarillas into
    // lanes[0] to lanes[3].
    for (int lane = 0; lane <= kLaneCount; ++lane) {
        const std::string key = lane == 0 ? "notas" : std::string("notas") + lane_word(lane);
        const auto read = chart_number(file, "cant", key, refusal);
        if (!read) return std::nullopt;
        const double v = *read;
        if (!whole_between(v, 0, kMaxChartNotes)) {
            refusal = "cant/" + key + " is " + number_text(v);
            return std::nullopt;
        }
        (lane == 0 ? counts.notas : counts.lanes[lane - 1]) = static_cast<int>(v);
    }
    // lanes[3] is lane 4. A file with no cant section reads as all zeros and is refused here too,
    // so an accepted chart has at least one note.
    if (counts.lanes[3] == 0) {
        refusal = "no yellow note";
        return std::nullopt;
    }
    int sum = 0;
    for (int n : counts.lanes)
        sum += n;
    // Lanes of 10, 8, 6 and 4 need a notas of 28. With each count at most 20000, the sum stays
    // within 80000 and cannot overflow.
    if (sum != counts.notas) {
        refusal = "cant/notas is " + std::to_string(counts.notas) + ", the lanes hold " +
                  std::to_string(sum);
        return std::nullopt;
    }
    return counts;
}

// Positions 1 to notas, each a lane named exactly as often as its count says.
bool read_positions(const IniFile& file, const Counts& counts, ChartNotes& notes,
                    std::string& refusal) {
    // The extra slot lets positions count from 1; slot 0 keeps its 0.
    notes.posicionNotas.assign(counts.notas + 1, 0);
    std::array<int, kLaneCount> named{};
    for (int k = 1; k <= counts.notas; ++k) {
        const auto read = chart_number(file, "posicionnotas", std::to_string(k), refusal);
        if (!read) return false;
        const double v = *read;
        if (!whole_between(v, 1, kLaneCount)) {
            refusal = "posicionnotas/" + std::to_string(k) + " is " + number_text(v);
            return false;
        }
        notes.posicionNotas[k] = static_cast<int>(v);
        ++named[notes.posicionNotas[k] - 1];
    }
    // A matching total is not enough. With lane counts 2, 0, 0, 1 the positions 1, 4, 4 also make
    // three notes, but they name lane 4 twice while its times hold one entry.
    for (int lane = 1; lane <= kLaneCount; ++lane) {
        if (named[lane - 1] == counts.lanes[lane - 1]) continue;
        refusal = "posicionnotas names " + std::string(lane_word(lane)) + " " +
                  std::to_string(named[lane - 1]) + " times, cant says " +
                  std::to_string(counts.lanes[lane - 1]);
        return false;
    }
    return true;
}

// Note k of a lane: its time and hold, numbers within an hour, no earlier than the note
// before it.
bool read_note(const IniFile& file, const std::string& times, int k, ChartLane& lane,
               std::string& refusal) {
    // Times and holds sit in two sections with keys one apart: the first note of lane 1 is key 0
    // of notasverdes and key 1 of notasverdesduracion.
    const std::string holds = times + "duracion";
    const std::string note = times + " note " + std::to_string(k);
    const auto time = chart_number(file, times, std::to_string(k), refusal, note);
    // The hold is read only after a good time, so a bad hold cannot overwrite the refusal that
    // names the time.
    const auto hold =
        time ? chart_number(file, holds, std::to_string(k + 1), refusal, note) : std::nullopt;
    if (!time || !hold) return false;
    // chart_number turns back NaN alone. Minus infinity would pass the upper limits below, so
    // infinities stop here.
    if (!std::isfinite(*time) || !std::isfinite(*hold)) {
        refusal = note + " is not a number";
        return false;
    }
    // The hold limit is the same hour in frames, 3600 * 60 = 216000; a value exactly at a limit
    // passes.
    if (*time > kMaxChartSeconds || *hold > kMaxChartSeconds * kChartFramesPerSecond) {
        refusal = note + " lies beyond an hour (" + times + "/" + std::to_string(k) + " = " +
                  number_text(*time) + ", " + holds + "/" + std::to_string(k + 1) + " = " +
                  number_text(*hold) + ")";
        return false;
    }
    // Equal times pass, so two notes of a lane may share a moment. The test on k keeps the first
    // note from reading times[-1].
    if (k > 0 && *time < lane.times[k - 1]) {
        refusal = note + " comes before the note ahead of it (" + times + "/" + std::to_string(k) +
                  " = " + number_text(*time) + ")";
        return false;
    }
    lane.times[k] = *time;
    lane.durations[k + 1] = *hold;
    return true;
}

bool read_lane(const IniFile& file, int number, int total, ChartLane& lane, std::string& refusal) {
    const std::string times = std::string("notas") + lane_word(number);
    lane = ChartLane{};
    lane.total = total;
    lane.times.resize(total);
    // Three notes need four entries, since entry 0 is unused; an empty lane gets an empty vector.
    // read_note writes by index, so both vectors must have their full size before the loop.
    lane.durations.resize(total > 0 ? total + 1 : 0);
    for (int k = 0; k < total; ++k)
        if (!read_note(file, times, k, lane, refusal)) return false;
    return true;
}

}  // namespace

std::optional<std::string> song_pack_folder(Game& game, int song) {
    const Value& map = globals(game).map_canciones;
    const std::string key = "musica" + std::to_string(song) + "_descriptor";
    // Each test guards the next: the key is looked up only in a map, and read only when present.
    if (!map.is_object() || !map.contains(key) || !map[key].is_object()) return std::nullopt;
    const Value& name = map[key].value("name", Value());
    if (!name.is_string() || !valid_pack_name(name.get<std::string>())) {
        core::print(game, 2, "pack descriptor of song", song, "has no valid name");
        return std::nullopt;
    }
    return std::string("dlc/") + name.get<std::string>() + "/";
}

namespace {

// The plain name wins if its file has a cant section, then the pack's copy if it counts at least
// one note. When neither qualifies the plain path is still returned, so the refusal that follows
// can name it. An unusable song number or difficulty gives an empty path.
std::string chart_path(Game& game, const Value& song) {
    const auto n = whole_song_number(song);
    const std::string& difficulty = core::globals(game).duel.dificultad_string;
    if (!n || getDifficultNumberByString(difficulty) == 0) {
        core::print(game, 2, "no chart for song", song, "at difficulty", difficulty);
        return "";
    }
    const std::string plain = chart_file_name(*n, difficulty);
    const SaveArea& files = game.platform().files();
    if (auto file = open_chart(files, plain); file && file->has_section("cant")) return plain;
    const auto folder = song_pack_folder(game, *n);
    if (!folder) return plain;
    const std::string packed = *folder + plain;
    const auto file = IniFile::load(files, packed);
    return file && file->read_number("cant", "notas") >= 1 ? packed : plain;
}

void refuse(Game& game, const std::string& path, const std::string& refusal) {
    core::print(game, 2, "chart", path, "cannot be played:", refusal);
    game.world().room_goto("room_menu");
    // A notice still waiting is reused, so repeated refusals do not stack up messages.
    if (!game.world().first_named("obj_chart_refused_notice").exists())
        game.world().create<obj_chart_refused_notice>(0, 0, 0);
}

}  // namespace

bool valid_pack_name(std::string_view name) {
    constexpr std::string_view head = "musica", tail = "_dlc";
    // The name must be longer than head and tail together, 6 + 4 = 10 characters, which demands at
    // least one digit: musica_dlc fails and musica7_dlc passes.
    if (name.size() <= head.size() + tail.size()) return false;
    if (!name.starts_with(head) || !name.ends_with(tail)) return false;
    for (char c : name.substr(head.size(), name.size() - head.size() - tail.size()))
        if (c < '0' || c > '9') return false;
    return true;
}

std::optional<int> whole_song_number(const Value& number) {
    if (number.is_number()) {
        const double v = number.get<double>();
        if (!whole_between(v, 0, kMaxSongNumber)) return std::nullopt;
        return static_cast<int>(v);
    }
    if (!number.is_string()) return std::nullopt;
    const std::string& text = number.get_ref<const std::string&>();
    int n = 0;
    // from_chars skips no spaces and stops at the first character that is not part of the number,
    // so comparing end with the end of the text rejects "12abc" and "12.0". The test for '-' also
    // rejects "-0", which would otherwise read as 0.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || text.front() == '-' || error != std::errc{} ||
        end != text.data() + text.size() || n > kMaxSongNumber) {
        return std::nullopt;
    }
    return n;
}

std::string chart_file_name(int song, std::string_view difficulty) {
    return "enganchado" + std::to_string(song) + std::string(difficulty) + ".ini";
}

std::optional<IniFile> open_chart(const SaveArea& files, std::string_view path) {
    if (auto file = IniFile::load(files, path)) return file;
    // Only a plain name falls back to the shipped charts; a path into a pack folder is tried once,
    // as given.
    if (path.find('/') != std::string_view::npos) return std::nullopt;
    return IniFile::load(files, std::string(kShippedChartFolder) + "/" + std::string(path));
}

ChartParse parse_chart(const IniFile& file) {
    ChartParse result;
    const auto counts = read_counts(file, result.refusal);
    if (!counts) return result;
    Chart chart;
    ChartNotes& notes = chart.notas;
    if (!read_positions(file, *counts, notes, result.refusal)) return result;
    notes.cantTotal = counts->notas;
    for (int lane = 1; lane <= kLaneCount; ++lane) {
        if (!read_lane(file, lane, counts->lanes[lane - 1], notes.lane(lane), result.refusal))
            return result;
    }
    // The chart is handed over only after every lane has been read, so a result holds either a
    // complete chart or a refusal, never a half-filled chart.
    result.chart = std::move(chart);
    return result;
}

std::string scr_cargar_archivo(Game& game, const Value& song) {
    std::string path = chart_path(game, song);
    // An empty path is stored as well, replacing the previous song's, and replace_value then
    // declines to write.
    play_settings(game).archivo = path;
    return path;
}

std::optional<Chart> cargar_cancion_ini(Game& game, const std::string& path) {
    std::optional<IniFile> file;
    if (!path.empty()) file = open_chart(game.platform().files(), path);
    if (!file) {
        refuse(game, path, "no such file");
        return std::nullopt;
    }
    ChartParse parsed = parse_chart(*file);
    if (!parsed.chart) refuse(game, path, parsed.refusal);
    // A member of a local is not moved implicitly on return; without std::move the note vectors
    // would be copied.
    return std::move(parsed.chart);
}

std::optional<Chart> cargar_cancion_ini(Instance& driver, const std::string& path) {
    return cargar_cancion_ini(driver.game(), path);
}

}  // namespace lf::songs
