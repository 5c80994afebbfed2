#pragma once
// The translated label a bar or drop-down button writes beside its sprite, and where that
// text lands, for drawing it and for checking that it fits its button.
#include <string>

#include "platform/canvas.h"

namespace lf {
class Game;
class Instance;
}  // namespace lf

namespace lf::ui {

struct BarLabel {
    const char* key;
    const char* english;
    double dx = 0, dy = 0;
    double dx_width_share = 0;  // a further offset in sprite widths
    double scale = 1;
    int colour = kWhite;
    int halign = 1;
    int valign = 0;
    int font = 2;
    double fit_width = 0;  // above 0: the scale shrinks so that the text is no wider
};

// The text in the loaded language.
std::string bar_label_text(Game& game, const BarLabel& label);
// Draws the label beside `self` on the screen layer, in its opacity and scale.
void draw_bar_label(Instance& self, const BarLabel& label);
// The same with a text of its own (a name the player chose).
void draw_bar_text(Instance& self, const BarLabel& label, const std::string& text);
// The scale the text is drawn at: the label's, or less to keep within fit_width.
double bar_text_scale(Instance& self, const BarLabel& label, const std::string& text);

// Left and right edge of the laid-out label of `self` for this text, in screen units.
struct LabelSpan {
    double left = 0, right = 0;
};
LabelSpan bar_label_span(Instance& self, const BarLabel& label, const std::string& text);

}  // namespace lf::ui
