// Render targets and the masked draw (the glint). The masked draw works on a scratch target the
// size of the mask: the sprite is drawn into it, its alpha is multiplied by the mask's alpha, and
// the result is laid over the current target. Renderers with custom blend modes do the multiply
// on the GPU; the software renderer does it on the CPU.
#include <cmath>

#include "platform/video/sdl_renderer.h"

namespace lf {

namespace {

// Scales the target's colour and alpha by the mask's alpha and ignores the mask's colour: a target
// alpha of 200 under a mask alpha of 128 becomes about 100.
const SDL_BlendMode kMultiplyByMaskAlpha = SDL_ComposeCustomBlendMode(
    SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
    SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
// For a scratch target whose colour was multiplied by alpha when the sprite was blended onto
// transparent black. Ordinary blending would multiply it a second time and darken soft edges.
const SDL_BlendMode kPremultiplied = SDL_ComposeCustomBlendMode(
    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

// Scratch pixels hold colour already multiplied by the sprite's alpha; the result texture wants
// plain colour with alpha = sprite alpha x mask alpha.
void combine(std::vector<Rgba>& sprite, const std::vector<Rgba>& mask) {
    for (std::size_t i = 0; i < sprite.size(); ++i) {
        Rgba& p = sprite[i];
        // Nothing to divide by, and the pixel is already fully transparent.
        if (p.a == 0) continue;
        auto plain = [&](std::uint8_t v) {
            // Undoes the multiplication: 64 at alpha 128 gives 127. The limit catches a value
            // rounded above its alpha, such as 129 at 128, which would give 256.
            return static_cast<std::uint8_t>(std::min(255, v * 255 / p.a));
        };
        p = {plain(p.r), plain(p.g), plain(p.b), static_cast<std::uint8_t>(p.a * mask[i].a / 255)};
    }
}

}  // namespace

// Returns null after reporting a failure. The caller owns the texture and must clear it, as SDL
// leaves a new target's contents undefined.
SDL_Texture* SdlRenderer::make_target(int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(sdl_, kCanvasFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) {
        report("cannot make a " + std::to_string(w) + " x " + std::to_string(h) +
               " render target: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// Reuses the slot's texture while the size matches exactly, old pixels included, so the caller
// clears it. The slot keeps ownership; asking for another size destroys the earlier texture. After
// a failure the slot is empty and the next call tries again.
SDL_Texture* SdlRenderer::scratch(TexturePtr& slot, int w, int h) {
    int tw = 0, th = 0;
    if (slot) SDL_QueryTexture(slot.get(), nullptr, nullptr, &tw, &th);
    if (!slot || tw != w || th != h) slot.reset(make_target(w, h));
    return slot.get();
}

int SdlRenderer::surface_create(int w, int h) {
    flush_backdrop();
    if (w <= 0 || h <= 0) {
        report("surface size must be positive");
        return -1;
    }
    SDL_Texture* t = make_target(w, h);
    if (!t) return -1;
    // surface_free() does not take the counter back, so a freed id is not handed out again here.
    int id = next_surface_++;
    surfaces_[id] = t;
    SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
    SDL_SetRenderTarget(sdl_, t);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
    SDL_RenderClear(sdl_);
    switch_target(previous);
    return id;
}

bool SdlRenderer::surface_set_target(int id) {
    // Must come before the switch, or the held backgrounds would land in the surface.
    flush_backdrop();
    auto it = surfaces_.find(id);
    if (it == surfaces_.end()) return false;
    // Saves the outer target with its transform and clip, so surfaces can be nested. The surface
    // then starts unclipped with a default transform.
    targets_.push_back({SDL_GetRenderTarget(sdl_), transform(), clip_});
    clip_.reset();
    set_transform({});
    switch_target(it->second);
    return true;
}

void SdlRenderer::surface_reset_target() {
    flush_backdrop();
    // A reset with no surface set is ignored.
    if (targets_.empty()) return;
    Target t = targets_.back();
    targets_.pop_back();
    // Set before switch_target(), which applies clip_ to the target it returns to.
    clip_ = t.clip;
    set_transform(t.transform);
    switch_target(t.texture);
}

void SdlRenderer::surface_free(int id) {
    flush_backdrop();
    auto it = surfaces_.find(id);
    if (it == surfaces_.end()) return;
    // A surface freed while drawn into: go back to the target below it first.
    while (SDL_GetRenderTarget(sdl_) == it->second && !targets_.empty())
        surface_reset_target();
    SDL_DestroyTexture(it->second);
    surfaces_.erase(it);
}

// Replaces the pixels, alpha included, instead of blending; SDL clears the whole target whatever
// the clip.
void SdlRenderer::draw_clear_alpha(int colour, double alpha) {
    flush_backdrop();
    Rgba c = rgba_from_colour(colour, alpha);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(sdl_);
}

void SdlRenderer::draw_surface_ext(int id, double x, double y, double xscale, double yscale,
                                   double angle, int blend, double alpha) {
    flush_backdrop();
    auto it = surfaces_.find(id);
    if (it == surfaces_.end()) return;
    int w = 0, h = 0;
    SDL_QueryTexture(it->second, nullptr, nullptr, &w, &h);
    // The quad's origin is 0, 0, so the surface is placed and turned by its top left corner. The
    // -1 stands where a sprite index would; place() does not read it.
    draw_quad({it->second, double(w), double(h), 0, 0},
              {-1, 0, x, y, xscale, yscale, angle, blend, alpha}, blend_mode());
}

void SdlRenderer::draw_sprite_masked(const SpriteDraw& mask, const SpriteDraw& d) {
    flush_backdrop();
    const SpriteInfo* info = sprites().get(mask.sprite);
    const CachedImage* image = info ? frame_image(*info, mask.frame) : nullptr;
    if (!image) return;
    SDL_Texture* mask_tex = image->texture;
    const ViewTransform& t = transform();
    // The mask's rectangle in target pixels, from its position and the view's scale. Sizes round
    // up, so 33 at scale 1.5 gives 50, and are at least 1 because a texture cannot have size 0.
    SDL_Rect area{static_cast<int>(std::floor(t.x(mask.x - info->xorigin))),
                  static_cast<int>(std::floor(t.y(mask.y - info->yorigin))),
                  std::max(1, static_cast<int>(std::ceil(info->width * t.sx))),
                  std::max(1, static_cast<int>(std::ceil(info->height * t.sy)))};
    SDL_Texture* work = scratch(mask_work_, area.w, area.h);
    if (!work) return;
    // Copied before set_transform() below, because t is a reference to the transform in use.
    Target back{SDL_GetRenderTarget(sdl_), t, clip_};
    ViewTransform local = t;
    // Moves the area's top left corner to 0, 0 of the scratch target, so sprite and mask keep
    // their places relative to each other.
    local.tx -= area.x;
    local.ty -= area.y;
    set_transform(local);
    clip_.reset();
    switch_target(work);
    draw_clear_alpha(0, 0);
    draw_sprite_ext(d);
    // Takes the sprite, frame and position; the mask's own scale, angle and colour are left out.
    SpriteDraw plain_mask{mask.sprite, mask.frame, mask.x, mask.y};
    Quad mask_quad{mask_tex, double(info->width), double(info->height), info->xorigin,
                   info->yorigin};
    SDL_Texture* result = work;
    SDL_BlendMode over = kPremultiplied;
    // Also the test for custom blend modes: SDL returns an error if the renderer lacks them.
    if (SDL_SetTextureBlendMode(mask_tex, kMultiplyByMaskAlpha) == 0) {
        draw_quad(mask_quad, plain_mask, kMultiplyByMaskAlpha);
    } else {
        result = masked_on_cpu(mask_quad, plain_mask, area.w, area.h);
        // combine() has turned the colour back to plain, so the ordinary blend is right for this
        // result.
        over = SDL_BLENDMODE_BLEND;
    }
    // Restored before the null check, so a failure does not leave drawing aimed at the scratch
    // target.
    set_transform(back.transform);
    clip_ = back.clip;
    switch_target(back.texture);
    if (!result) return;
    SDL_SetTextureBlendMode(result, over);
    SDL_SetTextureColorMod(result, 255, 255, 255);
    SDL_SetTextureAlphaMod(result, 255);
    SDL_RenderCopy(sdl_, result, nullptr, &area);
}

// Expects the scratch target, with the sprite drawn in it, to be current. The sprite is read back
// first because the same target is then cleared and used for the mask, which gives both arrays the
// same layout for combine().
SDL_Texture* SdlRenderer::masked_on_cpu(const Quad& mask_quad, const SpriteDraw& mask, int w,
                                        int h) {
    std::vector<Rgba> drawn(static_cast<std::size_t>(w) * h), shape(drawn.size());
    SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, drawn.data(), w * 4);
    draw_clear_alpha(0, 0);
    draw_quad(mask_quad, mask, SDL_BLENDMODE_BLEND);
    SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, shape.data(), w * 4);
    combine(drawn, shape);
    int tw = 0, th = 0;
    if (mask_result_) SDL_QueryTexture(mask_result_.get(), nullptr, nullptr, &tw, &th);
    if (!mask_result_ || tw != w || th != h) {
        mask_result_.reset(
            SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h));
    }
    if (!mask_result_) return nullptr;
    SDL_UpdateTexture(mask_result_.get(), nullptr, drawn.data(), w * 4);
    return mask_result_.get();
}

}  // namespace lf
