/*
 * Lays out and draws one leaderboard row at a time for the lists that share this look. An index
 * below kPodiumPlaces takes its positions from the fixed podium table, while later ones are spaced
 * by the caller's step and drawn on one line. The functions keep no state: the caller passes the
 * origin, style and finished texts on each call, and the row's colour also decides whether a plate
 * goes behind it.
 */
#include "ui/ranking_rows.h"

#include "core/core_globals.h"
#include "core/draw_text.h"
#include "engine/game.h"
#include "platform/canvas.h"
#include "platform/device/toasts.h"
#include "platform/root/platform.h"

namespace lf::ui {

PodiumSpot podium_spot(int place) {
    // First place in the middle and higher, second on the left, third on the right.
    switch (place) {
        case 0:
            return {{184, 314}, {179, 330}, {183, 249}};
        case 1:
            return {{68, 326}, {68, 342}, {70, 254}};
        // Any place other than 0 and 1 lands here, so callers check the index against
        // kPodiumPlaces first.
        default:
            return {{299, 326}, {301, 342}, {296, 254}};
    }
}

std::string cut_name(std::string_view name) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so only first bytes
        // are counted.
        const bool lead = (static_cast<unsigned char>(name[i]) & 0xC0) != 0x80;
        // The count is compared before it is raised: the 21st character finds 20 and the name ends
        // just before it. A name of exactly 20 is returned whole, and no character is split.
        if (lead && chars++ == kNameLength) return std::string(name.substr(0, i));
    }
    return std::string(name);
}

double row_text_scale(std::string_view cut) {
    // 13 characters still get 0.55; 14 get 0.44.
    return utf8_length(cut) < kShortName ? 0.55 : 0.44;
}

double row_dy(int index, double step) {
    // Row 3 stands at 425; with a step of 80, row 5 stands at 425 + 80 * 2 = 585.
    return kFirstRowDy + step * (index - kPodiumPlaces);
}

Offset avatar_spot(int index, double step) {
    if (index < kPodiumPlaces) return podium_spot(index).avatar;
    return {kAvatarDx, row_dy(index, step) + kAvatarDy};
}

int ranking_row_colour(Game& game, int index, bool own) {
    // Checked first, so the player's colour also wins on the podium.
    if (own) return kOwnRowColour;
    return index < kPodiumPlaces ? kWhite : core::globals(game).palette.color_azul_violet;
}

void draw_ranking_text(Instance& self, const std::string& s, double x, double y, int colour,
                       double scale, int font) {
    core::scr_draw_text(self, s,
                        {.x = x,
                         .y = y,
                         .colour = colour,
                         .font = font,
                         .halign = 1,
                         .valign = 1,
                         .xscale = scale,
                         .yscale = scale});
}

namespace {

// The rows' violet texts stand on a light plate; the place beside it stays white on the list,
// and the player's own cyan rows stand out on the list itself.
void draw_name_plate(Instance& self, double x0, double y) {
    constexpr int kPlate = 0xFBEDEE;  // #EEEDFB
    constexpr double kLeft = 158, kRight = 342, kHalfHeight = 21;
    Renderer& r = self.game().platform().video();
    DrawState& s = r.state();
    // The renderer's draw state is shared, so it is copied here and put back after the plate;
    // otherwise later drawing would inherit this colour and alpha.
    const DrawState kept = s;
    s.colour = kPlate;
    s.alpha = 1;
    r.draw_rectangle(x0 + kLeft, y - kHalfHeight, x0 + kRight, y + kHalfHeight, false);
    s = kept;
}

}  // namespace

void draw_ranking_row(Instance& self, const RankingStyle& style, double x0, double y0, int index,
                      const RankingRowText& row) {
    if (index >= kPodiumPlaces) {
        draw_ranking_line(self, style, x0, y0 + row_dy(index, style.step) + style.text_dy, row);
        return;
    }
    // A podium row draws neither its place nor a plate, and style.text_dy does not apply to it.
    const PodiumSpot spot = podium_spot(index);
    draw_ranking_text(self, row.name, x0 + spot.name.dx, y0 + spot.name.dy, row.colour, row.scale,
                      0);
    draw_ranking_text(self, row.score, x0 + spot.score.dx, y0 + spot.score.dy, row.colour,
                      row.scale, style.podium_score_font);
}

void draw_ranking_line(Instance& self, const RankingStyle& style, double x0, double y,
                       const RankingRowText& row) {
    // The colour alone tells an own row from the rest. The plate goes first, or it would cover the
    // name and score.
    if (row.colour != kOwnRowColour) draw_name_plate(self, x0, y);
    draw_ranking_text(self, row.place, x0 + kPlaceDx, y, row.place_colour, style.place_scale, 0);
    draw_ranking_text(self, row.name, x0 + kNameDx, y, row.colour, row.scale, style.name_font);
    draw_ranking_text(self, row.score, x0 + kScoreDx, y, row.colour, row.scale, style.score_font);
}

}  // namespace lf::ui
