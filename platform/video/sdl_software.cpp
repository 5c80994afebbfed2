// Drawing straight into the canvas surface of a software renderer, where SDL's own software
// paths are slow: modulated copies of sprites with an alpha channel, filled boxes and circles,
// and the clear. Whatever SDL still holds is flushed first, so the order of drawing stays.
#include <cmath>

#include "platform/video/sdl_renderer.h"
#include "platform/video/soft_blit.h"

namespace lf {

namespace {

// The first pixel whose centre lies at or after `at`, kept within [0, limit] so that a huge (or
// not finite) edge neither overflows nor walks rows far off the canvas.
int pixel_edge(double at, int limit) {
    return static_cast<int>(std::ceil(std::fmin(std::fmax(at - 0.5, 0.0), limit)));
}

// The pixels whose centres lie in [from, to), as far as they lie in [0, limit).
SoftRun run_between(int y, double from, double to, int limit) {
    return {y, pixel_edge(from, limit), pixel_edge(to, limit)};
}

// Where a copy may land for our copy: far beyond the canvas is left to SDL.
bool near_canvas(float x, float y) {
    constexpr float kFar = 1 << 20;
    return std::fabs(x) < kFar && std::fabs(y) < kFar;
}

}  // namespace

bool SdlRenderer::on_software_canvas() const {
    return software_canvas_ && SDL_GetRenderTarget(sdl_) == nullptr;
}

void SdlRenderer::clear_canvas(int colour) {
    Rgba c = rgba_from_colour(colour);
    if (on_software_canvas()) {
        SDL_RenderFlush(sdl_);
        soft_clear({c.r, c.g, c.b, 255}, *software_canvas_);
        return;
    }
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, 255);
    SDL_RenderClear(sdl_);
}

// Placed as SDL's software renderer places a copy: the rectangle's numbers cut to whole pixels.
// Only the copies SDL does slowly: modulated ones (but its blend of an opaque source at some
// alpha is fast) and added ones.
bool SdlRenderer::copy_in_software(const Copy& c, SDL_BlendMode mode) {
    SoftCopy soft;
    if (!c.pixels || !soft_mode(mode, soft.mode) || !on_software_canvas()) return false;
    const SDL_Color& k = c.colour;
    const bool coloured = k.r != 255 || k.g != 255 || k.b != 255;
    if (!coloured && k.a == 255 && soft.mode != SoftMode::add) return false;
    if (c.opaque && !coloured && soft.mode == SoftMode::blend) return false;
    if (!c.is_plain() || !near_canvas(c.dst.x, c.dst.y)) return false;
    if (static_cast<int>(c.dst.w) != c.pixels->w || static_cast<int>(c.dst.h) != c.pixels->h)
        return false;
    SDL_RenderFlush(sdl_);
    soft.src = c.pixels;
    soft.x = static_cast<int>(c.dst.x);
    soft.y = static_cast<int>(c.dst.y);
    soft.clip = c.clip ? *c.clip : SDL_Rect{0, 0, software_canvas_->w, software_canvas_->h};
    soft.mod = c.colour;
    soft_copy(soft, *software_canvas_);
    return true;
}

bool SdlRenderer::fill_box_in_software(float l, float t, float r, float b) {
    SoftMode mode;
    if (!on_software_canvas() || !soft_mode(blend_mode(), mode)) return false;
    SDL_RenderFlush(sdl_);
    const ViewTransform& v = transform();
    const double x0 = std::min(v.x(l), v.x(r)), x1 = std::max(v.x(l), v.x(r));
    const double y0 = std::min(v.y(t), v.y(b)), y1 = std::max(v.y(t), v.y(b));
    const Rgba c = rgba_from_colour(state().colour, state().alpha);
    const SDL_Rect clip = clip_ ? *clip_ : SDL_Rect{0, 0, software_canvas_->w, software_canvas_->h};
    const int w = software_canvas_->w;
    const SoftRun rows = run_between(0, y0, y1, software_canvas_->h);
    for (int y = rows.x0; y < rows.x1; ++y)
        soft_fill(run_between(y, x0, x1, w), clip, {c.r, c.g, c.b, c.a}, mode, *software_canvas_);
    return true;
}

// A disc, or a ring one pixel wide inside the radius, row by row.
bool SdlRenderer::circle_in_software(double x, double y, double r, bool outline) {
    SoftMode mode;
    if (!on_software_canvas() || !soft_mode(blend_mode(), mode)) return false;
    SDL_RenderFlush(sdl_);
    const ViewTransform& v = transform();
    const double cx = v.x(x), cy = v.y(y), rx = r * std::fabs(v.sx), ry = r * std::fabs(v.sy);
    const double inner = outline ? std::max(0.0, r - 1) / r : 0;
    const Rgba c = rgba_from_colour(state().colour, state().alpha);
    const SDL_Color colour{c.r, c.g, c.b, c.a};
    const SDL_Rect clip = clip_ ? *clip_ : SDL_Rect{0, 0, software_canvas_->w, software_canvas_->h};
    const int w = software_canvas_->w;
    const SoftRun rows = run_between(0, cy - ry, cy + ry, software_canvas_->h);
    for (int row = rows.x0; row < rows.x1; ++row) {
        const double dy = (row + 0.5 - cy) / ry;
        if (std::fabs(dy) >= 1) continue;
        const double half = rx * std::sqrt(1 - dy * dy);
        const double hole = std::fabs(dy) < inner ? rx * std::sqrt(inner * inner - dy * dy) : 0;
        if (hole <= 0) {
            soft_fill(run_between(row, cx - half, cx + half, w), clip, colour, mode,
                      *software_canvas_);
            continue;
        }
        soft_fill(run_between(row, cx - half, cx - hole, w), clip, colour, mode, *software_canvas_);
        soft_fill(run_between(row, cx + hole, cx + half, w), clip, colour, mode, *software_canvas_);
    }
    return true;
}

}  // namespace lf
