#pragma once
// The three text faces (0 bold, 1 light, 2 regular), found with fontconfig and opened with
// SDL2_ttf at one base pixel size. Measures glyph runs; drawing backends render glyphs from it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace lf {

class FontSet {
  public:
    static constexpr int kFaces = 3;

    // Errors (a face not found or not opened) are collected in error(); measurements of a
    // missing face are 0.
    explicit FontSet(int pixel_size);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Out-of-range face numbers fall back to regular.
    TTF_Font* face(int font) const;
    double line_height(int font) const;
    double advance(int font, std::uint32_t glyph) const;
    double kerning(int font, std::uint32_t prev, std::uint32_t next) const;
    double measure(int font, const std::vector<std::uint32_t>& glyphs) const;

  private:
    bool ttf_started_ = false;
    std::array<TTF_Font*, kFaces> faces_{};
    std::string error_;
};

// The file fontconfig chooses for a family and style, or "" when it has none of that family.
std::string find_font_file(const std::string& family, const std::string& style);

}  // namespace lf
