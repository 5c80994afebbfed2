// Text: lines laid out in unscaled units around the anchor, then each glyph's centre is scaled,
// rotated about the anchor and drawn from the glyph cache.
#include <cmath>

#include "platform/video/sdl_renderer.h"

namespace lf {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

double align_offset(int align, double size) {
    if (align == 1) return -size / 2;
    if (align == 2) return -size;
    return 0;
}

}  // namespace

void SdlRenderer::draw_text_ext(std::string_view text, double x, double y, const TextStyle& style) {
    flush_backdrop();
    if (style.xscale == 0 || style.yscale == 0) return;
    const DrawState& s = state();
    std::vector<TextLine> lines = layout(text, style.wrap);
    double lh = line_height(style.sep);
    double top = align_offset(s.valign, lh * static_cast<double>(lines.size()));
    double cosa = std::cos(style.angle * kDegToRad), sina = std::sin(style.angle * kDegToRad);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        double pen = align_offset(s.halign, line.width);
        double v = top + lh * static_cast<double>(i);
        for (std::size_t k = 0; k < line.glyphs.size(); ++k) {
            std::uint32_t cp = line.glyphs[k];
            if (k > 0) pen += fonts().kerning(s.font, line.glyphs[k - 1], cp);
            const Glyph& g = cache_->glyph(fonts(), s.font, cp);
            if (g.texture) {
                // The glyph's centre in text units, then scaled and turned about the anchor.
                double u = (pen + g.xoffset + g.w / 2.0) * style.xscale;
                double w = (v + g.h / 2.0) * style.yscale;
                SpriteDraw d{-1,
                             0,
                             x + u * cosa + w * sina,
                             y - u * sina + w * cosa,
                             style.xscale,
                             style.yscale,
                             style.angle,
                             s.colour,
                             s.alpha};
                draw_quad({g.texture, double(g.w), double(g.h), g.w / 2.0, g.h / 2.0}, d,
                          blend_mode());
            }
            pen += fonts().advance(s.font, cp);
        }
    }
}

}  // namespace lf
