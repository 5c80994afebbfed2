// Chart files: whatever the loader accepts, the play driver can walk without leaving its
// arrays (every position names a lane that still has a note left for it).
#include <array>

#include "platform/files/ini_file.h"
#include "songs/chart_loader.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace lf;

void check_playable(const songs::Chart& chart) {
    const songs::ChartNotes& notes = chart.notas;
    // Positions count from 1, so slot 0 is an extra entry and the list is one longer than the
    // number of notes.
    fuzz::require(notes.posicionNotas.size() == size_t(notes.cantTotal) + 1, "one position a note");
    std::array<int, songs::kLaneCount> spawned{};
    for (int k = 1; k <= notes.cantTotal; ++k) {
        const int lane = notes.posicionNotas[k];
        // This check comes first because the lane is used as an index right after it.
        fuzz::require(lane >= 1 && lane <= songs::kLaneCount, "a position names a lane");
        const songs::ChartLane& l = notes.lane(lane);
        // With a total of 2, a third position for the lane fails. Fewer positions than notes pass.
        fuzz::require(spawned[lane - 1] < l.total, "a lane has a note for each of its positions");
        ++spawned[lane - 1];
    }
    for (int lane = 1; lane <= songs::kLaneCount; ++lane) {
        const songs::ChartLane& l = notes.lane(lane);
        fuzz::require(l.times.size() == size_t(l.total), "a time for each note");
        // Holds have one entry more than times, except in an empty lane: 3 notes mean 3 times and
        // 4 holds, 0 notes mean none of either.
        fuzz::require(l.durations.size() == (l.total > 0 ? size_t(l.total) + 1 : 0),
                      "a hold for each note");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const IniFile file = IniFile::parse(fuzz::text_of(data, size));
    const songs::ChartParse parsed = songs::parse_chart(file);
    // The two sides differ only when exactly one of chart and refusal is there; both or neither
    // fails.
    fuzz::require(parsed.chart.has_value() != !parsed.refusal.empty(), "a chart or a reason");
    if (parsed.chart) check_playable(*parsed.chart);
    return 0;
}
