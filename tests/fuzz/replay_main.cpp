// Replays a harness's inputs without the fuzzing engine: fuzz_replay HARNESS PLACE...
// Every file of the folders (or the files) named goes through the harness once. A fault aborts
// the run (under the sanitizers, with their report); a missing folder holds no inputs.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/replay_table.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputs_of(const fs::path& place) {
    std::error_code ec;
    if (fs::is_regular_file(place, ec)) return {place};
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(place, ec))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with("."))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const ReplayHarness* harness_named(const std::string& name) {
    for (const ReplayHarness& harness : replay_harnesses())
        if (harness.name == name) return &harness;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const ReplayHarness* harness = argc >= 3 ? harness_named(argv[1]) : nullptr;
    if (!harness) {
        std::fprintf(stderr, "usage: %s HARNESS FOLDER|FILE...\nharnesses:", argv[0]);
        for (const ReplayHarness& known : replay_harnesses())
            std::fprintf(stderr, " %s", known.name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    int replayed = 0, seeds = 0;
    for (int i = 2; i < argc; ++i) {
        const std::vector<fs::path> files = inputs_of(argv[i]);
        if (i == 2) seeds = static_cast<int>(files.size());
        for (const fs::path& file : files) {
            std::fprintf(stderr, "replaying %s\n", file.c_str());
            const std::string bytes = bytes_of(file);
            harness->input(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    std::fprintf(stderr, "replayed %d inputs\n", replayed);
    // The first folder is the seed corpus: a harness without seeds is a mistake.
    return seeds == 0 ? 1 : 0;
}
