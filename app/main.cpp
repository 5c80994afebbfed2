// lanefall: builds one game and runs it in a window, or headless on the virtual clock.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "app/game_setup.h"
#include "app/options.h"
#include "core/print.h"
#include "engine/game.h"
#include "engine/scenario/input_commands.h"
#include "engine/scenario/platform_commands.h"
#include "engine/scenario/script.h"
#include "platform/root/platform.h"

namespace {

using namespace lf;

// A folder given on the command line is returned unchecked. Otherwise the search climbs from the
// program's own folder: for /opt/lf/bin/lanefall it tries /opt/lf/bin, /opt/lf and /opt, and then
// falls back to the folder compiled in.
std::filesystem::path find_data_dir(const AppOptions& o, const char* argv0) {
    if (!o.data_dir.empty()) return o.data_dir;
    std::error_code ec;
    // The link names the real program file even when it was started through PATH or a symlink.
    // Where it cannot be resolved, argv0 is taken relative to the current directory.
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    // The root has to end the loop, because its parent is the root again and the climb would never
    // finish.
    for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path();
         dir = dir.parent_path())
        if (std::filesystem::exists(dir / "data" / "settings.json")) return dir / "data";
    return LANEFALL_SOURCE_DATA_DIR;
}

// An empty file gives an empty string, so nullopt means that the file could not be opened.
std::optional<std::string> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Lets script commands step and print through the same game that run owns. It only borrows the
// game and must not outlive it.
class AppHost : public ScriptHost {
  public:
    explicit AppHost(Game& game) : game_(game) {}
    Game& game() override { return game_; }
    void step() override { game_.step(); }
    void print(const std::string& line) override { std::cout << line << std::endl; }

  private:
    Game& game_;
};

// Returns 2 when the script cannot be read or a headless run has no limit, both found before a
// game exists. It returns 1 when the platform, the script or the screenshot fails, and otherwise
// the game's own exit code.
int run(const AppOptions& o, const char* argv0) {
    std::optional<Script> script;
    if (!o.script.empty()) {
        auto text = read_file(o.script);
        if (!text) {
            std::cerr << "lanefall: cannot read the script " << o.script << "\n";
            return 2;
        }
        script = parse_script(o.script, *text);
    }
    // Without a window nobody can close the game, so something else has to end the run. Presence
    // is tested, not the number, so --frames 0 is accepted.
    if (o.headless && !o.frames && !script) {
        std::cerr << "lanefall: --headless needs --frames N or --script FILE\n";
        return 2;
    }

    GameOptions go;
    go.virtual_clock = o.headless;
    // A given seed is used even when it is 0; without one, each run draws its own.
    go.seed = o.seed ? *o.seed : std::random_device{}();
    Game game(go);
    std::ofstream log_file;
    if (!o.log_file.empty()) log_file.open(o.log_file, std::ios::app);
    game.set_log_sink([&](LogLevel level, const std::string& line) {
        // Indexed by the numeric value of LogLevel, so the names must stay in the order of its
        // enumerators, from 0 to 3.
        static constexpr const char* names[] = {"DEBUG", "INFO", "WARNING", "ERROR"};
        const std::string text = std::string(names[static_cast<int>(level)]) + ": " + line;
        std::cerr << text << '\n';
        if (log_file) log_file << text << std::endl;
    });

    PlatformSetup setup;
    setup.headless = o.headless;
    // This asks what the script uses, which is why the script is parsed before the platform opens.
    setup.offscreen = !o.screenshot.empty() || (script && script_uses(*script, "screenshot"));
    setup.data_dir = find_data_dir(o, argv0);
    setup.save_dir = o.save_dir.empty() ? default_save_dir() : std::filesystem::path(o.save_dir);
    for (const auto& [k, v] : o.settings)
        setup.overrides.push_back(k + "=" + v);
    if (const char* lang = std::getenv("LANG")) setup.lang_env = lang;
    std::string error;
    auto platform = Platform::open(game.platform_host(), setup, error);
    if (!platform) {
        std::cerr << "lanefall: " << error << "\n";
        return 1;
    }
    // Taken before the move: ownership passes to the game and the local pointer becomes empty, but
    // the object stays where it is.
    Platform& p = *platform;
    game.attach_platform(std::move(platform));
    // Once the game is set up its own print formats the lines; they still go to stderr and the
    // file, from the very first one.
    core::set_debug_output(game, [&log_file](const std::string& line) {
        std::cerr << line << '\n';
        if (log_file) log_file << line << std::endl;
    });
    setup_game(game);

    int code = 0;
    if (script) {
        AppHost host(game);
        ScriptRunner runner(host);
        add_input_commands(runner, host);
        add_platform_commands(runner, p);
        add_game_commands(runner, game);
        ScriptRunner::Result result = runner.run(*script);
        if (!result.ok) {
            std::cerr << result.error << "\n";
            code = 1;
        }
        // With both options given, the N frames come on top of those the script stepped, and they
        // run even after the script has failed.
        if (o.frames) runner.frames(*o.frames);
    } else {
        // Without --frames the loop ends only when the game stops running. The presence test comes
        // first so that an empty option is never read.
        for (int64_t i = 0; game.running() && (!o.frames || i < *o.frames); ++i)
            game.step();
    }
    if (!o.screenshot.empty() && !p.screenshot(o.screenshot, error)) {
        std::cerr << "lanefall: " << error << "\n";
        code = code ? code : 1;
    }
    // A script or screenshot failure takes precedence over the game's own exit code.
    return code ? code : game.exit_code();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    lf::ParsedOptions parsed = lf::parse_options(args);
    // Errors are looked at before help, so "--help --bogus" prints the error and returns 2.
    if (!parsed.error.empty()) {
        std::cerr << "lanefall: " << parsed.error << "\n" << lf::usage_text();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << lf::usage_text();
        return 0;
    }
    return run(parsed.options, argv[0]);
}
