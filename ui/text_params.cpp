/*
 * Handles text settings in which each value may be left unset. Defaults can be overlaid with a
 * partial set, and whatever is still unset is filled in when drawing, partly from the instance.
 */
#include "ui/text_params.h"

#include "core/draw_text.h"
#include "core/palette.h"
#include "engine/game.h"

namespace lf::ui {

namespace {

template <class T>
void take(std::optional<T>& target, const std::optional<T>& source) {
    // An unset source keeps the target, so an overlay can replace a value but never clear one.
    if (source) target = source;
}

}  // namespace

TextParams getDefaultTextParams() {
    TextParams p;
    p._colorText = core::rgb(0x5A57BD);
    p._font = 2;
    p._halign = 1;
    p._valign = 1;
    p._width = 245;
    // Negative means no separation of its own: drawWithParams() does not pass it on.
    p._sep = -1;
    p._outline = false;
    p._height = -1;
    return p;
}

// Changes t in place and returns it. A field added to TextParams needs a line here, or overlays of
// it are lost.
TextParams& updateStructParams(TextParams& t, const TextParams& s) {
    take(t._text, s._text);
    take(t._xx, s._xx);
    take(t._yy, s._yy);
    take(t._colorText, s._colorText);
    take(t._font, s._font);
    take(t._halign, s._halign);
    take(t._valign, s._valign);
    take(t._xscale, s._xscale);
    take(t._yscale, s._yscale);
    take(t._angle, s._angle);
    take(t._alpha, s._alpha);
    take(t._width, s._width);
    take(t._sep, s._sep);
    take(t._height, s._height);
    take(t._outline, s._outline);
    return t;
}

void drawWithParams(Instance& self, const TextParams& p, double extra_x, double extra_y) {
    // Only an unset text is skipped; an empty one still goes on to the draw call.
    if (!p._text) return;
    core::TextArgs a;
    a.x = self.x + p._xx.value_or(0) + extra_x;
    a.y = self.y + p._yy.value_or(0) + extra_y;
    a.colour = p._colorText;
    a.font = p._font;
    a.halign = p._halign;
    a.valign = p._valign;
    a.xscale = p._xscale.value_or(1);
    a.yscale = p._yscale.value_or(1);
    // Angle and alpha fall back to the instance's, so the text turns and fades with it.
    a.angle = p._angle.value_or(self.image_angle);
    a.alpha = p._alpha.value_or(self.image_alpha);
    a.width = p._width.value_or(0.6 * self.world().room_width());
    if (p._sep && *p._sep >= 0) a.sep = p._sep;
    a.outline = p._outline.value_or(false);
    core::scr_draw_text(self, *p._text, a);
}

}  // namespace lf::ui
