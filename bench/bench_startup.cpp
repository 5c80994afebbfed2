// Time from a cold start (the game built, the platform opened, the first room) to the frame the
// title screen's start button appears, on the virtual clock: the machine's time for start-up,
// not the frames' pacing. A first launch (empty save area) and a later one, headless and drawn
// into the offscreen canvas.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/game_setup.h"
#include "core/print.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "ui/start_button.h"

namespace {

using namespace lf;

constexpr int kMaxFrames = 3600;

// Frames stepped until the start button exists; 0 when it never came.
int run_to_start_button(const std::filesystem::path& save, bool draw) {
    Game game;
    PlatformSetup setup;
    setup.offscreen = draw;
    setup.save_dir = save;
    setup.data_dir = LANEFALL_SOURCE_DATA_DIR;
    std::string error;
    auto platform = Platform::open(game.platform_host(), setup, error);
    if (!platform) return 0;
    game.attach_platform(std::move(platform));
    core::set_debug_output(game, [](const std::string&) {});
    setup_game(game);
    for (int frame = 1; frame <= kMaxFrames && game.running(); ++frame) {
        game.step();
        if (game.world().exists<ui::obj_button_start_game>()) return frame;
    }
    return 0;
}

void BM_StartToStartButton(benchmark::State& state, bool draw, bool first_launch) {
    const auto save =
        std::filesystem::temp_directory_path() / ("lf-bench-startup-" + std::to_string(::getpid()));
    std::filesystem::remove_all(save);
    if (!first_launch) run_to_start_button(save, false);
    int frames = 0;
    for (auto _ : state) {
        if (first_launch) {
            state.PauseTiming();
            std::filesystem::remove_all(save);
            state.ResumeTiming();
        }
        frames = run_to_start_button(save, draw);
        if (frames == 0) {
            state.SkipWithError("the start button never appeared");
            break;
        }
    }
    std::filesystem::remove_all(save);
    state.counters["frames"] = frames;
}
BENCHMARK_CAPTURE(BM_StartToStartButton, first_launch_headless, false, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToStartButton, later_launch_headless, false, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToStartButton, first_launch_offscreen, true, true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
