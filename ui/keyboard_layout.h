#pragma once
// The keyboard's layout file "teclado.ini": a section per key label with its place ("x", "y"
// in layout units, a missing or unreadable value reads 0) and the section "objetos", which
// names the key object of each label. The file is shipped, but is read like any outside input:
// a label the file gives no usable object is logged and left out, never fatal.
#include <array>
#include <string>
#include <vector>

namespace lf {
class Game;
class IniFile;
}  // namespace lf

namespace lf::ui {

inline constexpr const char* kKeyboardFile = "teclado.ini";
inline constexpr const char* kKeyObjectsSection = "objetos";

// Every label, in the keyboard's order; the keys are made from the last to the first.
inline constexpr std::array<const char*, 39> kKeyLabels = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "q",     "w",     "e",
    "r", "t", "y", "u", "i", "o", "p", "a", "s", "d", "f",     "g",     "h",
    "j", "k", "l", "z", "x", "c", "v", "b", "n", "m", "enter", "shift", "borrar"};

struct KeyPlace {
    std::string label;
    std::string object;   // one of the five key objects
    double x = 0, y = 0;  // layout units
};

// The keys to make, in making order (the last label first). Each problem is one ERROR line
// naming the file and the label.
std::vector<KeyPlace> read_key_places(Game& game, const IniFile& file);
// Reads the shipped file (the save area's copy first); nothing, with an ERROR line, when it
// cannot be read.
std::vector<KeyPlace> load_key_places(Game& game);

// Where a key of the layout stands on the screen layer.
double key_screen_x(double layout_x);
double key_screen_y(double layout_y);

}  // namespace lf::ui
