/*
 * Draws the end screen's position label and ranking button, and gives both one way into the
 * leaderboard. Either tap ends in open_song_leaderboard, which takes song and difficulty from the
 * globals and not from the button tapped. show() is the turning point for the label: until it has
 * run, a tap first sends obj_fin the event to post again.
 */
#include "songs/play/position_label.h"

#include "core/core_globals.h"
#include "core/difficulty.h"
#include "core/draw_text.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/canvas.h"
#include "songs/play/sprite_use.h"
#include "songs/song_globals.h"
#include "ui/popup_ranking.h"

namespace lf::songs {

namespace {

constexpr double kTextScale = 0.58;
constexpr double kRankingScale = 0.9;  // of the button's own 0.55

}  // namespace

std::string position_text(const std::optional<int>& position) {
    return position ? "POS #" + std::to_string(*position) : std::string("...");
}

void open_song_leaderboard(Instance& caller) {
    Game& g = caller.game();
    const Value song = globals(g).numero_cancion;
    const int dif = core::getDifficultNumberByString(core::globals(g).duel.dificultad_string);
    // A song number that is not an integer opens the leaderboard of song 0.
    ui::openPopupRanking(caller, song.is_number_integer() ? song.get<int>() : 0, dif);
}

void obj_puesto_fin_cancion::on_create() {
    obj_parent_botones::on_create();
    click_gui = 1;
    use_sprite(*this, "spr_puesto_fin_cancion");
}

void obj_puesto_fin_cancion::show(const std::optional<int>& position) {
    puesto = position_text(position);
    // Set even when no position came: the label then stays at "...", but further taps no longer
    // ask for another post.
    puntaje_enviado = true;
}

void obj_puesto_fin_cancion::on_click() {
    // The leaderboard opens in either case; with no obj_fin in the room only the repeat post is
    // left out.
    if (!puntaje_enviado)
        if (auto fin = world().first_named("obj_fin")) fin->event_user(kPostAgainEvent);
    open_song_leaderboard(*this);
}

void obj_puesto_fin_cancion::on_draw_gui() {
    ownDrawGui();
    draw_centred_label(*this, core::literal_hash(puesto), kTextScale);
}

void obj_ranking_fin::on_create() {
    obj_parent_botones::on_create();
    click_gui = 1;
    use_sprite(*this, "spr_boton_verde");
    ui::TextParams& t = activeText();
    t._text = core::getTranslate(game(), "ranking");
    t._font = 0;
    t._colorText = kWhite;
    t._halign = t._valign = 1;
    t._xscale = t._yscale = kRankingScale;
}

void obj_ranking_fin::on_click() {
    open_song_leaderboard(*this);
}

}  // namespace lf::songs
