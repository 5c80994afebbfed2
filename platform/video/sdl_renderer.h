#pragma once
// Drawing on an SDL_Renderer, shared by the offscreen and the window backends. A backend makes
// the SDL renderer and its canvas, then calls attach(); its destructor calls release() before
// destroying them.
//
// Index of the implementation:
//   sdl_renderer.cpp  frame, clip, sprites, shapes
//   sdl_text.cpp      text from cached glyphs
//   sdl_surfaces.cpp  render targets and the masked draw
//   sdl_layers.cpp    layer backgrounds (and the kept backdrop), colourise and glow
//   sdl_software.cpp  plain copies, filled shapes and the clear straight onto a software canvas
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <SDL.h>

#include "platform/video/colour.h"
#include "platform/video/renderer.h"
#include "platform/video/texture_cache.h"

namespace lf {

// The canvas and render targets: the layout of SDL's fast software copies.
inline constexpr Uint32 kCanvasFormat = SDL_PIXELFORMAT_ARGB8888;

class SdlRenderer : public Renderer {
  public:
    void begin_frame(int clear_colour) override;
    void draw_sprite_ext(const SpriteDraw& d) override;
    void draw_sprite_masked(const SpriteDraw& mask, const SpriteDraw& d) override;
    void draw_text_ext(std::string_view text, double x, double y, const TextStyle& style) override;
    void draw_rectangle(double x1, double y1, double x2, double y2, bool outline) override;
    void draw_line(double x1, double y1, double x2, double y2, double width) override;
    void draw_circle(double x, double y, double r, bool outline) override;

    int surface_create(int w, int h) override;
    bool surface_exists(int id) const override { return surfaces_.count(id) > 0; }
    bool surface_set_target(int id) override;
    void surface_reset_target() override;
    void surface_free(int id) override;
    void draw_clear_alpha(int colour, double alpha) override;
    void draw_surface_ext(int id, double x, double y, double xscale, double yscale, double angle,
                          int blend, double alpha) override;

    void draw_layer_background(const LayerBackground& bg, const RectF& area) override;
    void begin_layer() override;
    void end_layer(const LayerEffects& effects) override;

    // The canvas as RGBA pixels (kCanvasWidth x kCanvasHeight), and written as PNG.
    std::vector<Rgba> read_canvas();
    bool save_png(const std::string& path);

  protected:
    using Renderer::Renderer;
    // software_canvas: the canvas surface of a software renderer (canvas is then null); plain
    // copies onto it are done by our own software copy.
    void attach(SDL_Renderer* sdl, SDL_Texture* canvas, SDL_Surface* software_canvas = nullptr);
    void release();
    void set_clip(const RectF* port) override;
    SDL_Renderer* sdl() const { return sdl_; }
    // Draws the layer backgrounds held back; every other drawing does it first.
    void flush_backdrop();

  private:
    using TexturePtr = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;
    struct Target {
        SDL_Texture* texture;
        ViewTransform transform;
        std::optional<SDL_Rect> clip;
    };
    // A texture drawn like a sprite: w x h with its origin at (x, y) in drawing coordinates.
    struct Quad {
        SDL_Texture* texture;
        double w, h, xorigin, yorigin;
        bool opaque = false;
        const SDL_Surface* pixels = nullptr;  // for software copies
    };
    // One copy of a texture onto the current target, as SDL takes it.
    struct Copy {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        const SDL_Surface* pixels = nullptr;
        SDL_FRect dst{};
        SDL_FPoint centre{};
        double angle = 0;
        int flip = SDL_FLIP_NONE;
        SDL_Color colour{255, 255, 255, 255};
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        std::optional<SDL_Rect> clip;  // the clip it was asked under
        bool operator==(const Copy& o) const;
        bool covers_canvas(bool full_alpha) const;
        bool is_plain() const;  // neither turned nor mirrored
    };
    // The layer backgrounds a frame opens with, over its clear colour.
    struct Backdrop {
        int clear = 0;
        std::vector<Copy> copies;
        bool operator==(const Backdrop& o) const = default;
    };

    std::string frame_path(const SpriteInfo& info, double frame) const;
    const CachedImage* frame_image(const SpriteInfo& info, double frame);
    Copy place(const Quad& q, const SpriteDraw& d, SDL_BlendMode mode) const;
    Copy at_drawn_size(Copy c, const SpriteInfo& info, double frame);
    void draw_quad(const Quad& q, const SpriteDraw& d, SDL_BlendMode mode);
    void submit(const Copy& c);
    void clear_canvas(int colour);
    void fill_box(float l, float t, float r, float b);
    bool on_software_canvas() const;
    bool copy_in_software(const Copy& c, SDL_BlendMode mode);
    bool fill_box_in_software(float l, float t, float r, float b);
    bool circle_in_software(double x, double y, double r, bool outline);
    void draw_background_copy(const Copy& c);
    void draw_backdrop();
    void open_backdrop(Copy& first);
    bool compose_kept_backdrop();
    SDL_BlendMode blend_mode() const;
    void fill_geometry(const std::vector<SDL_FPoint>& points, const std::vector<int>& indices);
    void fill_quad(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d);
    void switch_target(SDL_Texture* texture);
    SDL_Texture* make_target(int w, int h);
    SDL_Texture* scratch(TexturePtr& slot, int w, int h);
    SDL_Texture* masked_on_cpu(const Quad& mask_quad, const SpriteDraw& mask, int w, int h);
    void draw_tiled(const LayerBackground& bg, const SpriteInfo& info, const CachedImage& image,
                    const RectF& area);
    void colourise(SDL_Texture* layer, const Colourise& c);
    void glow(SDL_Texture* layer, const Glow& g);

    SDL_Renderer* sdl_ = nullptr;
    SDL_Texture* canvas_ = nullptr;
    SDL_Surface* software_canvas_ = nullptr;
    std::unique_ptr<TextureCache> cache_;
    std::map<int, SDL_Texture*> surfaces_;
    int next_surface_ = 0;
    std::vector<Target> targets_;
    std::optional<SDL_Rect> clip_;
    TexturePtr layer_{nullptr, SDL_DestroyTexture};
    TexturePtr mask_work_{nullptr, SDL_DestroyTexture};
    TexturePtr mask_result_{nullptr, SDL_DestroyTexture};
    TexturePtr glow_small_{nullptr, SDL_DestroyTexture};
    bool in_layer_ = false;
    // Backgrounds drawn first in a frame are held back until something else is drawn: a backdrop
    // that stays the same for a few frames is drawn once into `kept_` and copied from there.
    static constexpr int kFramesBeforeKeeping = 2;
    bool collecting_ = false;
    int unchanged_frames_ = 0;
    Backdrop backdrop_, previous_, kept_backdrop_;
    TexturePtr kept_{nullptr, SDL_DestroyTexture};
};

}  // namespace lf
