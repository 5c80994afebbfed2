#pragma once
// Animation curves: named channels of points over positions 0..1, read from JSON files of ours
// under data/curves/. The tween runner eases with the channel "channel" of the four ease curves.
//
// A curve file: {"name": ..., "channels": [{"name": "channel", "interpolation": "linear" |
// "smooth", "points": [[x, y], ...]}]}, with at least two points in rising x.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"

namespace lf::core {

enum class CurveInterpolation { Linear, Smooth };

struct CurvePoint {
    double x = 0, y = 0;
};

struct CurveChannel {
    std::string name;
    CurveInterpolation interpolation = CurveInterpolation::Linear;
    std::vector<CurvePoint> points;

    // The value at a position; positions before the first point or after the last take the
    // end values. A channel without points is 0 everywhere.
    double evaluate(double position) const;
};

struct AnimCurve {
    std::string name;
    std::vector<CurveChannel> channels;

    const CurveChannel* channel(std::string_view channel_name) const;
};

// A curve from its JSON document; nothing, with the reason in error, when it is malformed.
std::optional<AnimCurve> parse_curve(const Value& doc, std::string& error);

// The ease curves by number: 0 default, 1 grow pulse, 2 slow glide, 3 press pulse.
inline constexpr int kEaseCurveCount = 4;
using EaseCurves = std::array<CurveChannel, kEaseCurveCount>;

// The straight line from (0, 0) to (1, 1).
CurveChannel linear_channel();
// Where ease curve n is shipped, relative to the data folder ("curves/grow_pulse.json").
std::string ease_curve_file(int n);

struct EaseCurveLoad {
    EaseCurves curves;
    std::vector<std::string> problems;  // one line per curve that could not be used
};

// Loads the "channel" of each ease curve from a data folder. A file that is missing or
// malformed, or has no "channel", is reported and replaced by the straight line, so that its
// tweens still run their course.
EaseCurveLoad load_ease_curves(const std::filesystem::path& data_dir);

}  // namespace lf::core
