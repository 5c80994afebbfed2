/*
 * Animates the play screen's short lane effects and draws the song labels. The effects start
 * invisible and wait for a trigger from outside: `animar` for a bar, animate() for a miss mark,
 * `sumar` for a light. Their own steps then raise and fade the alpha without further calls. The
 * difficulty label measures the same text that the name label draws, so the two stay on one line.
 */
#include "songs/play/lane_effects.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "core/core_globals.h"
#include "core/draw_text.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "platform/video/colour.h"
#include "songs/play/sprite_use.h"
#include "songs/song_globals.h"

namespace lf::songs {

namespace {

// At these rates a bar takes about ten steps to reach 0.75 and fifteen to fade out; the strip
// takes 14 to widen and about twenty to fade.
constexpr double kBarRise = 0.075, kBarFall = 0.05;
constexpr double kStripGrow = 0.075, kStripFade = 0.05;
constexpr double kLightRise = 0.075, kLightFall = 0.033;
constexpr double kMissAlpha = 0.6, kMissFade = 0.02;
constexpr int kWhite = 0xFFFFFF;
constexpr double kLabelScale = 0.5;
constexpr double kLabelWidth = 230;  // a long name wraps before the pause button's corner
constexpr double kLabelGap = 6;

// The number may be stored as text or as a number. Text is read directly because dump() would put
// quotation marks round it.
std::string song_name_text(Game& game) {
    const SongGlobals& s = globals(game);
    const std::string number = s.numero_cancion.is_string() ? s.numero_cancion.get<std::string>()
                                                            : s.numero_cancion.dump();
    return number + " - " + s.texto_band;
}

core::TextArgs label_args(int colour) {
    return {.colour = colour,
            .font = 0,
            .halign = 0,
            .valign = 1,
            .xscale = kLabelScale,
            .yscale = kLabelScale,
            .width = kLabelWidth};
}

// Where the difficulty follows the song name on its line: just after the name's text.
std::optional<std::pair<double, double>> after_song_name(Instance& self) {
    auto name = self.world().first<obj_nombrecancion_UIgameplay>();
    Game& game = self.game();
    if (!name) return std::nullopt;
    Renderer& r = game.platform().video();
    const int font = r.state().font;
    r.state().font = 0;
    // Measuring happens at full size, so the wrap limit of 230 becomes 460 and the result is
    // halved: a text 300 wide puts the difficulty 150 + 6 to the right of the name. The renderer's
    // font is shared, so it is put back afterwards.
    const double width =
        r.string_width(song_name_text(game), kLabelWidth / kLabelScale) * kLabelScale;
    r.state().font = font;
    return std::pair{name->x + width + kLabelGap, name->y};
}

}  // namespace

void obj_barraparent::on_create() {
    use_sprite(*this, "spr_barra_carril");
    image_alpha = 0;
    image_speed = 0;
}

void obj_barraparent::on_step() {
    step_bar();
    step_strip();
}

// The strip is requested on each rising step, and `animar` clears itself at the peak. A new flash
// during the fall climbs from the current alpha instead of starting at zero.
void obj_barraparent::step_bar() {
    if (animar == 1) {
        strip_requested_ = true;
        image_alpha = std::min(alphaMax, image_alpha + kBarRise);
        if (image_alpha >= alphaMax) animar = 0;
    } else if (image_alpha > 0) {
        image_alpha = std::max(0.0, image_alpha - kBarFall);
    }
}

// The strip widens at full alpha, then fades, then folds back to nothing.
void obj_barraparent::step_strip() {
    // One request runs all three phases, one change per step. A hit while the strip fades does not
    // widen it again, because the width is reset only once the alpha has reached zero.
    if (!strip_requested_) return;
    if (xScaleBarra < 1) {
        xScaleBarra = std::min(1.0, xScaleBarra + kStripGrow);
        alphaBarra = 1;
    } else if (alphaBarra > 0) {
        alphaBarra = std::max(0.0, alphaBarra - kStripFade);
    } else {
        xScaleBarra = 0;
        strip_requested_ = false;
    }
}

// The strip is drawn by lending this instance another look for one call. Every borrowed field must
// be restored: the frame carries the lane's colour, and step_bar goes on fading from image_alpha.
// White keeps a special note's tint off the strip.
void obj_barraparent::on_draw() {
    game().draw_self(*this);
    if (xScaleBarra <= 0) return;
    const int own = sprite_index, blend = image_blend;
    const double sx = image_xscale, alpha = image_alpha, frame = image_index;
    use_sprite(*this, "spr_fx_barra");
    image_index = 0;
    image_xscale = xScaleBarra;
    image_alpha = alphaBarra;
    image_blend = kWhite;
    game().draw_self(*this);
    sprite_index = own;
    image_index = frame;
    image_blend = blend;
    image_xscale = sx;
    image_alpha = alpha;
}

void obj_miss::on_create() {
    use_sprite(*this, "spr_miss");
    image_xscale = image_yscale = 0.15;
    image_alpha = 0;
}

void obj_miss::animate() {
    image_alpha = kMissAlpha;
    image_angle = angleOfAnimation;
}

// From 0.6 the mark fades in about 30 steps, but its 30 degrees are gone after 15, so it stands
// upright for the second half.
void obj_miss::on_step() {
    if (image_alpha <= 0) return;
    image_alpha = std::max(0.0, image_alpha - kMissFade);
    if (image_angle > 0) image_angle = std::max(0.0, image_angle - turn_per_frame);
}

void obj_luz::on_create() {
    use_sprite(*this, "spr_luz");
    image_alpha = 0;
    image_blend = kWhite;
}

void obj_luz::on_step() {
    if (sumar) {
        image_alpha += kLightRise;
        // The test is for more than 1, so the light peaks at about 1.05 after 14 steps before it
        // starts to fall.
        if (image_alpha > 1) sumar = false;
    } else if (image_alpha > 0) {
        image_alpha = std::max(0.0, image_alpha - kLightFall);
    }
}

void obj_efectodesaparece::on_create() {
    use_sprite(*this, "spr_efectodesaparece");
    image_speed = 0.5;
}

void obj_nombrecancion_UIgameplay::on_draw_gui() {
    core::scr_draw_text(*this, song_name_text(game()), label_args(kWhite));
}

std::string difficulty_label(const std::string& difficulty) {
    std::string upper = difficulty;
    // toupper is undefined for negative values, which a plain char can hold, hence the unsigned
    // char parameter.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return "| " + upper;
}

// The match is exact and in lower case; any other text, empty included, gets the yellow.
int difficulty_colour(const std::string& difficulty) {
    if (difficulty == "easy") return make_colour_rgb(0x6F, 0xEE, 0x6F);
    if (difficulty == "hard") return make_colour_rgb(0xF6, 0x56, 0x83);
    return make_colour_rgb(0xF6, 0xE9, 0x56);
}

void obj_dificultad_UIgameplay::on_draw_gui() {
    const std::string& d = core::globals(game()).duel.dificultad_string;
    core::TextArgs args = label_args(difficulty_colour(d));
    if (const auto at = after_song_name(*this)) args.x = at->first, args.y = at->second;
    core::scr_draw_text(*this, difficulty_label(d), args);
}

}  // namespace lf::songs
