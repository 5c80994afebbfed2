/*
 * Offers the recording for saving while the editor's global editando is set; otherwise the button
 * destroys itself as it is created. The field _pressed links the pointer events: a press sets it,
 * a release on the button writes only if it is still set, and a release anywhere clears it and
 * restores the scale. The notes come from the play driver, and the chart's name from the play
 * request.
 */
#include "songs/play/chart_save_button.h"

#include "core/core_globals.h"
#include "core/draw_text.h"
#include "engine/game.h"
#include "songs/play/chart_recording.h"
#include "songs/play/play_driver.h"
#include "songs/play/play_request.h"
#include "songs/play/sprite_use.h"

namespace lf::songs {

namespace {

constexpr double kScale = 0.5, kPressedScale = 0.45, kLabelScale = 0.4;

}  // namespace

void obj_guardar::on_create() {
    if (!core::globals(game()).editando) {
        destroy();
        return;
    }
    use_sprite(*this, "spr_boton_verde");
    image_xscale = image_yscale = kScale;
}

void obj_guardar::on_pointer_pressed() {
    _pressed = 1;
    image_xscale = image_yscale = kPressedScale;
}

void obj_guardar::on_pointer_released() {
    // A pointer pressed elsewhere and let go over the button writes nothing.
    if (_pressed != 1) return;
    if (obj_creanotas* driver = play_driver(game())) {
        const PlayRequest request = play_request(game());
        write_recorded_chart(game(), driver->recording, request.numero_cancion,
                             request.dificultad_string);
    }
}

void obj_guardar::on_global_released() {
    _pressed = 0;
    image_xscale = image_yscale = kScale;
}

void obj_guardar::on_draw() {
    game().draw_self(*this);
    core::scr_draw_text(*this, "SAVE",
                        {.colour = kWhite,
                         .font = 0,
                         .halign = 1,
                         .valign = 1,
                         .xscale = kLabelScale,
                         .yscale = kLabelScale});
}

}  // namespace lf::songs
