/*
 * Fills, grows and draws the end screen's result rows. A row's create runs the shared one, then
 * turns a play counter or percentage into text and looks up its label, so the row shows the value
 * from the moment it was made. After that the shared step and draw work only from those strings
 * and the scale.
 */
#include "songs/play/end_rows.h"

#include <algorithm>

#include "core/draw_text.h"
#include "core/percent_text.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/video/colour.h"
#include "songs/play/end_results.h"
#include "songs/play/end_screen.h"
#include "songs/play/play_globals.h"

namespace lf::songs {

namespace {

constexpr double kGrowPerFrame = 1.0 / 15;  // a quarter second to full size

}  // namespace

void obj_parentpalabras::on_create() {
    image_xscale = image_yscale = 0;
}

void obj_parentpalabras::on_step() {
    // The cap stops the sum of fifteenths from overshooting full size. Testing one scale is enough
    // because both are set together.
    if (image_xscale < 1) image_xscale = image_yscale = std::min(1.0, image_xscale + kGrowPerFrame);
}

void obj_parentpalabras::on_draw_gui() {
    // escala is the size at rest and image_xscale the growth so far: 0.6 at half growth draws at
    // 0.3.
    const double s = escala * image_xscale;
    core::scr_draw_text(*this, cual,
                        {.x = x,
                         .y = y,
                         .colour = make_colour_rgb(0x34, 0x44, 0x82),
                         .halign = 2,
                         .xscale = s,
                         .yscale = s});
    // label_gap is not multiplied by s, so the label grows in place instead of sliding.
    if (con_texto)
        core::scr_draw_text(*this, texto,
                            {.x = x - label_gap,
                             .y = y,
                             .colour = make_colour_rgb(0x34, 0x44, 0x82),
                             .halign = 0,
                             .xscale = s,
                             .yscale = s});
}

void obj_parentpalabras::fill(const std::string& value, const char* key) {
    cual = value;
    texto = core::getTranslate(game(), key);
}

// The value expression is pasted in after p is declared, so rows may name p in it; those that ask
// end_percentage leave p unused.
#define LF_ROW_CREATE(name, value, key)                               \
    void name::on_create() {                                          \
        obj_parentpalabras::on_create();                              \
        [[maybe_unused]] const PlayGlobals& p = play_globals(game()); \
        fill(value, key);                                             \
    }
// obj_fin raises puntaje to its least value before it lays out the rows, so this row shows the
// raised score.
LF_ROW_CREATE(obj_scorefin, std::to_string(p.puntaje), "puntaje")
LF_ROW_CREATE(obj_combomax, std::to_string(p.combomax), "max_combo")
LF_ROW_CREATE(obj_scorepresicion, core::percent_text(end_percentage(game(), false)) + " %",
              "precision")
LF_ROW_CREATE(obj_erradas, std::to_string(p.miss), "erradas")
LF_ROW_CREATE(obj_diamantes_final, "x" + std::to_string(p.diamantesrecolectados), "diamantes")
LF_ROW_CREATE(obj_scorefinp2, std::to_string(p.puntajep2), "puntaje")
LF_ROW_CREATE(obj_combomaxp2, std::to_string(p.combomaxp2), "max_combo")
LF_ROW_CREATE(obj_scorepresicionp2, "%" + core::percent_text(end_percentage(game(), true)),
              "precision")
LF_ROW_CREATE(obj_erradasp2, std::to_string(p.missp2), "erradas")
#undef LF_ROW_CREATE

}  // namespace lf::songs
