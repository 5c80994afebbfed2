/*
 * Turns a BarLabel into text on the screen layer. The string is translated, measured in its own
 * font, shrunk if a fit width asks for it, then drawn at an offset from the instance. Drawing and
 * bar_label_span share label_x and bar_text_scale, so a change to either moves both together.
 */
#include "ui/bar_label.h"

#include "core/draw_text.h"
#include "core/translate.h"
#include "engine/game.h"
#include "engine/instance.h"
#include "platform/root/platform.h"

namespace lf::ui {

namespace {

double label_x(const Instance& self, const BarLabel& label) {
    return self.x + label.dx + label.dx_width_share * self.sprite_width();
}

// string_width measures in the renderer's current font, which is shared state, so the font is
// swapped in and put back before returning.
double unscaled_width(Instance& self, const BarLabel& label, const std::string& text) {
    Renderer& r = self.game().platform().video();
    const int kept = r.state().font;
    r.state().font = label.font;
    const double width = r.string_width(text);
    r.state().font = kept;
    return width;
}

}  // namespace

std::string bar_label_text(Game& game, const BarLabel& label) {
    return core::getTranslate(game, label.key, label.english);
}

void draw_bar_label(Instance& self, const BarLabel& label) {
    draw_bar_text(self, label, bar_label_text(self.game(), label));
}

void draw_bar_text(Instance& self, const BarLabel& label, const std::string& text) {
    const double scale = bar_text_scale(self, label, text);
    core::scr_draw_text(self, text,
                        {.x = label_x(self, label),
                         .y = self.y + label.dy,
                         .colour = label.colour,
                         .font = label.font,
                         .halign = label.halign,
                         .valign = label.valign,
                         .xscale = scale,
                         .yscale = scale});
}

// Text that already fits keeps its scale. With fit_width 60, scale 0.5, image_xscale 1 and a text
// 150 wide, the width is 75, so the result is 0.5 * 60 / 75 = 0.4.
double bar_text_scale(Instance& self, const BarLabel& label, const std::string& text) {
    if (label.fit_width <= 0) return label.scale;
    const double width = unscaled_width(self, label, text) * label.scale * self.image_xscale;
    return width > label.fit_width ? label.scale * label.fit_width / width : label.scale;
}

LabelSpan bar_label_span(Instance& self, const BarLabel& label, const std::string& text) {
    const double width =
        unscaled_width(self, label, text) * bar_text_scale(self, label, text) * self.image_xscale;
    const double x = label_x(self, label);
    // Alignment 0 grows right from x, 2 grows left and anything else is centred: 40 wide at x 100
    // spans 80 to 120.
    if (label.halign == 0) return {x, x + width};
    if (label.halign == 2) return {x - width, x};
    return {x - width / 2, x + width / 2};
}

}  // namespace lf::ui
