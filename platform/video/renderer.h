#pragma once
// The drawing interface the runtime and the game call every frame, with the drawing state that
// persists between draws (colour, alpha, font, alignment, blend mode). Coordinates go through the
// current transform: a view (room to port) or the 360 x 840 screen layer. Angles are degrees,
// counter-clockwise; colours are 0xBBGGRR numbers. Backends: offscreen, window and null.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/sprite_info.h"
#include "platform/video/font_set.h"
#include "platform/video/text_layout.h"
#include "platform/video/view_transform.h"

namespace lf {

enum class BlendMode { normal, additive };

struct DrawState {
    int colour = kWhite;
    double alpha = 1;
    int font = 2;    // 0 bold, 1 light, 2 regular
    int halign = 0;  // 0 left, 1 centre, 2 right
    int valign = 0;  // 0 top, 1 middle, 2 bottom
    BlendMode blend = BlendMode::normal;
};

struct SpriteDraw {
    int sprite = -1;
    double frame = 0;  // whole part used, wrapped into the sprite's frames
    double x = 0, y = 0;
    double xscale = 1, yscale = 1;
    double angle = 0;
    int blend = kWhite;  // multiplied with the sprite's colours
    double alpha = 1;
};

struct TextStyle {
    double xscale = 1, yscale = 1;
    double angle = 0;
    double wrap = -1;  // in unscaled text units; below 0 no wrapping
    double sep = -1;   // line separation in unscaled units; below 0 the font's own
};

// Told of every failure (a missing sprite file, a surface that cannot be made) once.
using VideoErrorFn = std::function<void(const std::string& message)>;

struct VideoSetup {
    std::string sprites_dir;  // folder that the manifest's frame files are relative to
    int font_px = 32;
    VideoErrorFn on_error;
};

class Renderer {
  public:
    Renderer(SpriteCatalog& sprites, VideoSetup setup);
    virtual ~Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // -- the window: its size in pixels, or nothing without one (headless runs)
    virtual std::optional<std::array<int, 2>> window_size() const { return std::nullopt; }
    // False when there is no window to resize.
    virtual bool set_window_size(int /*w*/, int /*h*/) { return false; }

    // -- frame and transform
    virtual void begin_frame(int clear_colour) = 0;
    virtual void end_frame() = 0;
    virtual void begin_view(const RectF& camera, const RectF& port);
    virtual void begin_gui();
    const ViewTransform& transform() const { return transform_; }

    // -- drawing state
    DrawState& state() { return state_; }
    const DrawState& state() const { return state_; }

    // -- sprites, text and shapes
    virtual void draw_sprite_ext(const SpriteDraw& d) = 0;
    // Draws `d` only where the mask sprite (unscaled, unrotated) is opaque: the glint.
    virtual void draw_sprite_masked(const SpriteDraw& mask, const SpriteDraw& d) = 0;
    virtual void draw_text_ext(std::string_view text, double x, double y,
                               const TextStyle& style) = 0;
    void draw_text(std::string_view text, double x, double y) { draw_text_ext(text, x, y, {}); }
    virtual void draw_rectangle(double x1, double y1, double x2, double y2, bool outline) = 0;
    virtual void draw_line(double x1, double y1, double x2, double y2, double width) = 0;
    virtual void draw_circle(double x, double y, double r, bool outline) = 0;

    // Unscaled size of a text in the current font; wrap and sep as for TextStyle.
    double string_width(std::string_view text, double wrap = -1) const;
    double string_height(std::string_view text, double wrap = -1, double sep = -1) const;
    double line_height(double sep) const;

    // -- render targets ("surfaces"); drawing into one uses its own pixel coordinates
    virtual int surface_create(int w, int h) = 0;  // -1 on failure
    virtual bool surface_exists(int id) const = 0;
    virtual bool surface_set_target(int id) = 0;
    virtual void surface_reset_target() = 0;
    virtual void surface_free(int id) = 0;
    virtual void draw_clear_alpha(int colour, double alpha) = 0;  // the current target
    virtual void draw_surface_ext(int id, double x, double y, double xscale, double yscale,
                                  double angle, int blend, double alpha) = 0;

    // -- layers: begin_layer collects the layer's drawing, end_layer applies its effects
    virtual void draw_layer_background(const LayerBackground& bg, const RectF& area) = 0;
    virtual void begin_layer() = 0;
    virtual void end_layer(const LayerEffects& effects) = 0;

    // -- sprite catalogue; an image file loaded at run time becomes a one-frame sprite
    SpriteCatalog& sprites() { return sprites_; }
    std::optional<int> add_image_sprite(const std::string& name, const std::string& path);

  protected:
    const FontSet& fonts() const { return fonts_; }
    const VideoSetup& setup() const { return setup_; }
    void report(const std::string& message);
    std::vector<TextLine> layout(std::string_view text, double wrap) const;
    void set_transform(const ViewTransform& t) { transform_ = t; }
    virtual void set_clip(const RectF* port) = 0;

  private:
    SpriteCatalog& sprites_;
    VideoSetup setup_;
    FontSet fonts_;
    DrawState state_;
    ViewTransform transform_;
    std::set<std::string> reported_;
};

}  // namespace lf
