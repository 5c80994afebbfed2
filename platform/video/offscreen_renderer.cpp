#include "platform/video/offscreen_renderer.h"

namespace lf {

OffscreenRenderer::OffscreenRenderer(SpriteCatalog& sprites, VideoSetup setup)
    : SdlRenderer(sprites, std::move(setup)) {
    surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!r) {
        report(std::string("cannot make the offscreen canvas: ") + SDL_GetError());
        return;
    }
    attach(r, nullptr);
    begin_frame(0);
}

OffscreenRenderer::~OffscreenRenderer() {
    release();
    if (sdl()) SDL_DestroyRenderer(sdl());
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::end_frame() {
    if (sdl()) SDL_RenderFlush(sdl());
}

Rgba OffscreenRenderer::read_pixel(int x, int y) {
    if (!sdl() || x < 0 || y < 0 || x >= kCanvasWidth || y >= kCanvasHeight) return {0, 0, 0, 0};
    SDL_RenderFlush(sdl());
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const std::uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace lf
