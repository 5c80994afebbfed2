/*
 * Draws sprites and shapes on an SDL renderer, and starts and reads back the frame. A sprite draw
 * finds its frame in the texture cache, place() turns it into a Copy in target pixels, and
 * submit() chooses between our software copy and SDL's two. Shapes become triangles unless the
 * software fills take them. The backgrounds that open a frame are held back, so a drawing call
 * flushes them before it touches the target. attach() must come first, as it sets the renderer and
 * the cache the rest relies on.
 */
#include "platform/video/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace lf {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kCircleSegments = 40;

SDL_Color sdl_colour(int colour, double alpha) {
    Rgba c = rgba_from_colour(colour, alpha);
    return {c.r, c.g, c.b, c.a};
}

// Frames run on in a circle both ways: of 4 frames, 5.7 gives 1 and -0.5 gives 3, since the floor
// is -1 and C++ keeps the sign in the remainder. No frames gives 0.
int wrap_frame(double frame, int frames) {
    if (frames <= 0) return 0;
    int f = static_cast<int>(std::floor(frame)) % frames;
    return f < 0 ? f + frames : f;
}

}  // namespace

void SdlRenderer::attach(SDL_Renderer* sdl, SDL_Texture* canvas, SDL_Surface* software_canvas) {
    sdl_ = sdl;
    canvas_ = canvas;
    software_canvas_ = software_canvas;
    cache_ = std::make_unique<TextureCache>(sdl, software_canvas != nullptr);
    // Needs sdl_ set above. A null canvas_ selects the renderer's default target, which is what
    // on_software_canvas() tests for.
    switch_target(canvas_);
}

// Must run while the SDL renderer still exists: destroying it frees its textures too, and the
// pointers held here would then be destroyed a second time.
void SdlRenderer::release() {
    cache_.reset();
    for (auto& [id, texture] : surfaces_)
        SDL_DestroyTexture(texture);
    surfaces_.clear();
    layer_.reset();
    mask_work_.reset();
    mask_result_.reset();
    glow_small_.reset();
    kept_.reset();
    collecting_ = false;
}

// The clear waits with the backgrounds: a backdrop that covers the canvas makes it needless.
void SdlRenderer::begin_frame(int clear_colour) {
    // Targets still set from the last frame are forgotten, not stepped back through, so their
    // saved transforms and clips are not restored.
    targets_.clear();
    in_layer_ = false;
    switch_target(canvas_);
    begin_gui();
    // The swap also passes the older list's storage on to the new frame, which empties it below.
    if (collecting_) std::swap(previous_, backdrop_);  // cleared away undrawn
    backdrop_.clear = clear_colour;
    backdrop_.copies.clear();
    collecting_ = true;
}

// The clip is remembered as well as given to SDL, because switch_target() sets it again and each
// placed Copy records it. A null port lifts it.
void SdlRenderer::set_clip(const RectF* port) {
    if (port) {
        clip_ = SDL_Rect{
            static_cast<int>(std::lround(port->x)), static_cast<int>(std::lround(port->y)),
            static_cast<int>(std::lround(port->w)), static_cast<int>(std::lround(port->h))};
    } else {
        clip_.reset();
    }
    SDL_RenderSetClipRect(sdl_, clip_ ? &*clip_ : nullptr);
}

// SDL's clip does not follow a change of target, so it is set again here. A caller that wants
// another clip on the new target changes clip_ first.
void SdlRenderer::switch_target(SDL_Texture* texture) {
    SDL_SetRenderTarget(sdl_, texture);
    SDL_RenderSetClipRect(sdl_, clip_ ? &*clip_ : nullptr);
}

