// The densest shipped chart on hard, auto-played in a headless game:
// - a whole song with drawing into the offscreen canvas and without: the real-time factor, the
//   largest frame time, the time of the frame that starts the music, the song clock's largest
//   error against the music being heard (virtual clock), and (drawn run, which goes first) the
//   peak memory of the process;
// - the chart's load time;
// - the song clock's error against the music being heard on the real clock, over the first
//   half-minute of the song: on a sound device (SDL's dummy driver unless SDL_AUDIODRIVER names
//   another), and on the virtual driver paced by the real clock.
// Start-up is not timed.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/game_setup.h"
#include "core/audio.h"
#include "core/print.h"
#include "engine/game.h"
#include "engine/scenario/input_commands.h"
#include "engine/scenario/script.h"
#include "platform/files/ini_file.h"
#include "platform/root/platform.h"
#include "songs/chart_loader.h"
#include "songs/play/play_driver.h"
#include "songs/play/play_globals.h"
#include "songs/play_settings.h"
#include "songs/script_commands.h"

namespace {

using namespace lf;
using Steady = std::chrono::steady_clock;

constexpr int kStartupFrames = 1800;
constexpr int kMaxSongs = 100;
constexpr double kLeadInSeconds = 2.5, kEndSeconds = 3, kMarginSeconds = 2;
constexpr double kRealClockSeconds = 30;

class BenchHost : public ScriptHost {
  public:
    explicit BenchHost(Game& game) : game_(game) {}
    Game& game() override { return game_; }
    void step() override { game_.step(); }
    void print(const std::string&) override {}

