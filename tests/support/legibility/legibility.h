#pragma once
// How well text reads on the canvas. Two frames of one screen, drawn with and without the
// text, give the pixels the text covers and what lies under each of them; the contrast of
// each pair is the usual ratio of relative luminances (1 for none, 21 for black on white).
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/video/colour.h"

namespace lf::test {

struct CanvasArea {
    int left, top, right, bottom;  // pixels, right and bottom excluded
};

inline double relative_luminance(Rgba c) {
    auto channel = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

inline double contrast_ratio(Rgba a, Rgba b) {
    const double la = relative_luminance(a), lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct TextReading {
    int pixels = 0;       // pixels the text changed
    double contrast = 1;  // reached by at least a quarter of them
};

// Compares two canvases `width` pixels wide inside `area`.
inline TextReading read_text(const std::vector<Rgba>& with_text,
                             const std::vector<Rgba>& without_text, CanvasArea area, int width) {
    std::vector<double> ratios;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            if (i >= with_text.size() || i >= without_text.size()) continue;
            if (with_text[i] == without_text[i]) continue;
            ratios.push_back(contrast_ratio(with_text[i], without_text[i]));
        }
    }
    TextReading r;
    r.pixels = static_cast<int>(ratios.size());
    if (ratios.empty()) return r;
    std::sort(ratios.begin(), ratios.end());
    r.contrast = ratios[ratios.size() * 3 / 4];
    return r;
}

}  // namespace lf::test
