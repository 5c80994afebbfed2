#pragma once
// What the keyboard types into and hands over. Lengths count characters (UTF-8 code points),
// not bytes, so a preset name with accents has its real length and a delete never leaves half
// a character behind.
#include <cstddef>
#include <optional>
#include <string>

namespace lf {
class Instance;
}

namespace lf::ui {

// The text a box holds while the keys type into it, with its length limits.
struct KeyboardText {
    std::string texto;
    int minimo = 0;
    int maximo = 15;
};

// An object other than a button that asks for text: it gets text_teclado, then its user
// event 9.
struct TextReceiver {
    std::optional<std::string> text_teclado;
};

// Removes the last character; an empty text stays empty.
void pop_char(std::string& text);
// One line in font 2 at a fixed scale, whatever the caller's own scale; left and top aligned
// unless told otherwise. The renderer's state is left as it was.
struct EntryText {
    double x = 0, y = 0;
    int colour = 0;
    double scale = 1, alpha = 1;
    int halign = 0, valign = 0;
};
void draw_entry_text(Instance& self, const std::string& text, const EntryText& how);

}  // namespace lf::ui
