/*
 * Counts the shown percentage up from 0 once the start alarm has fired, and draws it with its
 * label on the screen layer.
 */
#include "songs/play/end_precision.h"

#include <algorithm>

#include "core/percent_text.h"
#include "core/translate.h"
#include "engine/game.h"
#include "songs/play/end_rows.h"
#include "songs/play/end_screen.h"
#include "songs/play/sprite_use.h"

namespace lf::songs {

namespace {

constexpr int kStartAlarm = 0;
constexpr double kTextScale = 0.6;

}  // namespace

void obj_porcentaje::on_create() {
    alarm[kStartAlarm] = kPrecisionCountDelay;
}

void obj_porcentaje::on_alarm(int index) {
    if (index == kStartAlarm) contando = true;
}

// The last step lands on the percentage itself, so 78.33 ends as 78.33, not 79.
void obj_porcentaje::on_step() {
    // The target is asked for again on each step, and end_percentage answers 0 when it finds no
    // end screen, so the text then falls back to 0.
    if (contando) mostrado = std::min(mostrado + 1, end_percentage(game(), false));
}

std::string obj_porcentaje::text() {
    return core::getTranslate(game(), "punteria") + " " + core::percent_text(mostrado) + "%";
}

void obj_porcentaje::on_draw_gui() {
    draw_centred_label(*this, text(), kTextScale);
}

}  // namespace lf::songs
