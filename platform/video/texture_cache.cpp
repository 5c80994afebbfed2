#include "platform/video/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/video/font_set.h"

namespace lf {

namespace {

bool is_svg(const std::string& file) {
    return file.size() >= 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
}

SDL_Surface* load_surface(const std::string& file, int w, int h) {
    if (!is_svg(file)) return IMG_Load(file.c_str());
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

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

SDL_Texture* TextureCache::image(const std::string& file, int w, int h, std::string& error) {
    auto key = std::make_tuple(file, w, h);
    if (auto it = images_.find(key); it != images_.end()) return it->second;
    SDL_Texture* texture = load(file, w, h, error);
    images_[key] = texture;
    return texture;
}

SDL_Texture* TextureCache::load(const std::string& file, int w, int h, std::string& error) {
    SDL_Surface* surface = load_surface(file, w, h);
    if (!surface) {
        error = "cannot load sprite frame " + file + ": " + IMG_GetError();
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        error = "cannot make a texture of " + file + ": " + SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

const Glyph& TextureCache::glyph(const FontSet& fonts, int font, std::uint32_t code_point) {
    auto key = std::make_pair(font, code_point);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Glyph g;
    TTF_Font* face = fonts.face(font);
    int minx = 0, maxx, miny, maxy, adv;
    if (face && TTF_GlyphMetrics32(face, code_point, &minx, &maxx, &miny, &maxy, &adv) == 0 &&
        maxx > minx) {
        SDL_Surface* s =
            TTF_RenderUTF8_Blended(face, utf8_encode(code_point).c_str(), {255, 255, 255, 255});
        if (s) {
            g.texture = SDL_CreateTextureFromSurface(renderer_, s);
            g.w = s->w;
            g.h = s->h;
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

void TextureCache::clear() {
    for (auto& [key, texture] : images_) {
        if (texture) SDL_DestroyTexture(texture);
    }
    for (auto& [key, glyph] : glyphs_) {
        if (glyph.texture) SDL_DestroyTexture(glyph.texture);
    }
    images_.clear();
    glyphs_.clear();
}

}  // namespace lf
