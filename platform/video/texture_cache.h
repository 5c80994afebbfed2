#pragma once
// Textures one SDL renderer keeps: sprite frames, rasterised on first use from their SVG (or
// any image) file at the sprite's size, and glyphs rendered white once per face and code point.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace lf {

class FontSet;

struct Glyph {
    SDL_Texture* texture = nullptr;  // null for a glyph with no ink (a space)
    int w = 0, h = 0;
    int xoffset = 0;  // from the pen position to the texture's left edge
};

class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of an image file at w x h; null with `error` set when it cannot be loaded
    // (the failure is remembered: the file is not tried again).
    SDL_Texture* image(const std::string& file, int w, int h, std::string& error);
    const Glyph& glyph(const FontSet& fonts, int font, std::uint32_t code_point);
    void clear();

  private:
    SDL_Texture* load(const std::string& file, int w, int h, std::string& error);

    SDL_Renderer* renderer_;
    std::map<std::tuple<std::string, int, int>, SDL_Texture*> images_;
    std::map<std::pair<int, std::uint32_t>, Glyph> glyphs_;
};

}  // namespace lf
