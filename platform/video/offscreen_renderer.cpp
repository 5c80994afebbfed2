/*
 * Ties SDL's software renderer to a memory surface that SdlRenderer draws into. Both ending a
 * frame and reading a pixel first draw the held-back backdrop and flush SDL's queued commands, as
 * the surface's bytes are current only after that.
 */
#include "platform/video/offscreen_renderer.h"

namespace lf {

OffscreenRenderer::OffscreenRenderer(SpriteCatalog& sprites, VideoSetup setup)
    : SdlRenderer(sprites, std::move(setup)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, kCanvasFormat);
    SDL_Renderer* r = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!r) {
        report(std::string("cannot make the offscreen canvas: ") + SDL_GetError());
        return;
    }
    attach(r, nullptr, surface_);
    begin_frame(0);
}

// The renderer draws into surface_, so it is destroyed before the surface is freed.
OffscreenRenderer::~OffscreenRenderer() {
    release();
    if (sdl()) SDL_DestroyRenderer(sdl());
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::end_frame() {
    if (!sdl()) return;
    flush_backdrop();
    SDL_RenderFlush(sdl());
}

Rgba OffscreenRenderer::read_pixel(int x, int y) {
    if (!sdl() || x < 0 || y < 0 || x >= kCanvasWidth || y >= kCanvasHeight) return {0, 0, 0, 0};
    flush_backdrop();
    SDL_RenderFlush(sdl());
    // pitch counts bytes, so the row is found on a byte pointer before x indexes whole pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
    Rgba p;
    SDL_GetRGBA(pixel, surface_->format, &p.r, &p.g, &p.b, &p.a);
    return p;
}

}  // namespace lf