  private:
    Game& game_;
};

// Steps right after the play driver (it is made after it): the clock the driver has just set
// against the position of the music being heard, while the music plays.
class obj_clock_probe : public Instance {
  public:
    LF_OBJECT(obj_clock_probe)
    std::vector<double>* errors = nullptr;
    void on_step() override {
        const auto& tema = core::sound_state(game()).tema;
        auto* driver = world().first<songs::obj_creanotas>().get();
        Audio& audio = game().platform().audio();
        if (!tema || !driver || driver->pausa == 1 || driver->endCancion) return;
        if (!audio.is_playing(*tema)) return;
        const double heard = audio.get_position(*tema).value_or(0);
        errors->push_back(std::abs(songs::play_globals(game()).time - heard));
    }
};

double ms(Steady::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The last moment of a chart, in seconds: its last note's end.
double chart_end(const songs::Chart& chart) {
    double last = 0;
    for (int lane = 1; lane <= songs::kLaneCount; ++lane) {
        const songs::ChartLane& l = chart.notas.lane(lane);
        for (int k = 0; k < l.total; ++k)
            last = std::max(last, l.times[k] + l.durations[k + 1] / 60);
    }
    return last;
}

std::optional<songs::Chart> load_chart(const SaveArea& files, int song) {
    auto file = songs::open_chart(files, songs::chart_file_name(song, "hard"));
    if (!file) return std::nullopt;
    return songs::parse_chart(*file).chart;
}

// The shipped song whose hard chart has the most notes a second.
int densest_song(const SaveArea& files) {
    int best = 0;
    double best_rate = 0;
    for (int song = 0; song < kMaxSongs; ++song) {
        auto chart = load_chart(files, song);
        if (!chart) continue;
        const double end = chart_end(*chart);
        const double rate = end > 0 ? chart->notas.cantTotal / end : 0;
        if (rate > best_rate) best = song, best_rate = rate;
    }
    return best;
}

struct Run {
    explicit Run(bool virtual_clock)
        : game(GameOptions{virtual_clock, 0}), host(game), runner(host) {
        add_input_commands(runner, host);
    }
    Game game;
    BenchHost host;
    ScriptRunner runner;
    int song = 0;
    int64_t frames = 0;  // from the play room's opening to a little after its end screen
    std::vector<double> clock_errors;
};

// Opens the game, waits for start-up and opens the densest hard song with the auto-player on;
// an error text when it cannot.
std::string start(Run& run, const std::filesystem::path& save, bool draw, bool device) {
    PlatformSetup setup;
    setup.offscreen = draw;
    setup.sound_device = device;
    setup.save_dir = save;
    setup.data_dir = LANEFALL_SOURCE_DATA_DIR;
    std::string error;
    Game& game = run.game;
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
    songs::add_script_commands(run.runner, game);
    add_game_commands(run.runner, game);
    run.song = densest_song(game.platform().files());
    auto chart = load_chart(game.platform().files(), run.song);
    if (!chart) return "no shipped chart loads";
    run.frames = static_cast<int64_t>(
        std::ceil((kLeadInSeconds + chart_end(*chart) + kEndSeconds + kMarginSeconds) * 60));
    const std::string script = "play " + std::to_string(run.song) + " hard\nautoplay on\n";
    const auto result = run.runner.run(parse_script("bench", script));
    if (!result.ok) return result.error;
    game.world().create<obj_clock_probe>(
        0, 0, 0, [&run](obj_clock_probe& p) { p.errors = &run.clock_errors; });
    return "";
}

struct Frames {
    Steady::duration total{}, largest{}, music_start{};
};

// Steps `n` frames, timing each one and the one in which the music starts.
Frames step_frames(Game& game, int64_t n) {
    Frames f;
    for (int64_t i = 0; i < n && game.running(); ++i) {
        auto* driver = game.world().first<songs::obj_creanotas>().get();
        const bool before = driver && driver->music_started;
        const auto t0 = Steady::now();
        game.step();
        const auto took = Steady::now() - t0;
        f.total += took;
        f.largest = std::max(f.largest, took);
        if (driver && !before && driver->music_started) f.music_start = took;
    }
    return f;
}

double largest(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    const auto at = v.begin() + static_cast<long>(q * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), at, v.end());
    return *at;
}

double peak_megabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

std::filesystem::path save_dir(const char* what) {
    return std::filesystem::temp_directory_path() /
           ("lf-bench-" + std::string(what) + "-" + std::to_string(::getpid()));
}

// Starts the run of one benchmark in a fresh save area; false, with the benchmark skipped and
// the reason given, when it cannot.
bool started(benchmark::State& state, Run& run, const std::filesystem::path& save, bool draw,
             bool device) {
    std::filesystem::remove_all(save);
    std::string error = start(run, save, draw, device);
    if (error.empty() && device && run.game.platform().audio().is_virtual())
        error = "no sound device opened";
    if (!error.empty()) state.SkipWithError(error.c_str());
    return error.empty();
}

void BM_DensestSong(benchmark::State& state, bool draw) {
    const auto save = save_dir("song");
    for (auto _ : state) {
        state.PauseTiming();
        Run run(true);
        if (!started(state, run, save, draw, false)) break;
        state.ResumeTiming();
        const Frames f = step_frames(run.game, run.frames);
        state.PauseTiming();
        state.counters["song"] = run.song;
        state.counters["max_frame_ms"] = ms(f.largest);
        state.counters["music_start_ms"] = ms(f.music_start);
        state.counters["clock_err_ms"] = largest(run.clock_errors) * 1000;
        state.counters["realtime_x"] = static_cast<double>(run.frames) / 60 / ms(f.total) * 1000;
        if (draw) state.counters["peak_mb"] = peak_megabytes();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(save);
}
// Drawn first, so that the process's peak memory is that of the drawn song.
BENCHMARK_CAPTURE(BM_DensestSong, offscreen, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DensestSong, headless, false)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ChartLoad(benchmark::State& state) {
    const auto save = save_dir("chart");
    std::filesystem::create_directories(save);
    SaveArea files(save, LANEFALL_SOURCE_DATA_DIR);
    const int song = densest_song(files);
    for (auto _ : state)
        benchmark::DoNotOptimize(load_chart(files, song));
    std::filesystem::remove_all(save);
}
BENCHMARK(BM_ChartLoad)->Unit(benchmark::kMillisecond);

void BM_SongClockOnTheRealClock(benchmark::State& state, bool device) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto save = save_dir("clock");
    for (auto _ : state) {
        state.PauseTiming();
        Run run(false);
        if (!started(state, run, save, false, device)) break;
        state.ResumeTiming();
        // Frame times here hold the clock's wait for the next frame: not reported.
        step_frames(run.game, std::llround((kLeadInSeconds + kRealClockSeconds) * 60));
        state.PauseTiming();
        state.counters["clock_err_ms"] = largest(run.clock_errors) * 1000;
        state.SetLabel(device ? std::string("SDL audio driver ") + std::getenv("SDL_AUDIODRIVER")
                              : "virtual driver paced by the real clock");
        state.counters["clock_err_p50_ms"] = quantile(run.clock_errors, 0.5) * 1000;
        state.counters["clock_err_p95_ms"] = quantile(run.clock_errors, 0.95) * 1000;
        state.ResumeTiming();
    }
    std::filesystem::remove_all(save);
}
// SDL's dummy device takes its blocks on a timer of its own, which runs apart from the system
// clock; the virtual driver mixes exactly the real frame times.
BENCHMARK_CAPTURE(BM_SongClockOnTheRealClock, sound_device, true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SongClockOnTheRealClock, virtual_driver, false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
