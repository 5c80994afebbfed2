#pragma once
// A portrait SDL window showing the 360 x 840 canvas scaled with letterboxing. The game draws
// into a canvas texture; end_frame lays it centred and scaled over the window and presents.
#include <optional>
#include <string>

#include "platform/video/sdl_renderer.h"

namespace lf {

struct CanvasPoint {
    double x = 0, y = 0;
};

// Where the canvas lies in an output of w x h: as large as fits, centred.
SDL_Rect letterbox(int w, int h);

// A window point in canvas coordinates, through a letterbox of the given window size; empty
// when the point lies on the bars.
std::optional<CanvasPoint> letterbox_to_canvas(int window_w, int window_h, double wx, double wy);

class WindowRenderer : public SdlRenderer {
  public:
    // scale: window size as a multiple of 360 x 840; 0 or below fits the display.
    WindowRenderer(SpriteCatalog& sprites, VideoSetup setup, double scale,
                   const std::string& title = "Lanefall");
    ~WindowRenderer() override;

    bool ok() const { return canvas_ != nullptr; }
    void end_frame() override;
    std::optional<std::array<int, 2>> window_size() const override;
    bool set_window_size(int w, int h) override;
    std::optional<CanvasPoint> window_to_canvas(double wx, double wy) const;
    SDL_Window* window() const { return window_; }

  private:
    bool open(double scale, const std::string& title);

    bool video_started_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* canvas_ = nullptr;
};

}  // namespace lf
