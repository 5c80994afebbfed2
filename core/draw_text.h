#pragma once
// The text and sprite drawing that nearly every screen goes through. They run in the scope of
// the calling instance: what is not given comes from its position, scale, angle and opacity.
// A given colour, font or alignment stays the current one for every later draw.
#include <optional>
#include <string>
#include <string_view>

namespace lf {
class Instance;
}

namespace lf::core {

inline constexpr double kTextWrap = 245;
inline constexpr double kScaledTextWrap = 310;
inline constexpr double kShadowOffset = 4;

struct TextArgs {
    std::optional<double> x{}, y{};  // both, or the caller's position
    std::optional<int> colour{};     // white when not given
    std::optional<int> font{}, halign{}, valign{};
    std::optional<double> xscale{}, yscale{};  // times the caller's own when it has a sprite
    std::optional<double> alpha{}, angle{};
    std::optional<double> width{};  // in screen pixels, whatever the scale
    std::optional<double> sep{};
    bool outline = false;  // a drop shadow 4 px right and down
};

void scr_draw_text(Instance& self, const std::string& text, const TextArgs& args = {});
// The text with every "#" drawn as the sign, not as a line break (a place, a player's name).
std::string literal_hash(std::string_view text);
// The caller's sprite at its frame, scales times escaladoX and escaladoY, angle, blend, alpha.
void scr_draw_sprite_scaled(Instance& self);
void scr_draw_sprite_scaled(Instance& self, double x, double y, int sprite);
// Text at the caller's position moved by the extra scales, in the current colour.
void scr_draw_text_scaled(Instance& self, const std::string& text);
void scr_draw_text_scaled(Instance& self, const std::string& text, double x, double y);

}  // namespace lf::core
