/*
 * Turns the layout file into a list of keys to make, and layout units into screen positions. The
 * fixed label list drives the reading, so sections for other labels are ignored, and a bad entry
 * costs one key rather than the whole keyboard.
 */
#include "ui/keyboard_layout.h"

#include <cmath>

#include "core/print.h"
#include "engine/game.h"
#include "platform/files/ini_file.h"
#include "platform/root/platform.h"
#include "ui/keyboard_keys.h"

namespace lf::ui {

namespace {

// Keeps NaN and infinity out of key positions; such a value would also spoil comparisons made with
// the key's place.
double finite_or_zero(double v) {
    return std::isfinite(v) ? v : 0;
}

}  // namespace

std::vector<KeyPlace> read_key_places(Game& game, const IniFile& file) {
    std::vector<KeyPlace> places;
    for (auto it = kKeyLabels.rbegin(); it != kKeyLabels.rend(); ++it) {
        const std::string label = *it;
        const std::string object = file.read_text(kKeyObjectsSection, label);
        if (!is_key_object(object)) {
            // The quoted name is cut to 40 bytes so that a damaged file cannot flood the log.
            const std::string named = object.empty()
                                          ? "no key object"
                                          : "\"" + object.substr(0, 40) + "\", no key object";
            core::print(game, 3,
                        std::string(kKeyboardFile) + ": [" + kKeyObjectsSection + "] names " +
                            named + " for the label \"" + label + "\"; the key is left out");
            continue;
        }
        places.push_back({label, object, finite_or_zero(file.read_number(label, "x", 0)),
                          finite_or_zero(file.read_number(label, "y", 0))});
    }
    return places;
}

std::vector<KeyPlace> load_key_places(Game& game) {
    const auto file = IniFile::load(game.platform().files(), kKeyboardFile);
    if (!file) {
        core::print(game, 3, std::string(kKeyboardFile) + ": cannot be read; no keys are made");
        return {};
    }
    return read_key_places(game, *file);
}

double key_screen_x(double layout_x) {
    // For example, layout x 100 gives 10 + 70 = 80.
    return 10 + 0.7 * layout_x;
}

double key_screen_y(double layout_y) {
    // Layout y 100 lies 60 px below the canvas's upper quarter.
    return 0.25 * kCanvasHeight + 0.6 * layout_y;
}

}  // namespace lf::ui
