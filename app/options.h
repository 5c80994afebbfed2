#pragma once
// The lanefall command line.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lf {

struct AppOptions {
    bool headless = false;
    std::optional<int64_t> frames;
    std::string screenshot;
    std::string save_dir;  // empty: under the XDG data home
    std::string data_dir;  // empty: the data folder next to the program or the source tree
    std::vector<std::pair<std::string, std::string>> settings;  // --set key=value, in order
    std::optional<uint64_t> seed;
    std::string log_file;
    std::string script;
    bool help = false;
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // empty when the command line was understood
};

ParsedOptions parse_options(const std::vector<std::string>& args);
std::string usage_text();

}  // namespace lf
