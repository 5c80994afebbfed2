// The song leaderboard's list view: the song's header, the podium of the first three rows and
// the numbered rows under it, each with its avatar; the player's own rows stand out in cyan.
#include <algorithm>
#include <string>

#include "core/core_globals.h"
#include "core/draw_text.h"
#include "engine/game.h"
#include "platform/canvas.h"
#include "ui/avatar.h"
#include "ui/popup_parts.h"
#include "ui/popup_view.h"

namespace lf::ui {

namespace {

constexpr int kRed = 0x0000FF;
constexpr double kHeaderDx = 185;
constexpr double kRemixDy = 37, kBandDy = 61, kLengthDy = 88, kDifficultyDy = 133;
constexpr double kRowTextDy = 15;

// The distance between rows comes from the list's art: a tenth of the sprite's height less 1.5, so
// a sprite 815 high gives 81.5 - 1.5 = 80. Without the sprite it falls back to kRowHeight.
double row_step(Game& game) {
    auto spr = game.sprites().find("spr_listado_ranking");
    const SpriteInfo* info = spr ? game.sprites().get(*spr) : nullptr;
    return info ? info->height / 10.0 - 1.5 : kRowHeight;
}

}  // namespace

void obj_move_view_ranking::on_create() {
    PopupListView::on_create();
    const core::Palette& p = core::globals(game()).palette;
    // Any dif other than 1 and 3 reads as normal, not just 2.
    switch (dif) {
        case 1:
            texto_dificultad = "EASY", color_dificultad = p.color_verde_claro;
            break;
        case 3:
            texto_dificultad = "HARD", color_dificultad = kRed;
            break;
        default:
            texto_dificultad = "NORMAL", color_dificultad = p.color_amarillo;
    }
}

// Replaces the rows and works out again which of them are the player's. maximo is the last index
// and not the count: five rows give 4, and an empty list gives -1, which leaves listo false so
// that no rows or avatars are made.
void obj_move_view_ranking::set_rows(std::vector<TopPlayerRow> rows, std::int64_t own_id) {
    arrayTopPlayersStructs = std::move(rows);
    mis_posiciones.clear();
    maximo = static_cast<int>(arrayTopPlayersStructs.size()) - 1;
    for (int i = 0; i <= maximo; ++i) {
        TopPlayerRow& row = arrayTopPlayersStructs[static_cast<size_t>(i)];
        if (row.id_usuario != own_id) continue;
        row.is_connected = true;
        // The same id may stand on several rows; each one is marked and later drawn in the
        // player's colour.
        mis_posiciones.push_back(i);
    }
    listo = maximo >= 0;
}

int obj_move_view_ranking::row_colour(int index) {
    const bool own =
        std::find(mis_posiciones.begin(), mis_posiciones.end(), index) != mis_posiciones.end();
    return ranking_row_colour(game(), index, own);
}

// Made once, on the first frame with rows; the list background grows to hold them.
void obj_move_view_ranking::make_avatars() {
    // on_draw_gui() tests this flag, so the avatars are not created again on the next frame.
    botonesCreados = true;
    // Counted from the first position and with the same step as draw_rows(), so avatars and texts
    // line up whatever x and y are now.
    const double x0 = xstart, y0 = ystart, step = row_step(game());
    for (int i = 0; i <= maximo; ++i) {
        const TopPlayerRow& row = arrayTopPlayersStructs[static_cast<size_t>(i)];
        const Offset at = avatar_spot(i, step);
        world()
            .create<obj_avatar_ranking>(x0 + at.dx, y0 + at.dy, depth - 1,
                                        [&](obj_avatar_ranking& a) {
                                            a.mi_view = cualview;
                                            // Podium rows pass their index 0 to 2; rows below the
                                            // podium pass -1.
                                            a.rankingPosition = i < kPodiumPlaces ? i : -1;
                                        })
            ->userData = Value{{"is_connected", row.is_connected},
                               {"id_usuario", row.id_usuario},
                               {"username", row.username}};
    }
    // The height uses kRowHeight and not the art's step: ten rows put yfinal 800 below the list's
    // start and make the background 80 * 10 + 320 = 1120 high.
    const double rows = maximo + 1;
    drag.yfinal = y0 + kRowHeight * rows;
    world().with<obj_listado_ranking>(
        [rows](obj_listado_ranking& b) { b.alto = kRowHeight * rows + kBackgroundBase; });
}

void obj_move_view_ranking::on_draw_gui() {
    // Rows can arrive after the list was created, so their presence is checked on each draw. This
    // stands outside draw_through_view(), so a hidden view does not hold the avatars back.
    if (listo && maximo >= 0 && !botonesCreados) make_avatars();
    draw_through_view(*this, cualview, [this] {
        draw_header();
        // The header is drawn without waiting for rows, so the song's details already show while
        // the list is empty.
        if (listo && maximo >= 0) draw_rows();
    });
}

void obj_move_view_ranking::draw_header() {
    const double x0 = xstart + kHeaderDx, y0 = ystart;
    const auto line = [&](const std::string& text, double dy, int colour, double scale) {
        draw_ranking_text(*this, text, x0, y0 + dy, colour, scale, 0);
    };
    line(remix, kRemixDy, kWhite, 0.5);
    line(band, kBandDy, kWhite, 0.7);
    line(minutos + ":" + segundos, kLengthDy, kWhite, 0.5);
    line(texto_dificultad, kDifficultyDy, color_dificultad, 0.7);
}

void obj_move_view_ranking::draw_rows() {
    const RankingStyle style{.step = row_step(game()),
                             .text_dy = kRowTextDy,
                             .place_scale = 0.6,
                             .podium_score_font = 2,
                             .name_font = 0,
                             .score_font = 2};
    for (int i = 0; i <= maximo; ++i) {
        const TopPlayerRow& row = arrayTopPlayersStructs[static_cast<size_t>(i)];
        // Cut before anything else: the scale below is chosen from the cut name's own length, not
        // from the text literal_hash() returns.
        const std::string cut = cut_name(row.username);
        // Indices count from 0 and places from 1, so row 3 reads "#4". The place and the name can
        // hold a '#' and go through literal_hash(); the score is a plain number and needs none.
        draw_ranking_row(*this, style, xstart, ystart, i,
                         {.place = core::literal_hash("#" + std::to_string(i + 1)),
                          .name = core::literal_hash(cut),
                          .score = std::to_string(row.userScore),
                          .scale = row_text_scale(cut),
                          .colour = row_colour(i),
                          .place_colour = kWhite});
    }
}

}  // namespace lf::ui
