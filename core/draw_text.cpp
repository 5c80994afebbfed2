/*
 * Draws text and sprites on behalf of an instance, taking from it whatever the caller leaves out.
 * The renderer's draw state is shared by all drawing: scr_draw_text leaves a given colour, font
 * and alignment in it, while draw_in borrows the colour and opacity for one draw and puts them
 * back. The scaled variants also multiply by the global escaladoX and escaladoY.
 */
#include "core/draw_text.h"

#include "core/core_globals.h"
#include "engine/game.h"
#include "engine/instance.h"
#include "platform/root/platform.h"

namespace lf::core {

namespace {

Renderer* renderer_of(Instance& self) {
    Game& g = self.game();
    return &g.platform().video();
}

struct ScaledText {
    double x, y;
    TextStyle style;
};

ScaledText layout_of(Instance& self, const TextArgs& a) {
    ScaledText t{self.x, self.y, {}};
    // One coordinate given without the other is ignored.
    if (a.x && a.y) t.x = *a.x, t.y = *a.y;
    const bool has_sprite = self.sprite_index >= 0;
    // A given scale of 2 on an instance with image_xscale 0.5 comes to 1 when it has a sprite and
    // stays 2 when it has none. Without a given scale the instance's own is used either way.
    t.style.xscale =
        a.xscale ? *a.xscale * (has_sprite ? self.image_xscale : 1) : self.image_xscale;
    t.style.yscale =
        a.yscale ? *a.yscale * (has_sprite ? self.image_yscale : 1) : self.image_yscale;
    t.style.angle = a.angle.value_or(self.image_angle);
    t.style.sep = a.sep.value_or(-1);
    const double width = a.width.value_or(kTextWrap);
    // The wrap width is in unscaled text units, so dividing by the scale keeps the width on
    // screen: 245 at scale 0.5 wraps at 490. A scale of zero or less skips the division, and
    // scr_draw_text then draws nothing.
    t.style.wrap = t.style.xscale > 0 ? width / t.style.xscale : width;
    return t;
}

void set_current(DrawState& state, const TextArgs& a) {
    if (a.colour) state.colour = *a.colour;
    if (a.font) state.font = *a.font;
    if (a.halign) state.halign = *a.halign;
    if (a.valign) state.valign = *a.valign;
}

// Draws in a colour and opacity of its own, leaving the current ones as they were.
void draw_in(Renderer& r, const std::string& text, double x, double y, const TextStyle& style,
             int colour, double alpha) {
    DrawState& state = r.state();
    const int kept_colour = state.colour;
    const double kept_alpha = state.alpha;
    state.colour = colour;
    state.alpha = alpha;
    r.draw_text_ext(text, x, y, style);
    state.colour = kept_colour;
    state.alpha = kept_alpha;
}

}  // namespace

void scr_draw_text(Instance& self, const std::string& text, const TextArgs& args) {
    Renderer* r = renderer_of(self);
    if (!r) return;
    // Comes before the scale check, so even a call that draws nothing leaves its font, colour and
    // alignment current.
    set_current(r->state(), args);
    const ScaledText t = layout_of(self, args);
    if (t.style.xscale <= 0 || t.style.yscale <= 0) return;
    const double alpha = args.alpha.value_or(self.image_alpha);
    // The shadow goes first so that the text covers it.
    if (args.outline) {
        const int shadow = globals(self.game()).palette.color_verde_mas_oscuro;
        draw_in(*r, text, t.x + kShadowOffset, t.y + kShadowOffset, t.style, shadow, alpha);
    }
    // Without a given colour the text is white, whatever colour is current; scr_draw_text_scaled
    // uses the current one instead.
    draw_in(*r, text, t.x, t.y, t.style, args.colour.value_or(kWhite), alpha);
}

void scr_draw_sprite_scaled(Instance& self) {
    scr_draw_sprite_scaled(self, self.x, self.y, self.sprite_index);
}

void scr_draw_sprite_scaled(Instance& self, double x, double y, int sprite) {
    Renderer* r = renderer_of(self);
    if (!r || sprite < 0) return;
    const CoreGlobals& g = globals(self.game());
    r->draw_sprite_ext({sprite, self.image_index, x, y, self.image_xscale * g.escaladoX,
                        self.image_yscale * g.escaladoY, self.image_angle, self.image_blend,
                        self.image_alpha});
}

void scr_draw_text_scaled(Instance& self, const std::string& text) {
    scr_draw_text_scaled(self, text, self.x, self.y);
}

void scr_draw_text_scaled(Instance& self, const std::string& text, double x, double y) {
    Renderer* r = renderer_of(self);
    if (!r) return;
    const CoreGlobals& g = globals(self.game());
    // Only the offset from the instance is scaled: with self.x 100, x 120 and a factor of 1.5 the
    // text lands at 130.
    const double px = self.x + (x - self.x) * g.escaladoX;
    const double py = self.y + (y - self.y) * g.escaladoY;
    TextStyle style{self.image_xscale * g.escaladoX, self.image_yscale * g.escaladoY,
                    self.image_angle, kScaledTextWrap, -1};
    draw_in(*r, text, px, py, style, r->state().colour, self.image_alpha);
}

// Puts a backslash before each "#", so "A#1" becomes "A\#1". Apply it once only, as a second pass
// adds another backslash. Comparing bytes is enough for UTF-8, where "#" never occurs inside a
// longer character.
std::string literal_hash(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '#') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace lf::core
