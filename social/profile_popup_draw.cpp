// The profile popup's drawing: the dark backdrop, then, once loaded, the popup, its pictures
// and its texts.
#include "core/core_globals.h"
#include "core/currencies.h"
#include "core/draw_text.h"
#include "core/percent_text.h"
#include "core/record_member.h"
#include "core/request_encoding.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/canvas.h"
#include "platform/root/platform.h"
#include "social/profile_popup.h"
#include "ui/overlay.h"

namespace lf::social {

namespace {

// Where the parts stand, from the popup's top-left corner.
constexpr double kCentreX = 170;
// kNameWrap is in screen pixels, after scaling; name_shift divides it by kNameScale to get the
// width in unscaled font pixels.
constexpr double kNameY = 200, kIdGap = 14, kNameWrap = 310, kNameScale = 0.53;
constexpr double kWordX = 250, kWordY = 160;
constexpr double kBoxY = 300, kDiamondBoxX = 88, kStarBoxX = 252, kBoxTextDx = 14;
constexpr double kWinRateY = 355, kWinRateScale = 0.83;
constexpr double kSongsTextX = 128, kSongsY = 412, kSongsWrap = 200, kCountX = 278;
constexpr double kMedalsY = 464, kMedalRowY = 496, kMedalPitch = 70, kMedalFirstX = 65;
constexpr double kMedalIconDx = -30, kMedalIconDy = -12, kMedalIconScale = 0.42;

Renderer& video(Instance& self) {
    return self.game().platform().video();
}

std::string count_text(double v) {
    return core::value_text(Value(v));
}

// The server value may be a boolean or a number, where 0 is offline. Anything else, a text
// included, counts as offline.
bool connected(const Value& record) {
    const Value c = core::member_of(record, "is_connected");
    if (c.is_boolean()) return c.get<bool>();
    return c.is_number() && c.get<double>() != 0;
}

// The popup's own scale and alpha are multiplied in, so a picture shrinks and fades with the
// popup. A sprite that is not found draws nothing.
void sprite_at(Instance& self, const char* name, double frame, double x, double y,
               double scale = 1) {
    auto sprite = self.game().sprites().find(name);
    if (!sprite) return;
    video(self).draw_sprite_ext({*sprite, frame, x, y, scale * self.image_xscale,
                                 scale * self.image_yscale, 0, kWhite, self.image_alpha});
}

void write(Instance& self, const ProfileText& t) {
    core::TextArgs a{.x = self.x + t.x,
                     .y = self.y + t.y,
                     .colour = t.colour,
                     .font = 0,
                     .halign = 1,
                     .valign = 1,
                     .xscale = t.scale,
                     .yscale = t.scale};
    // A wrap of -1 leaves width at its TextArgs default, which keeps the text on one line.
    if (t.wrap > 0) a.width = t.wrap;
    core::scr_draw_text(self, t.text, a);
}

}  // namespace

std::string win_rate_line(double winrate) {
    return "WinRate: " + core::percent_text(winrate) + "%";
}

// Measures the name unscaled, so the wrap width is 310 / 0.53, about 585 font pixels. The height
// is then scaled back and halved: a measured 40 gives 40 * 0.53 / 2 = 10.6. Texts are centred
// vertically, so moving the centre down by half the height keeps the name's top edge at kNameY
// however many lines it takes.
double obj_info_usuario::name_shift() {
    Renderer& r = video(*this);
    // The font is part of the renderer's shared state. Font 0, the one write() draws with, is set
    // for the measurement and the former font is put back for whoever draws next.
    const int font = r.state().font;
    r.state().font = 0;
    const double h = r.string_height(core::literal_hash(amigo_nombre), kNameWrap / kNameScale);
    r.state().font = font;
    return h * kNameScale / 2;
}

std::vector<ProfileText> obj_info_usuario::texts() {
    Game& g = game();
    const int violet = core::globals(g).palette.color_azul_violet;
    const double shift = name_shift();
    // The id line's centre lies kIdGap below the bottom of the name, which is two shifts under
    // kNameY: with a shift of 10.6 the name is centred at 210.6 and the id at 235.2. The name goes
    // through literal_hash here as in name_shift, so the measured text is the drawn one.
    std::vector<ProfileText> out = {
        {core::literal_hash(amigo_nombre), kCentreX, kNameY + shift, kNameScale, violet, kNameWrap},
        {"ID: " + core::value_text(amigo_id), kCentreX, kNameY + 2 * shift + kIdGap, kNameScale,
         violet},
    };
    // The same test guards the two boxes in draw_pictures; the amounts and their boxes must appear
    // together.
    if (soy_yo == 1) {
        const auto diamonds = core::balance(g, core::Currency::Diamonds);
        const auto stars = core::balance(g, core::Currency::Stars);
        out.push_back({"x" + std::to_string(diamonds), kDiamondBoxX + kBoxTextDx, kBoxY, 0.93});
        out.push_back({"x" + std::to_string(stars), kStarBoxX + kBoxTextDx, kBoxY, 0.93});
    }
    out.push_back({win_rate_line(winrate), kCentreX, kWinRateY, kWinRateScale, violet});
    out.push_back({core::getTranslate(g, "canciones_completadas", "Songs completed"), kSongsTextX,
                   kSongsY, 0.8, kWhite, kSongsWrap});
    out.push_back({count_text(canciones_completadas), kCountX, kSongsY, 1.2});
    out.push_back(
        {core::getTranslate(g, "medallero", "Tournament medals"), kCentreX, kMedalsY, 0.66});
    const double figures[] = {win_1, win_2, win_3, total};
    // The four columns stand at 65, 135, 205 and 275. The last one, the total, has no medal beside
    // it.
    for (int i = 0; i < 4; ++i)
        out.push_back({count_text(figures[i]), kMedalFirstX + kMedalPitch * i, kMedalRowY, 0.53});
    return out;
}

void obj_info_usuario::draw_pictures() {
    game().draw_self(*this);
    sprite_at(*this, "spr_estado_palabra", connected(userData) ? 1 : 0, x + kWordX, y + kWordY);
    if (soy_yo == 1) {
        sprite_at(*this, "spr_cuadro_diam_estadist", 0, x + kDiamondBoxX, y + kBoxY);
        sprite_at(*this, "spr_cuadro_estrellas_estadist", 0, x + kStarBoxX, y + kBoxY);
    }
    // Each medal stands 30 left of and 12 above its count, so at x 35, 105 and 175; the frame
    // number picks the medal for win_1, win_2 and win_3 in turn.
    for (int i = 0; i < 3; ++i)
        sprite_at(*this, "spr_medalla_torneo", i, x + kMedalFirstX + kMedalPitch * i + kMedalIconDx,
                  y + kMedalRowY + kMedalIconDy, kMedalIconScale);
}

void obj_info_usuario::on_draw() {
    // Drawn before the loaded check, so the screen is already dark while the data is on its way.
    // The canvas size goes into the scale fields and the position is the origin, so the popup's
    // own place and scale do not matter.
    if (backdrop_alpha > 0)
        if (auto dark = game().sprites().find("spr_oscuro"))
            video(*this).draw_sprite_ext({*dark, 0, 0, 0, kCanvasWidth, kCanvasHeight, 0, kWhite,
                                          backdrop_alpha * ui::kOverlayShade});
    if (!informacion_cargada) return;
    draw_pictures();
    for (const ProfileText& t : texts())
        write(*this, t);
}

}  // namespace lf::social
