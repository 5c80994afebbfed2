/*
 * Loads image files and font glyphs into SDL textures and keeps them until the cache is cleared.
 * Images are keyed by file and size, glyphs by font and code point, and failed results are stored
 * too, so a lookup finds them without another attempt. Repeated requests for a drawn size are
 * counted before that size is loaded into the same image map. Returned references and pointers
 * stay valid while other entries are added, but not after clearing.
 */
#include "platform/video/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <memory>

#include "platform/video/font_set.h"

namespace lf {

namespace {

bool is_svg(const std::string& file) {
    return file.size() >= 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

SurfacePtr owned(SDL_Surface* s) {
    return SurfacePtr(s, SDL_FreeSurface);
}

constexpr int kLargeSide = 1 << 14;

// Loading the SVG doesn't close the stream, so it is closed here whether or not a surface was
// made.
SurfacePtr rasterise(const std::string& file, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return owned(nullptr);
    SurfacePtr s = owned(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
    return s;
}

// The file as ARGB pixels at w x h: an SVG is rasterised at that size, another image scaled.
SurfacePtr load_surface(const std::string& file, int w, int h) {
    SurfacePtr s = owned(nullptr);
    if (is_svg(file)) {
        s = rasterise(file, w, h);
        // The rasteriser keeps the drawing's shape inside w x h: for another shape, rasterise it
        // to cover w x h and squeeze it below.
        if (s && s->w < w) s = rasterise(file, w, kLargeSide);
        // For a drawing twice as wide as high, 64 x 64 first yields 64 x 32; the large width lets
        // the height decide, giving 128 x 64, which is then squeezed to 64 x 64.
        if (s && s->h < h) s = rasterise(file, kLargeSide, h);
    } else {
        s = owned(IMG_Load(file.c_str()));
    }
    if (!s) return s;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888)
        s = owned(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    // A width or height of 0 or less keeps the image's own size. The conversion above comes first
    // because the stretch needs both surfaces in the same 32-bit format.
    if (!s || (s->w == w && s->h == h) || w <= 0 || h <= 0) return s;
    SurfacePtr sized = owned(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    // If scaling fails the unscaled image is used, so callers must read the size from the surface.
    if (!sized || SDL_SoftStretchLinear(s.get(), nullptr, sized.get(), nullptr) != 0) return s;
    return sized;
}

// Reads whole 32-bit pixels, so the surface must be ARGB8888; it stops at the first pixel with
// alpha below 255.
bool all_opaque(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

// The reverse of UTF-8 decoding, for the text renderer, which takes a string: 0xE9 becomes C3 A9.
std::string utf8_encode(std::uint32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace

const CachedImage& TextureCache::image(const std::string& file, int w, int h, std::string& error) {
    Key key{file, w, h};
    if (auto it = images_.find(key); it != images_.end()) return it->second;
    return images_[key] = load(file, w, h, error);
}

const CachedImage* TextureCache::drawn_size(const std::string& file, int w, int h) {
    if (w <= 0 || h <= 0 || w > kMaxDrawnSide || h > kMaxDrawnSide) return nullptr;
    Key key{file, w, h};
    if (auto it = images_.find(key); it != images_.end())
        return it->second.texture ? &it->second : nullptr;
    int& kept = resized_[file];
    // Checked before counting, so a file with all its sizes kept adds no more entries to draws_.
    if (kept >= kSizesPerFrame) return nullptr;
    auto draws = draws_.find(key);
    if (draws == draws_.end()) draws = draws_.emplace(key, 0).first;
    // With a threshold of 3, the first two requests return null and the third loads the image.
    if (++draws->second < kDrawsBeforeKeeping) return nullptr;
    draws_.erase(draws);
    // Counted before loading, so a failed load uses up one of the file's sizes as well.
    ++kept;
    std::string error;
    const CachedImage& made = images_[key] = load(file, w, h, error);
    return made.texture ? &made : nullptr;
}

CachedImage TextureCache::load(const std::string& file, int w, int h, std::string& error) {
    SurfacePtr surface = load_surface(file, w, h);
    if (!surface) {
        error = "cannot load sprite frame " + file + ": " + IMG_GetError();
        return {};
    }
    // Records the surface's real size, which can differ from the one asked for.
    CachedImage image{nullptr, surface->w, surface->h, all_opaque(surface.get())};
    // Without an alpha channel the software renderer takes its fast copies.
    SurfacePtr upload =
        image.opaque ? owned(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB888, 0))
                     : std::move(surface);
    image.texture = upload ? SDL_CreateTextureFromSurface(renderer_, upload.get()) : nullptr;
    if (!image.texture) {
        error = "cannot make a texture of " + file + ": " + SDL_GetError();
        return {};
    }
    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
    // For an opaque image, surface still holds the ARGB pixels; otherwise they were moved into
    // upload. Either way the ARGB surface is released to the entry, and clear() frees it.
    if (keep_pixels_) image.pixels = (surface ? surface : upload).release();
    return image;
}

const Glyph& TextureCache::glyph(const FontSet& fonts, int font, std::uint32_t code_point) {
    auto key = std::make_pair(font, code_point);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Glyph g;
    TTF_Font* face = fonts.face(font);
    int minx = 0, maxx, miny, maxy, adv;
    // The order matters: maxx is set only once the metrics call has succeeded. A missing face,
    // failed metrics or a glyph without width leaves the texture null, and that result is cached
    // too.
    if (face && TTF_GlyphMetrics32(face, code_point, &minx, &maxx, &miny, &maxy, &adv) == 0 &&
        maxx > minx) {
        SDL_Surface* s =
            TTF_RenderUTF8_Blended(face, utf8_encode(code_point).c_str(), {255, 255, 255, 255});
        if (s) {
            g.texture = SDL_CreateTextureFromSurface(renderer_, s);
            g.w = s->w;
            g.h = s->h;
            // Only a negative left bearing shifts the picture: minx -2 gives -2, while minx 3
            // gives 0.
            g.xoffset = minx < 0 ? minx : 0;
            SDL_FreeSurface(s);
        }
        if (g.texture) {
            SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(g.texture, SDL_ScaleModeLinear);
        }
    }
    return glyphs_[key] = g;
}

// Must run while the renderer still exists, since destroying a renderer also destroys its
// textures. It forgets failures and draw counts too, so files that failed are tried again
// afterwards.
void TextureCache::clear() {
    for (auto& [key, image] : images_) {
        if (image.texture) SDL_DestroyTexture(image.texture);
        SDL_FreeSurface(image.pixels);
    }
    for (auto& [key, glyph] : glyphs_) {
        if (glyph.texture) SDL_DestroyTexture(glyph.texture);
    }
    images_.clear();
    draws_.clear();
    resized_.clear();
    glyphs_.clear();
}

}  // namespace lf
