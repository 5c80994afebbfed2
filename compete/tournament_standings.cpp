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
constexpr int kRed = 0x0000FF;  // #FF0000
constexpr std::size_t kNameCut = 20, kShortName = 14;

// Podium: name, score and avatar spots of places 1 to 3 (x from the left edge; the names and
// scores above the fourth row's line, the avatars below yinicial).
struct Podium {
    double name_x, name_dy, score_x, score_dy, avatar_x, avatar_dy;
};
constexpr Podium kPodium[3] = {
    {184, -111, 179, -95, 183, 249}, {68, -99, 68, -83, 70, 254}, {299, -99, 301, -83, 296, 254}};

// One tenth of the list background's height, less 1.5 px; the background stands 800 px tall
// once stretched, whatever its sprite's own size, so a row has room for its avatar.
constexpr double kRowPitch = 800.0 / 10 - 1.5;

ui::obj_move_view_rank_torneo* list_view(World& w) {
    return w.first<ui::obj_move_view_rank_torneo>().get();
}

}  // namespace

std::string standings_name(const std::string& name, double& scale) {
    // Cut by characters, not bytes, so a name never ends inside a letter.
    std::size_t chars = 0, end = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
        if (chars == kNameCut) break;
        ++chars;
        end = i + 1;
        while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
            ++end;
    }
    scale = chars < kShortName ? 0.55 : 0.44;
    return name.substr(0, end);
}

// [SECTION] opening -------------------------------------------------------------------------

void open_standings(obj_torneo& card) {
    Game& g = card.game();
    World& w = g.world();
    ui::openPopupRankTorneo(card);
    ui::obj_move_view_rank_torneo* list = list_view(w);
    if (!list) return;
    for (auto& old : w.every<obj_standings_torneo>())
        old->destroy();
    auto view = w.create<obj_standings_torneo>(list->x, list->y, list->depth - 1);
    view->cual_torneo = card.ref<obj_torneo>();
    view->mi_posicion = card.mi_posicion;
    view->mi_score = card.mi_score;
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

obj_standings_torneo::Spot obj_standings_torneo::row_spot(int i) const {
    const double base = margenYInicialTexto;
    if (i < 3) {
        const Podium& p = kPodium[i];
        return {x + p.name_x, base + p.name_dy, x + p.score_x, base + p.score_dy};
    }
    const double ry = base + margenY * (i - 3);
    return {x + 205, ry, x + 313, ry};
}

double obj_standings_torneo::own_row_y() const {
    const int last = static_cast<int>(std::max<long long>(num_participantes, 4)) - 1;
    return row_spot(last).name_y + kOwnRowGap;
}

int obj_standings_torneo::row_colour(int i) {
    if (mi_posicion && *mi_posicion == i + 1) return kCyan;
    return i < 3 ? kWhite : core::globals(game()).palette.color_azul_violet;
}

// Goes with the list view, and goes when it goes.
void obj_standings_torneo::on_step() {
    ui::obj_move_view_rank_torneo* list = list_view(world());
    if (!list) {
        destroy();
        return;
    }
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
    for (int i = 0; i < num_participantes && card && i < static_cast<int>(card->user_id.size());
         ++i) {
        if (i < 3)
            avatar(x + kPodium[i].avatar_x, yinicial + kPodium[i].avatar_dy, i, card->user_id[i]);
        else
            avatar(x + 119, row_spot(i).name_y + 15, i, card->user_id[i]);
    }
    if (own_row_shown()) avatar(x + 119, own_row_y() + 15, -1, user_id_text(game()));
    // The scroll reaches the last row (the own row included) and the background covers it.
    const double bottom =
        (own_row_shown()
             ? own_row_y()
             : row_spot(static_cast<int>(std::max<long long>(num_participantes, 1)) - 1).name_y) +
        80;
    if (auto* list = list_view(world()))
        list->drag.yfinal = std::max(yinicial, bottom - yinicial - kViewHeight + yinicial);
    world().with<ui::obj_listado_ranking>(
        [&](ui::obj_listado_ranking& l) { l.alto = bottom - l.y + 40; });
    botonesCreados = true;
}

void obj_standings_torneo::line(const std::string& s, double tx, double ty, double scale,
                                int colour, int font) {
    core::scr_draw_text(*this, s,
                        {.x = tx,
                         .y = ty,
                         .colour = colour,
                         .font = font,
                         .halign = 1,
                         .valign = 1,
                         .xscale = scale,
                         .yscale = scale});
}

void obj_standings_torneo::on_draw_gui() {
    obj_torneo* card = cual_torneo.get();
    if (!card) return;
    ui::draw_through_view(*this, 1, [&] {
        line(texto_torneo, x + kHeaderX, yinicial + 37, 0.66);
        line(texto_enganchado + std::to_string(card->num_cancion), x + kHeaderX, yinicial + 67,
             0.66);
        line(card->titulo, x + kHeaderX, yinicial + 88, 0.66);
        line(texto_dificultad, x + kHeaderX, yinicial + 133, 0.6, kRed);
        if (num_participantes < 1) return;
        draw_rows();
    });
    if (!botonesCreados && num_participantes >= 1) create_avatars();
}

void obj_standings_torneo::draw_rows() {
    obj_torneo* card = cual_torneo.get();
    const int rows = static_cast<int>(std::min<std::size_t>(
        static_cast<std::size_t>(num_participantes), card->user_nombre.size()));
    for (int i = 0; i < rows; ++i) {
        const int colour = row_colour(i);
        double scale = 0.55;
        const std::string name = standings_name(card->user_nombre[i], scale);
        const std::string score =
            i < static_cast<int>(card->user_score.size()) ? card->user_score[i] : "";
        const Spot s = row_spot(i);
        if (i < 3) {
            line(name, s.name_x, s.name_y, scale, colour, 0);
            line(score, s.score_x, s.score_y, scale, colour, 0);
            continue;
        }
        line(shown_place(i + 1), x + 46, s.name_y, 0.66, colour == kCyan ? kCyan : kWhite, 0);
        line(name, s.name_x, s.name_y, scale, colour, 2);
        line(score, s.score_x, s.score_y, scale, colour, 2);
    }
    if (!own_row_shown()) return;
    const double oy = own_row_y();
    double scale = 0.55;
    const std::string me =
        standings_name(core::value_text(core::getUserValue(game(), "username", "")), scale);
    line(shown_place(*mi_posicion), x + 46, oy, 0.66, kCyan, 0);
    line(me, x + 205, oy, scale, kCyan, 0);
    line(std::to_string(mi_score), x + 313, oy, scale, kCyan, 0);
}

}  // namespace lf::compete
