// The end screen's result rows: one column for one player, two columns for two players.
#include "core/translate.h"
#include "engine/game.h"
#include "songs/play/end_badges.h"
#include "songs/play/end_buttons.h"
#include "songs/play/end_rows.h"
#include "songs/play/end_screen.h"
#include "songs/play/play_globals.h"
#include "songs/play/play_request.h"
#include "songs/play/position_label.h"

namespace lf::songs {

namespace {

// Over the panel: the headline band on top, the rows in its body, the buttons at its foot.
constexpr double kFirstRowY = 366;
constexpr double kRowStep = 38;
constexpr double kOneColumnX = 300;
constexpr double kPlayer1X = kCanvasWidth * 0.45;
constexpr double kPlayer2X = kCanvasWidth * 0.7;
constexpr double kTwoPlayerScale = 0.55;
constexpr double kTwoPlayerLabelX = 24;
constexpr double kButtonsY = 580;
constexpr double kRestartX = 76, kContinueX = 236;
constexpr double kPositionX = 125, kRankingX = 280, kPositionY = 326;
constexpr double kRankingScale = 0.55;
constexpr double kRecordX = 300, kRecordY = 198;
constexpr double kRowDepth = -1001, kBadgeDepth = -1002;

template <class Row>
void row(World& world, double x, int line, bool label = true, double scale = 0.6) {
    world.create<Row>(x, kFirstRowY + line * kRowStep, kRowDepth, [&](Row& r) {
        r.con_texto = label;
        r.escala = scale;
        // Player 2's labels start at the panel's left edge, clear of player 1's column.
        if (scale == kTwoPlayerScale) r.label_gap = x - kTwoPlayerLabelX;
    });
}

}  // namespace

// Laid out again after a tournament reply: the rows and buttons are made anew, not doubled.
void obj_fin::lay_out() {
    for (const auto& r : world().every<obj_parentpalabras>())
        r->destroy();
    for (const auto& b : world().every<obj_boton_restart_fin>())
        b->destroy();
    for (const auto& b : world().every<obj_continuar>())
        b->destroy();
    if (two_players())
        lay_out_two_players();
    else
        lay_out_one_player();
}

void obj_fin::lay_out_one_player() {
    World& w = world();
    if (pasorecord && !w.exists<obj_nuevo>()) w.create<obj_nuevo>(kRecordX, kRecordY, kBadgeDepth);
    if (!play_request(game()).jugando_torneo) {
        if (!w.exists<obj_puesto_fin_cancion>()) {
            auto label = w.create<obj_puesto_fin_cancion>(kPositionX, kPositionY, kRowDepth);
            // An answer that came before the label was laid out shows at once.
            if (label && score_answered) label->show(puesto);
        }
        if (!w.exists<obj_ranking_fin>())
            w.create<obj_ranking_fin>(kRankingX, kPositionY, kRowDepth, [](obj_ranking_fin& b) {
                b.image_xscale = b.image_yscale = kRankingScale;
            });
        w.create<obj_boton_restart_fin>(kRestartX, kButtonsY, kRowDepth);
    }
    row<obj_scorefin>(w, kOneColumnX, 0);
    row<obj_combomax>(w, kOneColumnX, 1);
    row<obj_scorepresicion>(w, kOneColumnX, 2);
    row<obj_erradas>(w, kOneColumnX, 3);
    row<obj_diamantes_final>(w, kOneColumnX, 4);
    w.create<obj_continuar>(kContinueX, kButtonsY, kRowDepth);
}

// The winner is named on the scores as played, before the least score was applied.
void obj_fin::lay_out_two_players() {
    World& w = world();
    texto = core::getTranslate(game(), winner_key(puntaje_jugado, play_globals(game()).puntajep2));
    row<obj_scorefin>(w, kPlayer1X, 0, false, kTwoPlayerScale);
    row<obj_combomax>(w, kPlayer1X, 1, false, kTwoPlayerScale);
    row<obj_scorepresicion>(w, kPlayer1X, 2, false, kTwoPlayerScale);
    row<obj_erradas>(w, kPlayer1X, 3, false, kTwoPlayerScale);
    row<obj_scorefinp2>(w, kPlayer2X, 0, true, kTwoPlayerScale);
    row<obj_combomaxp2>(w, kPlayer2X, 1, true, kTwoPlayerScale);
    row<obj_scorepresicionp2>(w, kPlayer2X, 2, true, kTwoPlayerScale);
    row<obj_erradasp2>(w, kPlayer2X, 3, true, kTwoPlayerScale);
    row<obj_diamantes_final>(w, kPlayer2X, 4, true, kTwoPlayerScale);
    w.create<obj_continuar>(kContinueX, kButtonsY, kRowDepth);
    w.create<obj_boton_restart_fin>(kRestartX, kButtonsY, kRowDepth);
}

}  // namespace lf::songs
