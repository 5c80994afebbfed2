#pragma once
// Particle-system designs from JSON files of ours (data/particles/<name>.json):
//   { "types": { "spark": { "shape": "disk" | "square" | "ring" | "sprite", "sprite": "spr_x",
//       "size": [min, max], "size_change": 0, "colours": ["#RRGGBB", x3], "alphas": [a, b, c],
//       "speed": [min, max], "speed_change": 0, "direction": [min, max], "gravity": 0,
//       "gravity_direction": 270, "life": [min, max], "additive": false } },
//     "emitters": [ { "region": [xmin, xmax, ymin, ymax], "shape": "rectangle" | "ellipse" |
//       "line", "distribution": "linear" | "gaussian", "type": "spark", "count": 10 } ] }
#include <optional>
#include <string>

#include "platform/sprite_info.h"
#include "platform/value.h"
#include "platform/video/particles.h"

namespace lf {

struct ParticleDesign {
    std::optional<ParticleSystem> system;
    std::string error;  // names the file and the member at fault
};

ParticleDesign parse_particle_design(const Value& design, const SpriteCatalog& sprites, int depth);
ParticleDesign load_particle_design(const std::string& path, const SpriteCatalog& sprites,
                                    int depth);

// "#RRGGBB" as a 0xBBGGRR colour.
std::optional<int> parse_hex_colour(const std::string& text);

}  // namespace lf
