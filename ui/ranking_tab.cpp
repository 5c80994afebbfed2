/*
 * Creates the three difficulty tabs and opens the leaderboard when one is clicked; a tab's x at
 * creation fixes its difficulty, which then picks its label and colour and is passed on to the
 * popup.
 */
#include "ui/ranking_tab.h"

#include "core/core_globals.h"
#include "core/draw_text.h"
#include "core/translate.h"
#include "engine/game.h"
#include "ui/popup_ranking.h"
#include "ui/upper_case.h"

namespace lf::ui {

namespace {

constexpr int kRed = 0x0000FF;  // #FF0000 in the runtime's 0xBBGGRR form
constexpr double kLabelScale = 0.5;

}  // namespace

// Both borders are left out of the middle range: 60 gives 1, 180 gives 2 and 300 gives 3, but 100
// and 200 give 0.
int ranking_tab_difficulty(double x) {
    if (x < 100) return 1;
    if (x > 100 && x < 200) return 2;
    return x > 200 ? 3 : 0;
}

void obj_ranking::on_create() {
    obj_parent_botones::on_create();
    if (auto spr = game().sprites().find("spr_aleatorio_cuadro")) sprite_index = *spr;
    dificultad = ranking_tab_difficulty(x);
    const core::Palette& p = core::globals(game()).palette;
    const char* keys[] = {"easy", "normal", "hard"};
    const int colours[] = {p.color_verde_claro, p.color_amarillo, kRed};
    // Difficulty 0 would index the tables at -1, so such a tab keeps an empty label, and
    // on_click() ignores it.
    if (dificultad == 0) return;
    // The two tables run in the same order and start at 0, hence the - 1: difficulty 3 takes
    // "hard" and red.
    texto = utf8_upper(core::getTranslate(game(), keys[dificultad - 1]));
    el_color = colours[dificultad - 1];
}

// The frame loads the current song itself.
void obj_ranking::on_click() {
    if (dificultad != 0) openPopupRanking(*this, 0, dificultad);
}

void obj_ranking::on_draw() {
    ownDraw();
    core::scr_draw_text(*this, texto,
                        {.colour = el_color,
                         .font = 0,
                         .halign = 1,
                         .valign = 1,
                         .xscale = kLabelScale,
                         .yscale = kLabelScale});
}

void create_ranking_tabs(World& world, double y, double depth) {
    for (double x : kRankingTabX)
        world.create<obj_ranking>(x, y, depth);
}

}  // namespace lf::ui
