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

}  // namespace

std::string bar_label_text(Game& game, const BarLabel& label) {
    return core::getTranslate(game, label.key, label.english);
}

void draw_bar_label(Instance& self, const BarLabel& label) {
    core::scr_draw_text(self, bar_label_text(self.game(), label),
                        {.x = label_x(self, label),
                         .y = self.y + label.dy,
                         .colour = label.colour,
                         .font = label.font,
                         .halign = label.halign,
                         .valign = label.valign,
                         .xscale = label.scale,
                         .yscale = label.scale});
}

LabelSpan bar_label_span(Instance& self, const BarLabel& label, const std::string& text) {
    Renderer& r = self.game().platform().video();
    const int kept = r.state().font;
    r.state().font = label.font;
    const double width = r.string_width(text) * label.scale * self.image_xscale;
    r.state().font = kept;
    const double x = label_x(self, label);
    if (label.halign == 0) return {x, x + width};
    if (label.halign == 2) return {x - width, x};
    return {x - width / 2, x + width / 2};
}

}  // namespace lf::ui
