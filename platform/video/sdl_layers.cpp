// Layer backgrounds and the two layer effects. The backgrounds a frame opens with (its backdrop)
// are held back until something else is drawn: a backdrop that is the same as the frame before's
// is drawn once into a kept texture, and later frames copy that instead of blending the layers
// again. A layer with effects is drawn into a canvas-size target between begin_layer and
// end_layer; colourise recolours that target's pixels, glow adds a blurred copy of it (shrunk
// and stretched back with linear filtering) on top.
#include <algorithm>
#include <cmath>

#include "platform/video/sdl_renderer.h"

namespace lf {

namespace {

std::uint8_t mix(std::uint8_t from, double to, double amount) {
    return static_cast<std::uint8_t>(std::clamp(from + (to - from) * amount, 0.0, 255.0) + 0.5);
}

// Keeps each pixel's lightness and takes the tint's hue.
void tint_pixels(std::vector<Rgba>& pixels, Rgba tint, double amount) {
    for (Rgba& p : pixels) {
        double light = (0.299 * p.r + 0.587 * p.g + 0.114 * p.b) / 255.0;
        p.r = mix(p.r, tint.r * light, amount);
        p.g = mix(p.g, tint.g * light, amount);
        p.b = mix(p.b, tint.b * light, amount);
    }
}

bool same_rect(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool same_clip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}

}  // namespace

// An opaque copy over the whole canvas (at full alpha, when asked), which leaves nothing of what
// was under it.
bool SdlRenderer::Copy::covers_canvas(bool full_alpha) const {
    const Copy& c = *this;
    const bool whole = c.dst.x <= 0 && c.dst.y <= 0 && c.dst.x + c.dst.w >= kCanvasWidth &&
                       c.dst.y + c.dst.h >= kCanvasHeight;
    const bool unclipped =
        !c.clip || (c.clip->x <= 0 && c.clip->y <= 0 && c.clip->x + c.clip->w >= kCanvasWidth &&
                    c.clip->y + c.clip->h >= kCanvasHeight);
    return c.opaque && c.mode == SDL_BLENDMODE_BLEND && (!full_alpha || c.colour.a == 255) &&
           c.is_plain() && whole && unclipped;
}

bool SdlRenderer::Copy::is_plain() const {
    return flip == SDL_FLIP_NONE && std::fmod(angle, 360.0) == 0;
}

bool SdlRenderer::Copy::operator==(const Copy& o) const {
    return texture == o.texture && opaque == o.opaque && same_rect(dst, o.dst) &&
           centre.x == o.centre.x && centre.y == o.centre.y && angle == o.angle && flip == o.flip &&
           colour.r == o.colour.r && colour.g == o.colour.g && colour.b == o.colour.b &&
           colour.a == o.colour.a && mode == o.mode && same_clip(clip, o.clip);
}

void SdlRenderer::draw_background_copy(const Copy& c) {
    if (collecting_) {
        backdrop_.copies.push_back(c);
    } else {
        submit(c);
    }
}

void SdlRenderer::draw_layer_background(const LayerBackground& bg, const RectF& area) {
    const SpriteInfo* info = sprites().get(bg.sprite);
    const CachedImage* image = info ? frame_image(*info, bg.frame) : nullptr;
    if (!image || info->width <= 0 || info->height <= 0) return;
    if (bg.stretch) {
        Quad q{image->texture, double(info->width), double(info->height), 0, 0,
               image->opaque,  image->pixels};
        SpriteDraw d{
            bg.sprite, bg.frame, area.x,  area.y, area.w / info->width, area.h / info->height,
            0,         bg.blend, bg.alpha};
        draw_background_copy(at_drawn_size(place(q, d, blend_mode()), *info, bg.frame));
        return;
    }
    draw_tiled(bg, *info, *image, area);
}

void SdlRenderer::draw_tiled(const LayerBackground& bg, const SpriteInfo& info,
                             const CachedImage& image, const RectF& area) {
    double w = info.width, h = info.height;
    // First tile at or before the area's edge, in steps of the sprite from (bg.x, bg.y).
    double x0 = bg.htiled ? bg.x - std::ceil((bg.x - area.x) / w) * w : bg.x;
    double y0 = bg.vtiled ? bg.y - std::ceil((bg.y - area.y) / h) * h : bg.y;
    double x1 = bg.htiled ? area.x + area.w : x0 + 1;
    double y1 = bg.vtiled ? area.y + area.h : y0 + 1;
    Quad q{image.texture, w, h, 0, 0, image.opaque, image.pixels};
    for (double y = y0; y < y1; y += h) {
        for (double x = x0; x < x1; x += w) {
            SpriteDraw d{bg.sprite, bg.frame, x, y, 1, 1, 0, bg.blend, bg.alpha};
            draw_background_copy(place(q, d, blend_mode()));
        }
    }
}

void SdlRenderer::flush_backdrop() {
    if (!collecting_) return;
    collecting_ = false;
    unchanged_frames_ = backdrop_ == previous_ ? unchanged_frames_ + 1 : 0;
    const bool kept = !backdrop_.copies.empty() &&
                      ((kept_ && backdrop_ == kept_backdrop_) ||
                       (unchanged_frames_ >= kFramesBeforeKeeping && compose_kept_backdrop()));
    if (kept) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(kept_.get(), 255, 255, 255);
        SDL_SetTextureAlphaMod(kept_.get(), 255);
        SDL_RenderCopy(sdl_, kept_.get(), nullptr, nullptr);
    } else {
        draw_backdrop();
    }
    SDL_RenderSetClipRect(sdl_, clip_ ? &*clip_ : nullptr);
    // The next backdrop starts empty in the storage of the one before.
    std::swap(previous_, backdrop_);
    backdrop_.clear = 0;
    backdrop_.copies.clear();
}

