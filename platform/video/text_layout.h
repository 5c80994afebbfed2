#pragma once
// Splits a text into the lines it is drawn in: "#" and "\n" break a line ("\#" draws the sign
// itself), and a wrap width (in unscaled text units) breaks at spaces. A word wider than the wrap
// width keeps a line of its own.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

// Decodes UTF-8; a malformed byte reads as U+FFFD and decoding moves on by one byte.
std::vector<std::uint32_t> utf8_decode(std::string_view text);

struct TextLine {
    std::vector<std::uint32_t> glyphs;
    double width = 0;
};

// Width of a run of code points in unscaled text units.
using MeasureFn = std::function<double(const std::vector<std::uint32_t>&)>;

// wrap < 0 means no wrapping.
std::vector<TextLine> layout_text(std::string_view text, double wrap, const MeasureFn& measure);

}  // namespace lf