SDL_BlendMode SdlRenderer::blend_mode() const {
    return state().blend == BlendMode::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// An empty result means the sprite has no frames. Names starting with '/' are taken as they are,
// others lie under the sprites directory; a name must not be empty, as front() reads its first
// character.
std::string SdlRenderer::frame_path(const SpriteInfo& info, double frame) const {
    if (info.frame_files.empty()) return {};
    const std::string& file = info.frame_files[wrap_frame(frame, info.frame_files.size())];
    return file.front() == '/' ? file : setup().sprites_dir + "/" + file;
}

// Null tells the caller to draw nothing, the reason having been reported if the cache gave one.
const CachedImage* SdlRenderer::frame_image(const SpriteInfo& info, double frame) {
    const std::string path = frame_path(info, frame);
    if (path.empty()) return nullptr;
    std::string error;
    const CachedImage& image = cache_->image(path, info.width, info.height, error);
    if (!image.texture && !error.empty()) report("sprite " + info.name + ": " + error);
    return image.texture ? &image : nullptr;
}

// Works out both edges from the origin, then sorts them, as a negative scale swaps them. With no
// view scaling, a sprite 32 wide with xorigin 8, drawn at x 100 with xscale -2, has ax 116 and bx
// 52: dst starts at 52, is 64 wide and is flipped, and the centre lies 48 into it, still at x 100.
SdlRenderer::Copy SdlRenderer::place(const Quad& q, const SpriteDraw& d, SDL_BlendMode mode) const {
    const ViewTransform& t = transform();
    double ox = t.x(d.x), oy = t.y(d.y);
    double xs = d.xscale * t.sx, ys = d.yscale * t.sy;
    double ax = ox - q.xorigin * xs, bx = ax + q.w * xs;
    double ay = oy - q.yorigin * ys, by = ay + q.h * ys;
    Copy c;
    c.texture = q.texture;
    c.opaque = q.opaque;
    c.pixels = q.pixels;
    c.dst = {static_cast<float>(std::min(ax, bx)), static_cast<float>(std::min(ay, by)),
             static_cast<float>(std::fabs(bx - ax)), static_cast<float>(std::fabs(by - ay))};
    c.centre = {static_cast<float>(ox - c.dst.x), static_cast<float>(oy - c.dst.y)};
    // SDL turns clockwise for positive angles, so the sign changes.
    c.angle = -d.angle;
    c.flip = (xs < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ys < 0 ? SDL_FLIP_VERTICAL : 0);
    c.colour = sdl_colour(d.blend, d.alpha);
    c.mode = mode;
    c.clip = clip_;
    return c;
}

// A frame drawn at another size than its own, neither turned nor mirrored, takes the frame kept
// at that size once there is one, and so becomes a plain copy. The size is cut to whole pixels,
// as the software renderer cuts the rectangle it copies to.
SdlRenderer::Copy SdlRenderer::at_drawn_size(Copy c, const SpriteInfo& info, double frame) {
    const float most = TextureCache::kMaxDrawnSide;
    // Written as a negation so that a size that is not a number also returns here, before the
    // casts to int.
    if (!(c.dst.w <= most && c.dst.h <= most) || !c.is_plain()) return c;
    const int w = static_cast<int>(c.dst.w), h = static_cast<int>(c.dst.h);
    if (w == info.width && h == info.height) return c;
    if (const CachedImage* kept = cache_->drawn_size(frame_path(info, frame), w, h)) {
        c.texture = kept->texture;
        c.opaque = kept->opaque;
        c.pixels = kept->pixels;
        // The turning point shrinks with the rectangle: a width of 50.5 cut to 50 moves a centre
        // of 25.25 to 25.
        c.centre.x *= w / c.dst.w;
        c.centre.y *= h / c.dst.h;
        c.dst.w = static_cast<float>(w);
        c.dst.h = static_cast<float>(h);
    }
    return c;
}

// An opaque texture at full alpha needs no blending, and a copy at its own size with no turn or
// mirror takes SDL's plain copy rather than the scaled and turned one.
void SdlRenderer::submit(const Copy& c) {
    const bool blends = c.mode == SDL_BLENDMODE_BLEND || c.mode == SDL_BLENDMODE_ADD;
    // Limited to these two modes because the mask's multiply mode does change the target at alpha
    // 0: it wipes it.
    if (blends && c.colour.a == 0) return;  // leaves the target as it is
    SDL_BlendMode mode = c.mode;
    if (c.opaque && mode == SDL_BLENDMODE_BLEND && c.colour.a == 255) mode = SDL_BLENDMODE_NONE;
    if (copy_in_software(c, mode)) return;
    // The texture is shared between draws and keeps its last settings, so colour, alpha and mode
    // are set for each copy.
    SDL_SetTextureColorMod(c.texture, c.colour.r, c.colour.g, c.colour.b);
    SDL_SetTextureAlphaMod(c.texture, c.colour.a);
    SDL_SetTextureBlendMode(c.texture, mode);
    if (c.is_plain()) {
        SDL_RenderCopyF(sdl_, c.texture, nullptr, &c.dst);
    } else {
        SDL_RenderCopyExF(sdl_, c.texture, nullptr, &c.dst, c.angle, &c.centre,
                          static_cast<SDL_RendererFlip>(c.flip));
    }
}

void SdlRenderer::draw_quad(const Quad& q, const SpriteDraw& d, SDL_BlendMode mode) {
    submit(place(q, d, mode));
}

void SdlRenderer::draw_sprite_ext(const SpriteDraw& d) {
    flush_backdrop();
    const SpriteInfo* info = sprites().get(d.sprite);
    if (!info) {
        report("no sprite with index " + std::to_string(d.sprite));
        return;
    }
    if (const CachedImage* image = frame_image(*info, d.frame)) {
        Quad q{image->texture, double(info->width), double(info->height), info->xorigin,
               info->yorigin,  image->opaque,       image->pixels};
        submit(at_drawn_size(place(q, d, blend_mode()), *info, d.frame));
    }
}

void SdlRenderer::fill_geometry(const std::vector<SDL_FPoint>& points,
                                const std::vector<int>& indices) {
    flush_backdrop();
    SDL_Color c = sdl_colour(state().colour, state().alpha);
    if (c.a == 0) return;  // blended or added, it leaves the target as it is
    const ViewTransform& t = transform();
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (SDL_FPoint p : points) {
        SDL_FPoint canvas{static_cast<float>(t.x(p.x)), static_cast<float>(t.y(p.y))};
        vertices.push_back({canvas, c, {0, 0}});
    }
    // Without a texture, SDL blends geometry by the renderer's draw mode; the colour comes from
    // the vertices.
    SDL_SetRenderDrawBlendMode(sdl_, blend_mode());
    SDL_RenderGeometry(sdl_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

// The corners must follow one another round the edge, as the two triangles share the diagonal from
// a to c.
void SdlRenderer::fill_quad(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d) {
    fill_geometry({a, b, c, d}, {0, 1, 2, 0, 2, 3});
}

void SdlRenderer::fill_box(float l, float t, float r, float b) {
    if (!fill_box_in_software(l, t, r, b)) fill_quad({l, t}, {r, t}, {r, b}, {l, b});
}

void SdlRenderer::draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
    float l = static_cast<float>(std::min(x1, x2)), r = static_cast<float>(std::max(x1, x2));
    float t = static_cast<float>(std::min(y1, y2)), b = static_cast<float>(std::max(y1, y2));
    // The software fill does not pass through fill_geometry(), so the flush has to happen here.
    flush_backdrop();
    if (!outline) {
        fill_box(l, t, r, b);
        return;
    }
    // The border is at most half the shorter side: a box 1.2 high gets bars of 0.6 that meet
    // without overlapping. The side bars fit between the top and bottom ones for the same reason,
    // since an overlap would blend twice.
    float w = std::min(1.0f, std::min(r - l, b - t) / 2);
    fill_box(l, t, r, t + w);
    fill_box(l, b - w, r, b);
    fill_box(l, t + w, l + w, b - w);
    fill_box(r - w, t + w, r, b - w);
}

// Offsets both ends by half the width along the normal: from (0,0) to (10,0) at width 4 the offset
// is (0,2), giving a box from y -2 to 2. A zero length has no normal and draws nothing.
void SdlRenderer::draw_line(double x1, double y1, double x2, double y2, double width) {
    double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    if (len == 0 || width <= 0) return;
    float nx = static_cast<float>(-dy / len * width / 2),
          ny = static_cast<float>(dx / len * width / 2);
    float ax = static_cast<float>(x1), ay = static_cast<float>(y1);
    float bx = static_cast<float>(x2), by = static_cast<float>(y2);
    fill_quad({ax + nx, ay + ny}, {bx + nx, by + ny}, {bx - nx, by - ny}, {ax - nx, ay - ny});
}

void SdlRenderer::draw_circle(double x, double y, double r, bool outline) {
    if (r <= 0) return;
    flush_backdrop();
    if (circle_in_software(x, y, r, outline)) return;
    std::vector<SDL_FPoint> points;
    std::vector<int> indices;
    // An inner radius of 0 puts the inner points on the centre, so the same quads make a full
    // disc.
    double inner = outline ? std::max(0.0, r - 1) : 0;
    for (int i = 0; i < kCircleSegments; ++i) {
        double a = 2 * kPi * i / kCircleSegments;
        points.push_back(
            {static_cast<float>(x + r * std::cos(a)), static_cast<float>(y + r * std::sin(a))});
        points.push_back({static_cast<float>(x + inner * std::cos(a)),
                          static_cast<float>(y + inner * std::sin(a))});
    }
    for (int i = 0; i < kCircleSegments; ++i) {
        // Outer points have even indices and inner ones odd. The remainder closes the ring: for i
        // = 39, o0 is 78 and o1 is 80 % 80 = 0.
        int o0 = 2 * i, i0 = o0 + 1, o1 = (2 * i + 2) % (2 * kCircleSegments), i1 = o1 + 1;
        indices.insert(indices.end(), {o0, o1, i1, o0, i1, i0});
    }
    fill_geometry(points, indices);
}

std::vector<Rgba> SdlRenderer::read_canvas() {
    // The held backgrounds belong in the picture, and must be drawn before the target changes.
    flush_backdrop();
    std::vector<Rgba> pixels(kCanvasWidth * kCanvasHeight);
    SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
    SDL_SetRenderTarget(sdl_, canvas_);
    SDL_Rect all{0, 0, kCanvasWidth, kCanvasHeight};
    if (SDL_RenderReadPixels(sdl_, &all, SDL_PIXELFORMAT_RGBA32, pixels.data(), kCanvasWidth * 4) !=
        0) {
        report(std::string("cannot read the canvas: ") + SDL_GetError());
    }
    switch_target(previous);
    return pixels;
}

bool SdlRenderer::save_png(const std::string& path) {
    std::vector<Rgba> pixels = read_canvas();
    // The surface borrows the vector's memory, so pixels must outlive it; freeing the surface
    // leaves that memory alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), kCanvasWidth, kCanvasHeight, 32, kCanvasWidth * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) report("cannot write screenshot " + path + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace lf
