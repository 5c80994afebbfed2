// Layer backgrounds and the two layer effects. A layer with effects is drawn into a canvas-size
// target between begin_layer and end_layer; colourise recolours that target's pixels, glow adds
// a blurred copy of it (shrunk and stretched back with linear filtering) on top.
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

}  // namespace

void SdlRenderer::draw_layer_background(const LayerBackground& bg, const RectF& area) {
    const SpriteInfo* info = sprites().get(bg.sprite);
    SDL_Texture* tex = info ? frame_texture(*info, bg.frame) : nullptr;
    if (!tex || info->width <= 0 || info->height <= 0) return;
    Quad q{tex, double(info->width), double(info->height), 0, 0};
    if (bg.stretch) {
        SpriteDraw d{
            bg.sprite, bg.frame, area.x,  area.y, area.w / info->width, area.h / info->height,
            0,         bg.blend, bg.alpha};
        draw_quad(q, d, blend_mode());
        return;
    }
    draw_tiled(bg, *info, tex, area);
}

void SdlRenderer::draw_tiled(const LayerBackground& bg, const SpriteInfo& info, SDL_Texture* tex,
                             const RectF& area) {
    double w = info.width, h = info.height;
    // First tile at or before the area's edge, in steps of the sprite from (bg.x, bg.y).
    double x0 = bg.htiled ? bg.x - std::ceil((bg.x - area.x) / w) * w : bg.x;
    double y0 = bg.vtiled ? bg.y - std::ceil((bg.y - area.y) / h) * h : bg.y;
    double x1 = bg.htiled ? area.x + area.w : x0 + 1;
    double y1 = bg.vtiled ? area.y + area.h : y0 + 1;
    Quad q{tex, w, h, 0, 0};
    for (double y = y0; y < y1; y += h) {
        for (double x = x0; x < x1; x += w) {
            draw_quad(q, {bg.sprite, bg.frame, x, y, 1, 1, 0, bg.blend, bg.alpha}, blend_mode());
        }
    }
}

void SdlRenderer::begin_layer() {
    SDL_Texture* layer = scratch(layer_, kCanvasWidth, kCanvasHeight);
    if (!layer || in_layer_) return;
    in_layer_ = true;
    targets_.push_back({SDL_GetRenderTarget(sdl_), transform(), clip_});
    switch_target(layer);
    draw_clear_alpha(0, 0);
}

void SdlRenderer::end_layer(const LayerEffects& effects) {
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
    SDL_UpdateTexture(layer, nullptr, pixels.data(), kCanvasWidth * 4);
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
