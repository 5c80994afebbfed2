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

int wrap_frame(double frame, int frames) {
    if (frames <= 0) return 0;
    int f = static_cast<int>(std::floor(frame)) % frames;
    return f < 0 ? f + frames : f;
}

}  // namespace

void SdlRenderer::attach(SDL_Renderer* sdl, SDL_Texture* canvas) {
    sdl_ = sdl;
    canvas_ = canvas;
    cache_ = std::make_unique<TextureCache>(sdl);
    switch_target(canvas_);
}

void SdlRenderer::release() {
    cache_.reset();
    for (auto& [id, texture] : surfaces_)
        SDL_DestroyTexture(texture);
    surfaces_.clear();
    layer_.reset();
    mask_work_.reset();
    mask_result_.reset();
    glow_small_.reset();
}

void SdlRenderer::begin_frame(int clear_colour) {
    targets_.clear();
    in_layer_ = false;
    switch_target(canvas_);
    begin_gui();
    Rgba c = rgba_from_colour(clear_colour);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, 255);
    SDL_RenderClear(sdl_);
}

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

void SdlRenderer::switch_target(SDL_Texture* texture) {
    SDL_SetRenderTarget(sdl_, texture);
    SDL_RenderSetClipRect(sdl_, clip_ ? &*clip_ : nullptr);
}

SDL_BlendMode SdlRenderer::blend_mode() const {
    return state().blend == BlendMode::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Texture* SdlRenderer::frame_texture(const SpriteInfo& info, double frame) {
    if (info.frame_files.empty()) return nullptr;
    const std::string& file = info.frame_files[wrap_frame(frame, info.frame_files.size())];
    std::string path = file.front() == '/' ? file : setup().sprites_dir + "/" + file;
    std::string error;
    SDL_Texture* texture = cache_->image(path, info.width, info.height, error);
    if (!texture && !error.empty()) report("sprite " + info.name + ": " + error);
    return texture;
}

void SdlRenderer::draw_quad(const Quad& q, const SpriteDraw& d, SDL_BlendMode mode) {
    const ViewTransform& t = transform();
    double ox = t.x(d.x), oy = t.y(d.y);
    double xs = d.xscale * t.sx, ys = d.yscale * t.sy;
    double ax = ox - q.xorigin * xs, bx = ax + q.w * xs;
    double ay = oy - q.yorigin * ys, by = ay + q.h * ys;
    SDL_FRect dst{static_cast<float>(std::min(ax, bx)), static_cast<float>(std::min(ay, by)),
                  static_cast<float>(std::fabs(bx - ax)), static_cast<float>(std::fabs(by - ay))};
    SDL_FPoint centre{static_cast<float>(ox - dst.x), static_cast<float>(oy - dst.y)};
    int flip = (xs < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ys < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_Color c = sdl_colour(d.blend, d.alpha);
    SDL_SetTextureColorMod(q.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(q.texture, c.a);
    SDL_SetTextureBlendMode(q.texture, mode);
    SDL_RenderCopyExF(sdl_, q.texture, nullptr, &dst, -d.angle, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::draw_sprite_ext(const SpriteDraw& d) {
    const SpriteInfo* info = sprites().get(d.sprite);
    if (!info) {
        report("no sprite with index " + std::to_string(d.sprite));
        return;
    }
    if (SDL_Texture* tex = frame_texture(*info, d.frame)) {
        Quad q{tex, double(info->width), double(info->height), info->xorigin, info->yorigin};
        draw_quad(q, d, blend_mode());
    }
}

void SdlRenderer::fill_geometry(const std::vector<SDL_FPoint>& points,
                                const std::vector<int>& indices) {
    SDL_Color c = sdl_colour(state().colour, state().alpha);
    const ViewTransform& t = transform();
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (SDL_FPoint p : points) {
        SDL_FPoint canvas{static_cast<float>(t.x(p.x)), static_cast<float>(t.y(p.y))};
        vertices.push_back({canvas, c, {0, 0}});
    }
    SDL_SetRenderDrawBlendMode(sdl_, blend_mode());
    SDL_RenderGeometry(sdl_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::fill_quad(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d) {
    fill_geometry({a, b, c, d}, {0, 1, 2, 0, 2, 3});
}

void SdlRenderer::draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
    float l = static_cast<float>(std::min(x1, x2)), r = static_cast<float>(std::max(x1, x2));
    float t = static_cast<float>(std::min(y1, y2)), b = static_cast<float>(std::max(y1, y2));
    if (!outline) {
        fill_quad({l, t}, {r, t}, {r, b}, {l, b});
        return;
    }
    float w = std::min(1.0f, std::min(r - l, b - t) / 2);
    fill_quad({l, t}, {r, t}, {r, t + w}, {l, t + w});
    fill_quad({l, b - w}, {r, b - w}, {r, b}, {l, b});
    fill_quad({l, t + w}, {l + w, t + w}, {l + w, b - w}, {l, b - w});
    fill_quad({r - w, t + w}, {r, t + w}, {r, b - w}, {r - w, b - w});
}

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
    std::vector<SDL_FPoint> points;
    std::vector<int> indices;
    double inner = outline ? std::max(0.0, r - 1) : 0;
    for (int i = 0; i < kCircleSegments; ++i) {
        double a = 2 * kPi * i / kCircleSegments;
        points.push_back(
            {static_cast<float>(x + r * std::cos(a)), static_cast<float>(y + r * std::sin(a))});
        points.push_back({static_cast<float>(x + inner * std::cos(a)),
                          static_cast<float>(y + inner * std::sin(a))});
    }
    for (int i = 0; i < kCircleSegments; ++i) {
        int o0 = 2 * i, i0 = o0 + 1, o1 = (2 * i + 2) % (2 * kCircleSegments), i1 = o1 + 1;
        indices.insert(indices.end(), {o0, o1, i1, o0, i1, i0});
    }
    fill_geometry(points, indices);
}

std::vector<Rgba> SdlRenderer::read_canvas() {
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
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), kCanvasWidth, kCanvasHeight, 32, kCanvasWidth * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) report("cannot write screenshot " + path + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace lf
