/*
 * Turns UTF-8 text into measured lines of code points. The text is decoded first, then cut into
 * paragraphs at break characters, and each paragraph is wrapped on its own. Widths come from the
 * caller's measure function, so wrap and measure must use the same units.
 */
#include "platform/video/text_layout.h"

namespace lf {

namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;

// Returns 0 for a byte that can't start a sequence, such as a continuation byte.
int sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

bool is_break(std::uint32_t c) {
    return c == '#' || c == '\n';
}

// Splits one paragraph (no breaks inside) at spaces so that each line fits the wrap width.
void wrap_paragraph(const std::vector<std::uint32_t>& para, double wrap, const MeasureFn& measure,
                    std::vector<TextLine>& out) {
    if (wrap < 0) {
        out.push_back({para, measure(para)});
        return;
    }
    TextLine line;
    std::size_t i = 0;
    while (i < para.size()) {
        std::size_t end = i;
        while (end < para.size() && para[end] != ' ')
            ++end;
        std::vector<std::uint32_t> candidate = line.glyphs;
        if (!candidate.empty()) candidate.push_back(' ');
        candidate.insert(candidate.end(), para.begin() + i, para.begin() + end);
        double width = measure(candidate);
        // The line is closed without moving i, so the same word is tried again on an empty line,
        // where it is accepted whatever its width. That keeps the loop from repeating forever.
        if (width > wrap && !line.glyphs.empty()) {
            out.push_back(std::move(line));
            line = {};
            continue;  // the word starts the next line
        }
        line = {std::move(candidate), width};
        i = end < para.size() ? end + 1 : end;
    }
    out.push_back(std::move(line));
}

}  // namespace

std::vector<std::uint32_t> utf8_decode(std::string_view text) {
    std::vector<std::uint32_t> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int len = sequence_length(lead);
        if (len == 0 || i + len > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload, 0x1F for two bytes: C3 A9 gives 3, then 3 << 6 |
        // 0x29 = 0xE9.
        std::uint32_t cp = len == 1 ? lead : lead & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            auto cont = static_cast<unsigned char>(text[i + k]);
            if ((cont >> 6) != 0x2) ok = false;
            cp = (cp << 6) | (cont & 0x3F);
        }
        out.push_back(ok ? cp : kReplacement);
        i += ok ? len : 1;
    }
    return out;
}

std::vector<TextLine> layout_text(std::string_view text, double wrap, const MeasureFn& measure) {
    std::vector<TextLine> lines;
    std::vector<std::uint32_t> para;
    for (std::uint32_t c : utf8_decode(text)) {
        // Must be tested before the break, or the escaped sign would end the line.
        if (c == '#' && !para.empty() && para.back() == '\\') {
            para.back() = '#';  // "\#" writes the sign itself
        } else if (is_break(c)) {
            wrap_paragraph(para, wrap, measure, lines);
            para.clear();
        } else {
            para.push_back(c);
        }
    }
    // The last paragraph has no break after it; an empty text therefore still gives one empty
    // line.
    wrap_paragraph(para, wrap, measure, lines);
    return lines;
}

}  // namespace lf
