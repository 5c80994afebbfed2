#pragma once
// Draws into a 360 x 840 RGBA canvas in memory with SDL's software renderer: no window and no
// display needed. For screenshots and pixel tests.
#include "platform/video/sdl_renderer.h"

namespace lf {

class OffscreenRenderer : public SdlRenderer {
  public:
    OffscreenRenderer(SpriteCatalog& sprites, VideoSetup setup);
    ~OffscreenRenderer() override;

    bool ok() const { return sdl() != nullptr; }
    void end_frame() override;
    Rgba read_pixel(int x, int y);  // transparent black outside the canvas

  private:
    SDL_Surface* surface_ = nullptr;
};

}  // namespace lf
