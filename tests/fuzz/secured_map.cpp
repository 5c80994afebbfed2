// Saved maps: any file loads or is refused with a reason, and a loaded map saved again loads
// back the same. Inputs are signed with the key unless they bring their own first line.
#include "platform/files/secured_map.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace lf;

constexpr std::string_view kKey = "fuzz-map-key";

const fuzz::TempFolder& folder() {
    static const fuzz::TempFolder f("secured-map");
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = folder().path() / "map.sav";
    fuzz::write_bytes(file, fuzz::saved_map_file(fuzz::text_of(data, size), kKey));
    const SecuredMapLoad loaded = load_secured_map(file, kKey);
    fuzz::require(loaded.map.has_value() == loaded.error.empty(), "a map or a reason");
    if (!loaded.map) return 0;
    fuzz::require(loaded.map->is_object(), "a loaded map is an object");
    const auto again = folder().path() / "again.sav";
    std::string error;
    fuzz::require(save_secured_map(again, *loaded.map, kKey, &error), "a loaded map saves");
    const SecuredMapLoad reloaded = load_secured_map(again, kKey);
    fuzz::require(reloaded.map == loaded.map, "a saved map loads back the same");
    return 0;
}
