// lanefall-fake-server: the fake game server as a program, for games run by hand or scripts.
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include "platform/json_text.h"
#include "tests/support/fake_server/fake_server.h"

namespace {

// The only process-wide state: set by the signal handler, read by the main loop.
std::atomic<bool> g_stop{false};

// Only sets the atomic flag, because little else is allowed inside a signal handler; the stop
// itself runs in main.
void on_signal(int) {
    g_stop = true;
}

struct Arguments {
    int port = 8787;
    std::string api_password;
    std::string data_dir;
    std::string tournaments;  // a schedule file; empty: the built-in schedule
};

void usage() {
    std::cout << "usage: lanefall-fake-server [--port N] [--api-password P] [--data DIR]\n"
                 "  --port N          listen on 127.0.0.1:N (default 8787; 0: any free port)\n"
                 "  --api-password P  the shared password of the request hashes\n"
                 "                    (default: the LANEFALL_API_PASSWORD environment value)\n"
                 "  --data DIR        serve the song packs of DIR (dlc.json and its zips)\n"
                 "  --tournaments F   run the tournament schedule of file F instead of the\n"
                 "                    built-in hourly, daily and weekly tournaments\n";
}

// At most five digits are let through, so stoi can neither throw nor overflow. "99999" passes that
// test and is then refused by the range check.
bool parse_port(const std::string& text, int& port) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != text.npos)
        return false;
    port = std::stoi(text);
    return port <= 65535;
}

// Reads flags in pairs of name and value; false makes main print the usage and exit with 2. A
// repeated flag keeps its last value.
bool parse(int argc, char** argv, Arguments& args) {
    // Read before the flags, so that --api-password overrides the environment.
    if (const char* env = std::getenv("LANEFALL_API_PASSWORD")) args.api_password = env;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        if (flag == "--help") return false;
        // Every flag past this point needs a value, so one standing last on the command line is an
        // error.
        if (i + 1 >= argc) return false;
        std::string value = argv[++i];
        if (flag == "--port" && parse_port(value, args.port)) continue;
        if (flag == "--api-password") {
            args.api_password = value;
            continue;
        }
        if (flag == "--tournaments") {
            args.tournaments = value;
            continue;
        }
        if (flag == "--data") {
            args.data_dir = value;
            continue;
        }
        // Reached by an unknown flag and also by --port with a bad number, whose condition above
        // does not continue.
        return false;
    }
    return true;
}

// A schedule file of at most 1 MB; its problem is printed.
bool load_schedule(const std::string& path, std::vector<lf::ScheduleKind>& schedule) {
    std::ifstream in(path, std::ios::binary);
    std::string text(1 << 20, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer makes read set both eof and fail; gcount then gives the bytes
    // really read, and the padding zeros are cut off.
    text.resize(static_cast<std::size_t>(in ? text.size() : in.gcount()));
    // Failure without eof means the file could not be opened or read; reaching the end early is
    // the normal case.
    if (!in && !in.eof()) {
        std::cerr << "tournaments: cannot read " << path << "\n";
        return false;
    }
    std::string error;
    // Nesting is checked before parsing, so a deeply nested file never reaches the parser. Parsing
    // with exceptions off gives a discarded value for bad JSON, which parse_schedule receives like
    // any other document.
    const lf::Value doc =
        lf::json_nesting_within(text) ? lf::Value::parse(text, nullptr, false) : lf::Value();
    schedule = lf::parse_schedule(doc, error);
    if (schedule.empty()) {
        std::cerr << "tournaments: " << path << ": " << (error.empty() ? "no kinds" : error)
                  << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!parse(argc, argv, args)) {
        usage();
        return 2;
    }
    if (args.api_password.empty()) {
        std::cerr << "no API password: give --api-password or LANEFALL_API_PASSWORD\n";
        return 2;
    }
    lf::FakeServerOptions options;
    options.api_password = args.api_password;
    options.request_log_capacity = 1000;
    // Declared before the server, so it is destroyed after it and the print callback never holds a
    // dangling reference.
    std::mutex print_mutex;  // lines come from the server's worker threads
    options.print = [&print_mutex](const std::string& line) {
        std::lock_guard lock(print_mutex);
        std::cout << line << std::endl;
    };
    lf::FakeServer server(options);
    server.use_real_time();
    if (!args.data_dir.empty()) {
        // Pack problems are only reported; the server still starts with the packs that loaded.
        for (const auto& problem : server.load_pack_folder(args.data_dir))
            std::cerr << "packs: " << problem << "\n";
    }
    auto schedule = lf::builtin_schedule();
    if (!args.tournaments.empty() && !load_schedule(args.tournaments, schedule)) return 2;
    // Packs and schedule are set before start, so the first request already finds them.
    server.set_schedule(std::move(schedule));
    if (!server.start(args.port)) {
        std::cerr << "cannot listen on 127.0.0.1:" << args.port << "\n";
        return 1;
    }
    std::signal(SIGPIPE, SIG_IGN);  // a client gone mid-reply is not a reason to stop
    std::signal(SIGINT, on_signal);
    std::signal(SIGTERM, on_signal);
    // The address comes from the server because port 0 leaves the choice to the system; endl
    // flushes it at once for a script reading through a pipe.
    std::cout << "listening on " << server.base_url() << std::endl;
    // Polling the flag means a signal is acted on within about 100 ms.
    while (!g_stop)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.stop();
    return 0;
}
