/*
 * Removes whole UTF-8 characters from typed text and draws entry text without disturbing the
 * renderer's state.
 */
#include "ui/keyboard_text.h"

#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::ui {

namespace {

bool continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

void pop_char(std::string& text) {
    // For the two-byte "é" the loop drops the trailing byte and the line after it drops the lead
    // byte; plain "a" skips the loop.
    while (!text.empty() && continuation(text.back()))
        text.pop_back();
    if (!text.empty()) text.pop_back();
}

void draw_entry_text(Instance& self, const std::string& text, const EntryText& how) {
    if (text.empty()) return;
    Renderer& r = self.game().platform().video();
    const DrawState kept = r.state();
    r.state().colour = how.colour;
    r.state().alpha = how.alpha;
    r.state().font = 2;
    r.state().halign = how.halign;
    r.state().valign = how.valign;
    r.draw_text_ext(text, how.x, how.y, {how.scale, how.scale, 0, -1, -1});
    r.state() = kept;
}

}  // namespace lf::ui
