#pragma once
// Reads data/sprites/manifest.json into a sprite catalogue. The format is ours:
//   { "spr_name": { "frames": ["a.svg", "b.svg"], "width": 64, "height": 32,
//                   "xorigin": 32, "yorigin": 16 }, ... }
// Frame files are relative to the sprites folder and may not leave it.
#include <string>

#include "platform/sprite_info.h"
#include "platform/value.h"

namespace lf {

struct ManifestResult {
    int loaded = 0;
    std::string error;  // empty on success; names the file or sprite at fault
};

ManifestResult load_sprite_manifest(const std::string& path, SpriteCatalog& catalog);
ManifestResult parse_sprite_manifest(const Value& manifest, SpriteCatalog& catalog);

// A frame path the manifest may name: relative, no "..", no backslashes.
bool is_safe_frame_path(const std::string& path);

}  // namespace lf
