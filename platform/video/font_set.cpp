/*
 * Finds font files through fontconfig, opens them with SDL_ttf and measures glyphs with the opened
 * faces. The constructor loads the faces one by one and gathers errors as text, so one missing
 * font leaves the others usable. Height, advance and kerning read as 0 for a face that is missing.
 */
#include "platform/video/font_set.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

namespace lf {

namespace {

constexpr const char* kFamily = "Lato";
// The position is the font number: 0 Bold, 1 Light, 2 Regular. face_index relies on this order.
constexpr std::array<const char*, FontSet::kFaces> kStyles = {"Bold", "Light", "Regular"};

// A number outside the list falls back to Regular: 7 and -1 both give 2.
int face_index(int font) {
    return font >= 0 && font < FontSet::kFaces ? font : 2;
}

// fontconfig substitutes another family when the one asked for is missing; we refuse that.
std::string matched_file(FcPattern* match, const std::string& family) {
    FcChar8* file = nullptr;
    FcChar8* got_family = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) return "";
    if (FcPatternGetString(match, FC_FAMILY, 0, &got_family) != FcResultMatch) return "";
    // Only the family is compared, so another style of the same family is accepted.
    if (family != reinterpret_cast<const char*>(got_family)) return "";
    return reinterpret_cast<const char*>(file);
}

std::string find_in(FcConfig* config, const std::string& family, const std::string& style) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    // fontconfig expects both substitutions to be done on the pattern before FcFontMatch.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string file = match ? matched_file(match, family) : "";
    // The path has been copied into file by now; the strings read from the match belong to it and
    // go with it.
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

// Loads a fontconfig configuration for each call and frees it again; the constructor below shares
// one across its faces instead.
std::string find_font_file(const std::string& family, const std::string& style) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return "";
    std::string file = find_in(config, family, style);
    FcConfigDestroy(config);
    return file;
}

FontSet::FontSet(int pixel_size) {
    if (TTF_Init() != 0) {
        error_ = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return;
    }
    ttf_started_ = true;
    FcConfig* config = FcInitLoadConfigAndFonts();
    for (int i = 0; i < kFaces; ++i) {
        // Without a configuration every face is reported as not found.
        std::string file = config ? find_in(config, kFamily, kStyles[i]) : "";
        if (file.empty()) {
            error_ += std::string("font not found: ") + kFamily + " " + kStyles[i] + "; ";
            continue;
        }
        faces_[i] = TTF_OpenFont(file.c_str(), pixel_size);
        if (!faces_[i]) error_ += "cannot open font " + file + ": " + TTF_GetError() + "; ";
    }
    if (config) FcConfigDestroy(config);
}

FontSet::~FontSet() {
    for (TTF_Font* f : faces_) {
        if (f) TTF_CloseFont(f);
    }
    // Runs only if TTF_Init succeeded, and after the faces are closed, since closing a face needs
    // the library still running.
    if (ttf_started_) TTF_Quit();
}

TTF_Font* FontSet::face(int font) const {
    return faces_[face_index(font)];
}

double FontSet::line_height(int font) const {
    TTF_Font* f = face(font);
    return f ? TTF_FontHeight(f) : 0;
}

double FontSet::advance(int font, std::uint32_t glyph) const {
    TTF_Font* f = face(font);
    int minx, maxx, miny, maxy, adv = 0;
    if (!f || TTF_GlyphMetrics32(f, glyph, &minx, &maxx, &miny, &maxy, &adv) != 0) return 0;
    return adv;
}

double FontSet::kerning(int font, std::uint32_t prev, std::uint32_t next) const {
    TTF_Font* f = face(font);
    return f ? TTF_GetFontKerningSizeGlyphs32(f, prev, next) : 0;
}

double FontSet::measure(int font, const std::vector<std::uint32_t>& glyphs) const {
    double width = 0;
    // Kerning is added between neighbours only: advances of 10 and 12 with a kerning of -1 give
    // 21. An empty list gives 0.
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (i > 0) width += kerning(font, glyphs[i - 1], glyphs[i]);
        width += advance(font, glyphs[i]);
    }
    return width;
}

}  // namespace lf