// Onto the current target, each copy under the clip it was asked under.
void SdlRenderer::draw_backdrop() {
    if (backdrop_.copies.empty()) clear_canvas(backdrop_.clear);
    for (std::size_t i = 0; i < backdrop_.copies.size(); ++i) {
        Copy c = backdrop_.copies[i];
        if (i == 0) open_backdrop(c);
        SDL_RenderSetClipRect(sdl_, c.clip ? &*c.clip : nullptr);
        submit(c);
    }
}

// The clear goes under the first copy, unless that copy leaves nothing of it: an opaque copy
// over the whole canvas, or one faded over black (which is the same as darkening it).
void SdlRenderer::open_backdrop(Copy& first) {
    const SDL_Color k = first.colour;
    const bool white = k.r == 255 && k.g == 255 && k.b == 255;
    if (first.covers_canvas(false) && backdrop_.clear == 0x000000 && white && k.a < 255) {
        first.colour = {k.a, k.a, k.a, 255};
        first.mode = SDL_BLENDMODE_NONE;
    } else if (!first.covers_canvas(true)) {
        clear_canvas(backdrop_.clear);
    }
}

bool SdlRenderer::compose_kept_backdrop() {
    SDL_Texture* kept = scratch(kept_, kCanvasWidth, kCanvasHeight);
    if (!kept) return false;
    SDL_SetRenderTarget(sdl_, kept);
    draw_backdrop();
    SDL_SetRenderTarget(sdl_, canvas_);
    kept_backdrop_ = backdrop_;
    return true;
}

void SdlRenderer::begin_layer() {
    flush_backdrop();
    SDL_Texture* layer = scratch(layer_, kCanvasWidth, kCanvasHeight);
    if (!layer || in_layer_) return;
    in_layer_ = true;
    targets_.push_back({SDL_GetRenderTarget(sdl_), transform(), clip_});
    switch_target(layer);
    draw_clear_alpha(0, 0);
}

void SdlRenderer::end_layer(const LayerEffects& effects) {
    flush_backdrop();
    if (!in_layer_) return;
    in_layer_ = false;
    if (effects.colourise) colourise(layer_.get(), *effects.colourise);
    surface_reset_target();
    SDL_Rect all{0, 0, kCanvasWidth, kCanvasHeight};
    SDL_SetTextureBlendMode(layer_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(layer_.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(layer_.get(), 255);
    SDL_RenderCopy(sdl_, layer_.get(), nullptr, &all);
    if (effects.glow) glow(layer_.get(), *effects.glow);
}

void SdlRenderer::colourise(SDL_Texture* layer, const Colourise& c) {
    std::vector<Rgba> pixels(kCanvasWidth * kCanvasHeight);
    if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             kCanvasWidth * 4) != 0) {
        report(std::string("colourise: cannot read the layer: ") + SDL_GetError());
        return;
    }
    tint_pixels(pixels, rgba_from_colour(c.colour), std::clamp(c.amount, 0.0, 1.0));
    std::vector<Rgba> converted(pixels.size());
    SDL_ConvertPixels(kCanvasWidth, kCanvasHeight, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                      kCanvasWidth * 4, kCanvasFormat, converted.data(), kCanvasWidth * 4);
    SDL_UpdateTexture(layer, nullptr, converted.data(), kCanvasWidth * 4);
}

void SdlRenderer::glow(SDL_Texture* layer, const Glow& g) {
    int factor = std::max(2, static_cast<int>(std::lround(g.radius)));
    int w = std::max(1, kCanvasWidth / factor), h = std::max(1, kCanvasHeight / factor);
    SDL_Texture* small = scratch(glow_small_, w, h);
    if (!small || g.intensity <= 0) return;
    SDL_Texture* back = SDL_GetRenderTarget(sdl_);
    SDL_SetRenderTarget(sdl_, small);
    draw_clear_alpha(0, 0);
    SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(sdl_, layer, nullptr, nullptr);
    SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_BLEND);
    switch_target(back);
    SDL_SetTextureBlendMode(small, SDL_BLENDMODE_ADD);
    SDL_Rect all{0, 0, kCanvasWidth, kCanvasHeight};
    // Intensities above 1 add the light again, a full pass at a time.
    for (double left = std::min(g.intensity, 4.0); left > 0; left -= 1) {
        SDL_SetTextureAlphaMod(small, static_cast<std::uint8_t>(std::min(left, 1.0) * 255));
        SDL_RenderCopy(sdl_, small, nullptr, &all);
    }
}

}  // namespace lf
