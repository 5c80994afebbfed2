#pragma once
// What a button writes on itself: a text record whose unset members take the drawing's
// defaults when it is drawn.
#include <optional>
#include <string>

namespace lf {
class Instance;
}

namespace lf::ui {

struct TextParams {
    std::optional<std::string> _text{};
    std::optional<double> _xx{}, _yy{};
    std::optional<int> _colorText{}, _font{}, _halign{}, _valign{};
    std::optional<double> _xscale{}, _yscale{}, _angle{}, _alpha{}, _width{}, _sep{}, _height{};
    std::optional<bool> _outline{};
};

// A new record with the default members.
TextParams getDefaultTextParams();
// Copies every set member of source over target and returns target.
TextParams& updateStructParams(TextParams& target, const TextParams& source);

// Draws the record at the instance's position plus its offsets and the extra offset; unset
// members as the defaults say (scale 1, the instance's angle and alpha, wrap 0.6 x room width).
void drawWithParams(Instance& self, const TextParams& params, double extra_x = 0,
                    double extra_y = 0);

}  // namespace lf::ui
