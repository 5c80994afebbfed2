// The song-pack store and the pack index as files: any content opens the store (a file it
// cannot use starts it empty), its installed descriptors are its own, and the index decodes
// and merges only pack names and typed members, or is refused.
#include "engine/game.h"
#include "songs/chart_loader.h"
#include "songs/dlc.h"
#include "songs/dlc_index.h"
#include "songs/json_file.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/quiet_phone.h"

namespace {

using namespace lf;

constexpr const char* kIndexFile = "dlc/dlc.json";

fuzz::QuietPhone& phone() {
    static fuzz::QuietPhone p("fuzz-pack-store");
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietPhone& p = phone();
    Game& game = p.game();
    const std::string_view input = fuzz::text_of(data, size);
    p.write_saved_map(songs::kDlcLocalFile, input);
    fuzz::write_bytes(p.save_dir() / kIndexFile, input);

    songs::dlc_system_init(game, "http://127.0.0.1:8787/dlc/cdz2/");
    const Value& store = songs::dlc_state(game)._dlc_json;
    fuzz::require(store.is_object() && store.contains("dlc"), "the store opens");
    const Value descriptors = songs::dlc_get_descriptors(game);
    fuzz::require(descriptors.is_null() || descriptors.is_array(), "descriptors are a list");
    for (const Value& descriptor : descriptors)
        fuzz::require(songs::dlc_is_installed(descriptor), "only installed packs are listed");

    // A decoded index merges or is refused; what it leaves is a store of valid pack names.
    if (const auto index = songs::openJson(game, kIndexFile)) {
        songs::dlc_merge_index(game, *index);
        const Value& merged = songs::dlc_state(game)._dlc_json;
        fuzz::require(merged["dlc"].is_object(), "the merged store keeps its packs");
        for (const auto& [name, descriptor] : merged["dlc"].items()) {
            if (songs::dlc_is_installed(descriptor)) continue;
            fuzz::require(songs::valid_pack_name(name), "only pack names are merged");
            const Value type = descriptor.value("type", Value(0));
            fuzz::require(type.is_number() && type >= 0 && type <= 2, "a type is 0, 1 or 2");
        }
    }
    return 0;
}
