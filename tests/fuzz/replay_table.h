#pragma once
// The harnesses linked into the replay program, by name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ReplayHarness {
    std::string name;
    int (*input)(const uint8_t* data, size_t size);
};

const std::vector<ReplayHarness>& replay_harnesses();
