#pragma once
// A headless game over a save area of its own that drops its log lines (fuzzing makes many),
// made once per process and kept for every input.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "core/print.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/phone/phone.h"

namespace lf::fuzz {

class QuietPhone : public test::Phone {
  public:
    explicit QuietPhone(const std::string& name, test::PhoneOptions options = {})
        : Phone(name, std::move(options)) {
        core::set_debug_output(game(), [](const std::string&) {});
    }

    // The save area's file `relative`, written as a saved map signed with the game's store key
    // (see saved_map_file).
    void write_saved_map(const std::filesystem::path& relative, std::string_view input) {
        const std::string key = game().platform().settings().get_text("store_secret_key", "");
        write_bytes(save_dir() / relative, saved_map_file(input, key));
    }
};

}  // namespace lf::fuzz
