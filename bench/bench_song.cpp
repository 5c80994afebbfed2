// Frames per second of a whole hard song, auto-played in a headless game, with and without
// drawing each frame into the offscreen canvas. Start-up is not timed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/game_setup.h"
#include "core/print.h"
#include "engine/game.h"
#include "engine/scenario/input_commands.h"
#include "engine/scenario/script.h"
#include "platform/files/ini_file.h"
#include "platform/root/platform.h"
#include "songs/chart_loader.h"
#include "songs/play_settings.h"
#include "songs/script_commands.h"

namespace {

using namespace lf;

constexpr const char* kSong = "3";
constexpr int kStartupFrames = 1800;
constexpr double kLeadInSeconds = 2.5, kEndSeconds = 3, kMarginSeconds = 2;

class BenchHost : public ScriptHost {
  public:
    explicit BenchHost(Game& game) : game_(game) {}
    Game& game() override { return game_; }
    void step() override { game_.step(); }
    void print(const std::string&) override {}

  private:
    Game& game_;
};

// Frames from the play room's opening to a little after its end screen, from the chart.
int64_t song_frames(Game& game) {
    const auto file =
        songs::open_chart(game.platform().files(), songs::play_settings(game).archivo);
    const auto parsed = file ? songs::parse_chart(*file) : songs::ChartParse{};
    if (!parsed.chart) return 0;
    double last = 0;
    for (int lane = 1; lane <= songs::kLaneCount; ++lane) {
        const songs::ChartLane& l = parsed.chart->notas.lane(lane);
        for (int k = 0; k < l.total; ++k)
            last = std::max(last, l.times[k] + l.durations[k + 1] / 60);
    }
    return static_cast<int64_t>(
        std::ceil((kLeadInSeconds + last + kEndSeconds + kMarginSeconds) * 60));
}

// A started game in the play room with the auto-player on; an error text when it cannot be.
std::string start(Game& game, ScriptRunner& runner, const std::filesystem::path& save, bool draw) {
    PlatformSetup setup;
    setup.offscreen = draw;
    setup.save_dir = save;
    setup.data_dir = LANEFALL_SOURCE_DATA_DIR;
    std::string error;
    auto platform = Platform::open(game.platform_host(), setup, error);
    if (!platform) return error;
    game.attach_platform(std::move(platform));
    bool loaded = false;
    core::set_debug_output(game, [&loaded](const std::string& line) {
        loaded = loaded || line.find("CARGA FINALIZADA") != std::string::npos;
    });
    setup_game(game);
    for (int i = 0; i < kStartupFrames && !loaded; ++i)
        game.step();
    core::set_debug_output(game, [](const std::string&) {});
    songs::add_script_commands(runner, game);
    add_game_commands(runner, game);
    const auto result =
        runner.run(parse_script("bench", std::string("play ") + kSong + " hard\nautoplay on\n"));
    return result.ok ? "" : result.error;
}

void BM_HardSong(benchmark::State& state, bool draw) {
    const auto save =
        std::filesystem::temp_directory_path() / ("lf-bench-song-" + std::to_string(::getpid()));
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(save);
        Game game;
        BenchHost host(game);
        ScriptRunner runner(host);
        add_input_commands(runner, host);
        const std::string error = start(game, runner, save, draw);
        const int64_t n = error.empty() ? song_frames(game) : 0;
        if (!error.empty() || n == 0) {
            state.SkipWithError((error.empty() ? "the chart does not load" : error).c_str());
            break;
        }
        state.ResumeTiming();
        for (int64_t i = 0; i < n && game.running(); ++i)
            game.step();
        frames += n;
    }
    std::filesystem::remove_all(save);
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_HardSong, headless, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HardSong, offscreen, true)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
