/*
 * Opens the game window and shows the canvas in it. The constructor builds window, renderer and
 * canvas texture in that order, and ok() turns true only once the canvas exists. Drawing goes to
 * the canvas; end_frame copies it to the window and makes it the target again. The same letterbox
 * function places the picture and maps window points back, so both agree on where the canvas lies.
 */
#include "platform/video/window_renderer.h"

#include <algorithm>
#include <cmath>

namespace lf {

namespace {

constexpr double kFitShare = 0.9;  // of the display's usable height, when fitting

// Only the height counts: 1050 usable rows give 1050 * 0.9 / 840 = 1.125. Falls back to 1 when the
// display can't be read, and never goes below 0.25.
double fit_scale() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return 1;
    return std::max(0.25, usable.h * kFitShare / kCanvasHeight);
}

}  // namespace

// The smaller ratio wins, so neither side overflows: 720 x 840 gives scale 1 and a 360 x 840 box
// at x = 180.
SDL_Rect letterbox(int w, int h) {
    double scale = std::min(double(w) / kCanvasWidth, double(h) / kCanvasHeight);
    int cw = static_cast<int>(std::lround(kCanvasWidth * scale));
    int ch = static_cast<int>(std::lround(kCanvasHeight * scale));
    return {(w - cw) / 2, (h - ch) / 2, cw, ch};
}

std::optional<CanvasPoint> letterbox_to_canvas(int window_w, int window_h, double wx, double wy) {
    SDL_Rect box = letterbox(window_w, window_h);
    // A window with no width or height gives an empty box, which would divide by zero below.
    if (box.w <= 0 || box.h <= 0) return std::nullopt;
    CanvasPoint p{(wx - box.x) * kCanvasWidth / box.w, (wy - box.y) * kCanvasHeight / box.h};
    // The right and bottom edges are outside: x = 360 is already on the bar.
    if (p.x < 0 || p.y < 0 || p.x >= kCanvasWidth || p.y >= kCanvasHeight) return std::nullopt;
    return p;
}

WindowRenderer::WindowRenderer(SpriteCatalog& sprites, VideoSetup setup, double scale,
                               const std::string& title)
    : SdlRenderer(sprites, std::move(setup)) {
    // After a failed open the destructor still frees whatever was made, since each handle is
    // stored as soon as it exists.
    if (!open(scale, title)) {
        report(std::string("cannot open the game window: ") + SDL_GetError());
        return;
    }
    attach(renderer_, canvas_);
    begin_frame(0);
}

bool WindowRenderer::open(double scale, const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    video_started_ = true;
    if (scale <= 0) scale = fit_scale();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(std::lround(kCanvasWidth * scale)),
                               static_cast<int>(std::lround(kCanvasHeight * scale)),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) return false;
    canvas_ = SDL_CreateTexture(renderer_, kCanvasFormat, SDL_TEXTUREACCESS_TARGET, kCanvasWidth,
                                kCanvasHeight);
    if (canvas_) SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeLinear);
    return canvas_ != nullptr;
}

WindowRenderer::~WindowRenderer() {
    // Runs while the renderer still lives. The canvas goes before its renderer, because
    // SDL_DestroyRenderer frees the remaining textures itself.
    release();
    if (canvas_) SDL_DestroyTexture(canvas_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowRenderer::end_frame() {
    if (!ok()) return;
    flush_backdrop();
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    int w = 0, h = 0;
    // Measured in pixels, which on a high-DPI display can outnumber the units of
    // SDL_GetWindowSize.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Rect box = letterbox(w, h);
    // Canvas pixels replace the black whatever their alpha.
    SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, canvas_, nullptr, &box);
    SDL_RenderPresent(renderer_);
    // Without this the next frame would be drawn straight into the window.
    SDL_SetRenderTarget(renderer_, canvas_);
}

std::optional<std::array<int, 2>> WindowRenderer::window_size() const {
    if (!window_) return std::nullopt;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return std::array{w, h};
}

// The canvas keeps its letterbox in any size; sizes stay within what SDL can make.
bool WindowRenderer::set_window_size(int w, int h) {
    if (!window_) return false;
    constexpr int kLargest = 16384;
    SDL_SetWindowSize(window_, std::clamp(w, 1, kLargest), std::clamp(h, 1, kLargest));
    return true;
}

std::optional<CanvasPoint> WindowRenderer::window_to_canvas(double wx, double wy) const {
    int w = 0, h = 0;
    if (!window_) return std::nullopt;
    // Window units here, not output pixels, because wx and wy are window points.
    SDL_GetWindowSize(window_, &w, &h);
    return letterbox_to_canvas(w, h, wx, wy);
}

}  // namespace lf
