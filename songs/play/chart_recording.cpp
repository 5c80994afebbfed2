/*
 * Collects the tester's taps while the song runs and turns them into a chart file. record_lanes is
 * called once a frame and appends to the ChartRecording it is given, keeping the counters cant and
 * canttotal in step with the lists. write_recorded_chart checks those counters, lets fill lay the
 * lists out as INI sections, and saves the result under the name from chart_file_name. The
 * recording is only read there, so it can go on growing and be written again.
 */
#include "songs/play/chart_recording.h"

#include "core/print.h"
#include "engine/game.h"
#include "platform/files/ini_file.h"
#include "platform/input/input_state.h"
#include "platform/root/platform.h"
#include "songs/chart_loader.h"

namespace lf::songs {

namespace {

// A list entry, growing the list to reach it.
template <class T>
void put_at(std::vector<T>& list, size_t index, T value) {
    // Slots skipped on the way to index hold zero. The first hold of a lane goes to index 1, so
    // index 0 is made here and stays unused.
    if (list.size() <= index) list.resize(index + 1);
    list[index] = value;
}

template <class T>
T entry(const std::vector<T>& list, size_t index) {
    // A note whose key is still down when the chart is written has no hold in the list yet; it
    // reads as 0 here instead of past the end.
    return index < list.size() ? list[index] : T{};
}

bool fill(IniFile& file, const ChartRecording& r) {
    // The remaining values are still tried after one fails, but a single failure makes the result
    // false and the file is not saved.
    bool ok = true;
    for (int k = 1; k <= r.canttotal; ++k)
        ok &= file.write_number("posicionnotas", std::to_string(k),
                                entry(r.posicionNotas, static_cast<size_t>(k - 1)));
    for (int lane = 0; lane < kLaneCount; ++lane) {
        const std::string times = std::string("notas") + lane_word(lane + 1);
        // Times are keyed from 0 and holds from 1, as in the lists. A lane with two notes writes
        // times under 0 and 1, and their holds under 1 and 2.
        for (int k = 0; k < r.cant[lane]; ++k) {
            const size_t at = static_cast<size_t>(k);
            ok &= file.write_number(times, std::to_string(k), entry(r.notas[lane], at));
            ok &= file.write_number(times + "duracion", std::to_string(k + 1),
                                    entry(r.duracion[lane], at + 1));
        }
    }
    ok &= file.write_number("cant", "notas", r.canttotal);
    for (int lane = 0; lane < kLaneCount; ++lane)
        ok &= file.write_number("cant", std::string("notas") + lane_word(lane + 1), r.cant[lane]);
    return ok;
}

}  // namespace

void record_lanes(ChartRecording& r, const InputState& in, double time) {
    for (int lane = 0; lane < kLaneCount; ++lane) {
        const int key = kRecordKeys[static_cast<size_t>(lane)];
        if (in.key_pressed(key)) {
            // Both lists take the old count as their index, so the counters go up only afterwards.
            // The lane is stored from 1, the loop counts from 0.
            put_at(r.notas[lane], static_cast<size_t>(r.cant[lane]), time);
            put_at(r.posicionNotas, static_cast<size_t>(r.canttotal), lane + 1);
            ++r.cant[lane];
            ++r.canttotal;
            r.apretada[lane] = true;
        }
        if (r.apretada[lane] && in.key_held(key)) ++r.tiempo[lane];
        if (r.apretada[lane] && !in.key_held(key)) {
            // cant was already raised by the press, so the lane's first note puts its hold at
            // index 1. A key counted as held on 30 frames stores 30.
            put_at(r.duracion[lane], static_cast<size_t>(r.cant[lane]),
                   static_cast<double>(r.tiempo[lane]));
            r.apretada[lane] = false;
            r.tiempo[lane] = 0;
        }
    }
}

bool write_recorded_chart(Game& game, const ChartRecording& r, int song,
                          const std::string& difficulty) {
    const std::string path = chart_file_name(song, difficulty);
    if (song < 0 || (difficulty != "easy" && difficulty != "normal" && difficulty != "hard")) {
        core::print(game, 2, "chart not written: no chart is named", path);
        return false;
    }
    if (r.canttotal <= 0) {
        core::print(game, 2, "chart not written: no note was recorded for", path);
        return false;
    }
    // The loader refuses a chart without a yellow note, and this file would stand in front of
    // the song's own chart from now on.
    if (r.cant[kLaneCount - 1] <= 0) {
        core::print(game, 2, "chart not written: no yellow note was recorded for", path);
        return false;
    }
    const SaveArea& files = game.platform().files();
    files.delete_file(path);
    IniFile file;
    if (!fill(file, r) || !file.save(files, path)) {
        core::print(game, 2, "chart not written:", path);
        return false;
    }
    core::print(game, 1, "chart written:", path, "notes", r.canttotal);
    return true;
}

}  // namespace lf::songs
