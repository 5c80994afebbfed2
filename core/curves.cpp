/*
 * Turns curve JSON into channels of points and evaluates a channel at a position. Loading runs
 * from the file's text through parse_curve, parse_channel and parse_point; a step that fails
 * returns an empty optional, and the reason travels up in the shared error string. Parsing admits
 * only channels with two or more finite points in strictly rising x, and the evaluation divides by
 * differences of x on the strength of that. The ease curve loader puts a straight line in place of
 * a curve that fails, so each slot ends up filled.
 */
#include "core/curves.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace lf::core {

namespace {

const std::array<const char*, kEaseCurveCount> kEaseCurveNames = {"default", "grow_pulse",
                                                                  "slow_glide", "press_pulse"};

// The slope at point i: the chord through its neighbours (one-sided at the ends), so a
// smooth channel passes through every point without kinks.
double tangent(const std::vector<CurvePoint>& p, size_t i) {
    // Needs at least two points, or a and b would be the same point and the division 0 / 0. For
    // (0, 0), (0.5, 1), (1, 1) the slopes are 2, 1 and 0.
    const size_t a = i == 0 ? 0 : i - 1;
    const size_t b = std::min(i + 1, p.size() - 1);
    return (p[b].y - p[a].y) / (p[b].x - p[a].x);
}

// Cubic Hermite between points i and i + 1, with t running 0 to 1 across the segment. The slopes
// are per unit of x, so h scales them to the segment's width. With the points above, i = 0 and t =
// 0.5 give 0.125 * 0.5 * 2 + 0.5 * 1 - 0.125 * 0.5 * 1 = 0.5625, where the straight line has 0.5.
double hermite(const std::vector<CurvePoint>& p, size_t i, double t) {
    const double h = p[i + 1].x - p[i].x;
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p[i].y + (t3 - 2 * t2 + t) * h * tangent(p, i) +
           (-2 * t3 + 3 * t2) * p[i + 1].y + (t3 - t2) * h * tangent(p, i + 1);
}

std::optional<CurvePoint> parse_point(const Value& v) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return {};
    CurvePoint p{v[0].get<double>(), v[1].get<double>()};
    // NaN compares false with everything, so it would slip past the rising-x check in
    // parse_channel.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
    return p;
}

std::optional<CurveInterpolation> parse_interpolation(const Value& v) {
    if (v == "linear") return CurveInterpolation::Linear;
    if (v == "smooth") return CurveInterpolation::Smooth;
    return {};
}

std::optional<CurveChannel> parse_channel(const Value& v, std::string& error) {
    if (!v.is_object() || !v.contains("name") || !v["name"].is_string()) {
        error = "a channel has no name";
        return {};
    }
    CurveChannel c;
    c.name = v["name"].get<std::string>();
    // A missing key becomes null, which matches neither word, so the interpolation must be spelled
    // out even though the struct has a default.
    auto interpolation = parse_interpolation(v.value("interpolation", Value()));
    if (!interpolation) {
        error = "channel \"" + c.name + "\": interpolation is not \"linear\" or \"smooth\"";
        return {};
    }
    c.interpolation = *interpolation;
    const Value points = v.value("points", Value());
    // Anything but an array is read as an empty list and so ends in the "fewer than two points"
    // error.
    for (const Value& pv : points.is_array() ? points : Value::array()) {
        auto p = parse_point(pv);
        // Equal x is refused too: it would make a segment of zero width, and evaluate divides by
        // that width.
        if (!p || (!c.points.empty() && p->x <= c.points.back().x)) {
            error = "channel \"" + c.name + "\": points must be [x, y] pairs in rising x";
            return {};
        }
        c.points.push_back(*p);
    }
    if (c.points.size() < 2) {
        error = "channel \"" + c.name + "\": fewer than two points";
        return {};
    }
    return c;
}

std::optional<std::string> read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<CurveChannel> load_ease_channel(const std::filesystem::path& path,
                                              std::string& error) {
    auto text = read_file(path);
    if (!text) {
        error = "cannot be read";
        return {};
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    Value doc = Value::parse(*text, nullptr, false);
    if (doc.is_discarded()) {
        error = "is not JSON";
        return {};
    }
    auto curve = parse_curve(doc, error);
    if (!curve) return {};
    const CurveChannel* channel = curve->channel("channel");
    if (!channel) {
        error = "has no channel named \"channel\"";
        return {};
    }
    // The pointer reaches into the local curve, so the channel is copied out before the curve goes
    // away.
    return *channel;
}

}  // namespace

double CurveChannel::evaluate(double position) const {
    if (points.empty()) return 0;
    // Besides holding the end values, these two returns guarantee that the search below lands
    // strictly inside the list, so that both i and i + 1 exist.
    if (position <= points.front().x) return points.front().y;
    if (position >= points.back().x) return points.back().y;
    // Finds the first point beyond the position. With x at 0, 0.5 and 1, position 0.5 finds index
    // 2, so i = 1 and t = 0.
    const auto after = std::upper_bound(points.begin(), points.end(), position,
                                        [](double pos, const CurvePoint& p) { return pos < p.x; });
    const size_t i = static_cast<size_t>(after - points.begin()) - 1;
    const double t = (position - points[i].x) / (points[i + 1].x - points[i].x);
    if (interpolation == CurveInterpolation::Smooth) return hermite(points, i, t);
    return points[i].y + (points[i + 1].y - points[i].y) * t;
}

// The first channel of that name wins. The pointer is good only while the curve lives and its
// channel list is unchanged.
const CurveChannel* AnimCurve::channel(std::string_view channel_name) const {
    for (const CurveChannel& c : channels)
        if (c.name == channel_name) return &c;
    return nullptr;
}

std::optional<AnimCurve> parse_curve(const Value& doc, std::string& error) {
    if (!doc.is_object() || !doc.contains("channels") || !doc["channels"].is_array()) {
        error = "no list of channels";
        return {};
    }
    AnimCurve curve;
    const Value name = doc.value("name", Value());
    if (name.is_string()) curve.name = name.get<std::string>();
    for (const Value& cv : doc["channels"]) {
        auto channel = parse_channel(cv, error);
        // One bad channel rejects the whole curve, even when the caller wants a different channel.
        if (!channel) return {};
        curve.channels.push_back(std::move(*channel));
    }
    return curve;
}

CurveChannel linear_channel() {
    return {"channel", CurveInterpolation::Linear, {{0, 0}, {1, 1}}};
}

std::string ease_curve_file(int n) {
    if (n < 0 || n >= kEaseCurveCount) return {};
    return std::string("curves/") + kEaseCurveNames[n] + ".json";
}

EaseCurveLoad load_ease_curves(const std::filesystem::path& data_dir) {
    EaseCurveLoad load;
    for (int n = 0; n < kEaseCurveCount; ++n) {
        const std::string file = ease_curve_file(n);
        std::string error;
        auto channel = load_ease_channel(data_dir / file, error);
        load.curves[n] = channel ? std::move(*channel) : linear_channel();
        // Moving the contents out does not empty the optional, so this test still tells success
        // from failure. The error texts are worded to follow the file name, as in "ease curve
        // curves/slow_glide.json cannot be read".
        if (!channel) load.problems.push_back("ease curve " + file + " " + error);
    }
    return load;
}

}  // namespace lf::core
