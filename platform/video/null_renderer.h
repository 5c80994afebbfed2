#pragma once
// Draws nothing: headless runs without screenshots. Text is still measured with the real fonts
// and surfaces still come and go, so the game's layout logic runs the same.
#include <set>

#include "platform/video/renderer.h"

namespace lf {

class NullRenderer : public Renderer {
  public:
    using Renderer::Renderer;

    void begin_frame(int) override {}
    void end_frame() override {}
    void draw_sprite_ext(const SpriteDraw&) override {}
    void draw_sprite_masked(const SpriteDraw&, const SpriteDraw&) override {}
    void draw_text_ext(std::string_view, double, double, const TextStyle&) override {}
    void draw_rectangle(double, double, double, double, bool) override {}
    void draw_line(double, double, double, double, double) override {}
    void draw_circle(double, double, double, bool) override {}

    int surface_create(int w, int h) override;
    bool surface_exists(int id) const override { return surfaces_.count(id) > 0; }
    bool surface_set_target(int id) override { return surface_exists(id); }
    void surface_reset_target() override {}
    void surface_free(int id) override { surfaces_.erase(id); }
    void draw_clear_alpha(int, double) override {}
    void draw_surface_ext(int, double, double, double, double, double, int, double) override {}

    void draw_layer_background(const LayerBackground&, const RectF&) override {}
    void begin_layer() override {}
    void end_layer(const LayerEffects&) override {}

  protected:
    void set_clip(const RectF*) override {}

  private:
    std::set<int> surfaces_;
    int next_surface_ = 0;
};

}  // namespace lf
