/*
 * Shows one card's standings inside the ranking popup: a header, podium, rows and, where needed,
 * the player's own row below them. open_standings opens the popup and copies the card's figures
 * into a view, while names, ids and scores are read from the card as they are drawn. The view
 * lives as long as the popup's list. row_spot and own_row_y supply the heights from which the own
 * row, the avatars and the scroll range are worked out.
 */
#include "compete/tournament_standings.h"

#include "compete/tournament_card.h"
#include "compete/tournament_values.h"
#include "core/audio.h"
#include "core/core_globals.h"
#include "core/currencies.h"
#include "core/draw_text.h"
#include "core/request_encoding.h"
#include "core/translate.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/canvas.h"
#include "platform/root/platform.h"
#include "platform/video/colour.h"
#include "ui/avatar.h"
#include "ui/popup_ranking.h"
#include "ui/popup_view.h"

namespace lf::compete {

namespace {

constexpr double kHeaderX = 185;
constexpr double kFourthRowDy = 425;
constexpr double kViewHeight = kCanvasHeight * (1 - ui::kPopupTopShare);
constexpr int kCyan = kOwnRowColour;
// The red component sits in the low byte of a colour, so 0xFF0000 would be blue here.
constexpr int kRed = 0x0000FF;  // #FF0000

// One tenth of the list background's height, less 1.5 px; the background stands 800 px tall
// once stretched, whatever its sprite's own size, so a row has room for its avatar.
constexpr double kRowPitch = 800.0 / 10 - 1.5;

// Returns null when no list exists, which the callers take as the popup being closed.
ui::obj_move_view_rank_torneo* list_view(World& w) {
    return w.first<ui::obj_move_view_rank_torneo>().get();
}

}  // namespace

// Scale is an output: it is computed from the shortened name, so it must be used with the returned
// text and not with the full name.
std::string standings_name(const std::string& name, double& scale) {
    std::string cut = ui::cut_name(name);
    scale = ui::row_text_scale(cut);
    return cut;
}

// [SECTION] opening -------------------------------------------------------------------------

void open_standings(obj_torneo& card) {
    Game& g = card.game();
    World& w = g.world();
    ui::openPopupRankTorneo(card);
    ui::obj_move_view_rank_torneo* list = list_view(w);
    // The popup is opened first because the view takes its position, depth and lifetime from the
    // list; without a list no view is made.
    if (!list) return;
    // Removes views left from an earlier opening, so that two sets of standings are not drawn over
    // each other.
    for (auto& old : w.every<obj_standings_torneo>())
        old->destroy();
    auto view = w.create<obj_standings_torneo>(list->x, list->y, list->depth - 1);
    view->cual_torneo = card.ref<obj_torneo>();
    view->mi_posicion = card.mi_posicion;
    view->mi_score = card.mi_score;
    // Limits the count to the rows the standings can show; the narrowing of this number to int
    // further down relies on it.
    view->num_participantes = std::min<long long>(card.num_participantes, kStandingsRows);
    view->premio_1 = card.premio_1;
    view->premio_2 = card.premio_2;
    view->premio_3 = card.premio_3;
    view->texto_torneo = core::getTranslate(g, "torneo");
    view->texto_enganchado = core::getTranslate(g, "enganchado");
    view->yinicial = list->y;
    view->margenYInicialTexto = list->y + kFourthRowDy;
    view->margenY = kRowPitch;
}

// [SECTION] the view ------------------------------------------------------------------------

// The rows stand from the fourth row's line, which the podium stands above.
double obj_standings_torneo::rows_top() const {
    return margenYInicialTexto - ui::kFirstRowDy;
}

// Takes a zero-based row. Podium places have separate spots for name and score, while later rows
// put both on one line, spaced by margenY.
obj_standings_torneo::Spot obj_standings_torneo::row_spot(int i) const {
    const double y0 = rows_top();
    if (i < ui::kPodiumPlaces) {
        const ui::PodiumSpot p = ui::podium_spot(i);
        return {x + p.name.dx, y0 + p.name.dy, x + p.score.dx, y0 + p.score.dy};
    }
    const double ry = y0 + ui::row_dy(i, margenY);
    return {x + ui::kNameDx, ry, x + ui::kScoreDx, ry};
}

double obj_standings_torneo::own_row_y() const {
    // At least four rows are assumed, so the own row never rises into the podium. Two participants
    // give last = 3, and ten give last = 9.
    const int last = static_cast<int>(std::max<long long>(num_participantes, 4)) - 1;
    return row_spot(last).name_y + kOwnRowGap;
}

int obj_standings_torneo::row_colour(int i) {
    // Places start at 1 and rows at 0, so place 5 matches row 4. Without a place no row is marked
    // as the player's.
    return ui::ranking_row_colour(game(), i, mi_posicion && *mi_posicion == i + 1);
}

// Goes with the list view, and goes when it goes.
void obj_standings_torneo::on_step() {
    ui::obj_move_view_rank_torneo* list = list_view(world());
    if (!list) {
        destroy();
        return;
    }
    // Only x follows the list, so the standings slide sideways with it; the heights stay based on
    // the yinicial taken at opening.
    x = list->x;
}

void obj_standings_torneo::create_avatars() {
    obj_torneo* card = cual_torneo.get();
    World& w = world();
    const auto avatar = [&](double ax, double ay, int place, const std::string& id) {
        w.create<ui::obj_avatar_ranking>(ax, ay, depth - 1, [&](ui::obj_avatar_ranking& a) {
            a.rankingPosition = place;
            a.mi_view = 1;
            a.userData = Value{{"id", id}};
        });
    };
    // The ids may be fewer than the participants, since a finished card takes its count from
    // entries_count and its rows from entries. A count of 80 with 20 entries makes 20 avatars.
    for (int i = 0; i < num_participantes && card && i < static_cast<int>(card->user_id.size());
         ++i) {
        const ui::Offset at = ui::avatar_spot(i, margenY);
        avatar(x + at.dx, rows_top() + at.dy, i, card->user_id[i]);
    }
    // The own row passes -1 as its ranking position, which keeps it apart from the zero-based list
    // rows.
    if (own_row_shown())
        avatar(x + ui::kAvatarDx, own_row_y() + ui::kAvatarDy, -1, user_id_text(game()));
    // The scroll reaches the last row (the own row included) and the background covers it.
    const double bottom =
        (own_row_shown()
             ? own_row_y()
             : row_spot(static_cast<int>(std::max<long long>(num_participantes, 1)) - 1).name_y) +
        80;
    // The scroll ends where the view's lower edge meets the bottom. With yinicial 100, bottom 1500
    // and a view height of 1000 it ends at 500; a list shorter than the view is held at yinicial
    // and does not scroll.
    if (auto* list = list_view(world()))
        list->drag.yfinal = std::max(yinicial, bottom - yinicial - kViewHeight + yinicial);
    world().with<ui::obj_listado_ranking>(
        [&](ui::obj_listado_ranking& l) { l.alto = bottom - l.y + 40; });
    // Stops on_draw_gui from creating a second set of avatars on the next frame.
    botonesCreados = true;
}

void obj_standings_torneo::line(const std::string& s, double tx, double ty, double scale,
                                int colour, int font) {
    ui::draw_ranking_text(*this, s, tx, ty, colour, scale, font);
}

void obj_standings_torneo::on_draw_gui() {
    obj_torneo* card = cual_torneo.get();
    // The card is held by reference and may be gone before the view, in which case nothing is
    // drawn.
    if (!card) return;
    ui::draw_through_view(*this, 1, [&] {
        line(texto_torneo, x + kHeaderX, yinicial + 37, 0.66);
        line(texto_enganchado + std::to_string(card->num_cancion), x + kHeaderX, yinicial + 67,
             0.66);
        line(card->titulo, x + kHeaderX, yinicial + 88, 0.66);
        line(texto_dificultad, x + kHeaderX, yinicial + 133, 0.6, kRed);
        // With no participants the header stands alone, and the same condition below keeps avatars
        // from being made.
        if (num_participantes < 1) return;
        draw_rows();
    });
    if (!botonesCreados && num_participantes >= 1) create_avatars();
}

void obj_standings_torneo::draw_rows() {
    obj_torneo* card = cual_torneo.get();
    ui::RankingStyle style{.step = margenY,
                           .text_dy = 0,
                           .place_scale = 0.66,
                           .podium_score_font = 0,
                           .name_font = 2,
                           .score_font = 2};
    // Bounded by the names actually held as well as by the count, so user_nombre is not read past
    // its end. The caller has already checked that the card exists and the count is at least 1.
    const int rows = static_cast<int>(std::min<std::size_t>(
        static_cast<std::size_t>(num_participantes), card->user_nombre.size()));
    for (int i = 0; i < rows; ++i) {
        const int colour = row_colour(i);
        double scale = 0;
        std::string name = standings_name(card->user_nombre[i], scale);
        std::string score =
            i < static_cast<int>(card->user_score.size()) ? card->user_score[i] : "";
        ui::draw_ranking_row(*this, style, x, rows_top(), i,
                             {.place = core::literal_hash("#" + shown_place(i + 1)),
                              .name = core::literal_hash(name),
                              .score = std::move(score),
                              .scale = scale,
                              .colour = colour,
                              .place_colour = colour == kCyan ? kCyan : kWhite});
    }
    // The line below dereferences mi_posicion, so own_row_shown must be false for a player without
    // a place.
    if (!own_row_shown()) return;
    double scale = 0;
    std::string me =
        standings_name(core::value_text(core::getUserValue(game(), "username", "")), scale);
    // Changed only after the loop, so the list rows keep font 2 and the own row alone uses font 0.
    style.name_font = style.score_font = 0;
    ui::draw_ranking_line(*this, style, x, own_row_y(),
                          {.place = core::literal_hash("#" + shown_place(*mi_posicion)),
                           .name = core::literal_hash(me),
                           .score = std::to_string(mi_score),
                           .scale = scale,
                           .colour = kCyan,
                           .place_colour = kCyan});
}

}  // namespace lf::compete
