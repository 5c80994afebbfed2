#pragma once
// Textures one SDL renderer keeps: sprite frames, rasterised on first use from their SVG (or
// any image) file at the sprite's size, and glyphs rendered white once per face and code point.
// A frame drawn again and again at another size is also kept at that size, so that drawing it
// is a plain copy instead of a scaled one.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace lf {

class FontSet;

struct Glyph {
    SDL_Texture* texture = nullptr;  // null for a glyph with no ink (a space)
    int w = 0, h = 0;
    int xoffset = 0;  // from the pen position to the texture's left edge
};

struct CachedImage {
    SDL_Texture* texture = nullptr;  // null when the file could not be loaded
    int w = 0, h = 0;
    bool opaque = false;  // every pixel fully opaque: drawn without blending at full alpha
    SDL_Surface* pixels = nullptr;  // ARGB8888, kept for software copies when asked
};

class TextureCache {
  public:
    // Draws of one size before a frame is kept at that size, and how many sizes of one frame
    // are kept (a frame whose scale is animated would otherwise be rasterised at every size).
    static constexpr int kDrawsBeforeKeeping = 3;
    static constexpr int kSizesPerFrame = 4;
    // Largest side a frame is kept at: a huge scale is left to the renderer, not rasterised.
    static constexpr int kMaxDrawnSide = 2048;

    // keep_pixels: images keep their pixels beside the texture, for a software renderer's copies.
    TextureCache(SDL_Renderer* renderer, bool keep_pixels)
        : renderer_(renderer), keep_pixels_(keep_pixels) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The image file at w x h; its texture is null with `error` set when it cannot be loaded
    // (the failure is remembered: the file is not tried again).
    const CachedImage& image(const std::string& file, int w, int h, std::string& error);
    // The image file at the size it is drawn (w x h), once that size has been asked for often
    // enough; null until then, and when the file has its fill of kept sizes.
    const CachedImage* drawn_size(const std::string& file, int w, int h);
    const Glyph& glyph(const FontSet& fonts, int font, std::uint32_t code_point);
    void clear();

  private:
    using Key = std::tuple<std::string, int, int>;
    CachedImage load(const std::string& file, int w, int h, std::string& error);

    SDL_Renderer* renderer_;
    bool keep_pixels_;
    std::map<Key, CachedImage> images_;
    std::map<Key, int> draws_;            // draws of a size not kept (yet)
    std::map<std::string, int> resized_;  // sizes kept per file beyond its own
    std::map<std::pair<int, std::uint32_t>, Glyph> glyphs_;
};

}  // namespace lf
