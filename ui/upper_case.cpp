/*
 * Walks UTF-8 text from lead byte to lead byte, decodes two-byte sequences, maps the code point
 * and encodes it again.
 */
#include "ui/upper_case.h"

namespace lf::ui {

namespace {

char32_t upper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    // Lower case sits 32 above upper case here; 0xF7 is the division sign and has no case.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    if (c == 0xFF) return 0x178;
    // Pairs here are neighbours: U+0105 is odd and becomes U+0104, while U+0142 is even and
    // becomes U+0141.
    const bool even_upper = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool odd_upper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (even_upper && c % 2 == 1) return c - 1;
    if (odd_upper && c % 2 == 0) return c - 1;
    return c;
}

void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string utf8_upper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        // Two-byte sequences cover every letter changed here; others are copied through.
        if (b >= 0xC0 && b < 0xE0 && i + 1 < text.size()) {
            const char32_t c = ((b & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            append(out, upper(c));
            i += 2;
            continue;
        }
        // Bytes from 0x80 up must bypass upper: a three-byte lead such as 0xE2 would otherwise
        // turn into 0xC2.
        out += static_cast<char>(b < 0x80 ? upper(b) : b);
        ++i;
    }
    return out;
}

}  // namespace lf::ui
