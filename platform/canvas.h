#pragma once
// The design canvas and the plain drawing records shared by the runtime and the video layer.
// Colours are numbers 0xBBGGRR (blue in the top byte), as the game keeps them.
#include <optional>

namespace lf {

inline constexpr int kCanvasWidth = 360;
inline constexpr int kCanvasHeight = 840;
inline constexpr int kWhite = 0xFFFFFF;

// A layer's background image.
struct LayerBackground {
    int sprite = -1;
    double frame = 0;
    double alpha = 1;
    int blend = kWhite;
    bool stretch = false;  // fill the area; otherwise drawn at (x, y), tiled when asked
    bool htiled = false, vtiled = false;
    double x = 0, y = 0;
};

struct Colourise {
    int colour = kWhite;  // the tint
    double amount = 1;    // 0 leaves the layer, 1 is fully tinted
};

struct Glow {
    double radius = 8;     // canvas pixels of spread
    double intensity = 1;  // strength of the added light
};

struct LayerEffects {
    std::optional<Colourise> colourise;
    std::optional<Glow> glow;
};

}  // namespace lf
