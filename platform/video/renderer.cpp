/*
 * Holds what the backends share: the current transform, text measuring in the state's font, error
 * reporting and sprites added from image files. Views and the screen layer each set transform and
 * clip together.
 */
#include "platform/video/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

namespace lf {

// fonts_ reads setup_, not the moved-from parameter, which relies on setup_ being declared first.
Renderer::Renderer(SpriteCatalog& sprites, VideoSetup setup)
    : sprites_(sprites), setup_(std::move(setup)), fonts_(setup_.font_px) {
    if (!fonts_.ok()) report(fonts_.error());
}

void Renderer::begin_view(const RectF& camera, const RectF& port) {
    transform_ = ViewTransform::view(camera, port);
    set_clip(&port);
}

void Renderer::begin_gui() {
    transform_ = {};
    set_clip(nullptr);
}

void Renderer::report(const std::string& message) {
    // insert() says whether the message is new, so a failure repeated each frame is reported once.
    if (!reported_.insert(message).second) return;
    if (setup_.on_error) setup_.on_error(message);
}

std::vector<TextLine> Renderer::layout(std::string_view text, double wrap) const {
    int font = state_.font;
    return layout_text(text, wrap, [this, font](const std::vector<std::uint32_t>& glyphs) {
        return fonts_.measure(font, glyphs);
    });
}

double Renderer::line_height(double sep) const {
    // A separation of 0 is used as given; only negative values select the font's height.
    return sep >= 0 ? sep : fonts_.line_height(state_.font);
}

double Renderer::string_width(std::string_view text, double wrap) const {
    double width = 0;
    for (const TextLine& line : layout(text, wrap))
        width = std::max(width, line.width);
    return width;
}

double Renderer::string_height(std::string_view text, double wrap, double sep) const {
    return static_cast<double>(layout(text, wrap).size()) * line_height(sep);
}

std::optional<int> Renderer::add_image_sprite(const std::string& name, const std::string& path) {
    // Loaded only for its size; the sprite keeps the absolute path, which a later change of
    // working directory does not affect.
    SDL_Surface* image = IMG_Load(path.c_str());
    if (!image) {
        report("cannot load image " + path + ": " + IMG_GetError());
        return std::nullopt;
    }
    SpriteInfo info;
    info.name = name;
    info.width = image->w;
    info.height = image->h;
    info.frame_files = {std::filesystem::absolute(path).string()};
    SDL_FreeSurface(image);
    return sprites_.add(std::move(info));
}

}  // namespace lf
