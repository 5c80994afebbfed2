// The key-value store's file: any content opens the store (a file it cannot trust is set
// aside, with the store empty), and a set after opening keeps every key it read.
#include <filesystem>

#include "core/playerprefs.h"
#include "engine/game.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/quiet_phone.h"

namespace {

using namespace lf;

fuzz::QuietPhone& phone() {
    static fuzz::QuietPhone p("fuzz-playerprefs");
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietPhone& p = phone();
    Game& game = p.game();
    std::error_code ec;
    std::filesystem::remove(p.save_dir() / "playerprefs.sav.bad", ec);
    p.write_saved_map(core::kPlayerprefsFile, fuzz::text_of(data, size));

    core::playerprefs_system_init(game);
    const auto& opened = game.state<core::PlayerprefsState>()._playerprefs_map;
    fuzz::require(opened && opened->is_object(), "the store opens as a map");
    const Value before = *opened;
    for (const auto& [name, value] : before.items())
        fuzz::require(core::playerprefs_get(game, name, "absent") == value, "a key reads back");

    core::playerprefs_set(game, "fuzz-set", 1);
    core::playerprefs_system_init(game);
    Value expected = before;
    expected["fuzz-set"] = 1;
    fuzz::require(*game.state<core::PlayerprefsState>()._playerprefs_map == expected,
                  "a set keeps every key the store read");
    return 0;
}
