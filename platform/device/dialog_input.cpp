/*
 * Routes window events to the open dialog, which keeps the pointer, key and text events listed
 * here from the game even when they change nothing. Clicks are mapped to the canvas and tested
 * against the boxes from dialog_buttons, and the outcome goes back through answer or set_text.
 */
#include "platform/device/dialog_input.h"

#include <SDL.h>

namespace lf {

DialogButtons dialog_buttons(const Dialog& dialog) {
    DialogButtons b;
    b.has_no = dialog.kind != DialogKind::Message;
    if (b.has_no) {
        b.yes = {200, 470, 110, 44};
        b.no = {50, 470, 110, 44};
    } else {
        // Centred on the 360 wide canvas: 125 plus half of 110 is 180.
        b.yes = {125, 470, 110, 44};
    }
    return b;
}

namespace {

void click(Dialogs& dialogs, const Dialog& d, double x, double y) {
    const DialogButtons b = dialog_buttons(d);
    if (b.yes.contains(x, y)) {
        dialogs.answer(d.id, true, d.text);
    } else if (b.has_no && b.no.contains(x, y)) {
        dialogs.answer(d.id, false, "");
    }
}

// The typed text without its last character (a whole UTF-8 sequence).
std::string without_last_character(std::string text) {
    // Continuation bytes have the top bits 10. For "é", bytes C3 A9, the loop drops A9 and the
    // next line drops C3.
    while (!text.empty() && (text.back() & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty()) text.pop_back();
    return text;
}

void key(Dialogs& dialogs, const Dialog& d, SDL_Keycode sym) {
    if (sym == SDLK_RETURN) {
        dialogs.answer(d.id, true, d.text);
    } else if (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) {
        dialogs.answer(d.id, false, "");
    } else if (sym == SDLK_BACKSPACE && d.kind == DialogKind::TextInput && !d.text.empty()) {
        dialogs.set_text(d.id, without_last_character(d.text));
    }
}

}  // namespace

bool route_to_dialog(Dialogs& dialogs, const SDL_Event& e, const WindowToCanvas& to_canvas) {
    const Dialog* open = dialogs.current();
    if (!open) return false;
    const Dialog d = *open;  // answering closes it
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A click outside the canvas or the buttons answers nothing, yet it still counts as
            // handled.
            if (auto p = to_canvas(e.button.x, e.button.y)) click(dialogs, d, p->first, p->second);
            return true;
        case SDL_KEYDOWN:
            key(dialogs, d, e.key.keysym.sym);
            return true;
        case SDL_TEXTINPUT:
            if (d.kind == DialogKind::TextInput) dialogs.set_text(d.id, d.text + e.text.text);
            return true;
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_KEYUP:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return true;
        default:
            return false;
    }
}

}  // namespace lf
