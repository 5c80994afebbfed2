/*
 * Shows the music setting in two forms and flips it on a tap: a switch that follows the global
 * `sonido`, and a settings row that keeps its own copy in `activo`. Both hand the change to
 * core::scr_background_music_change, passing the wanted state and themselves. The switch settles
 * its frame in an alarm after creation, while the row reads the stored preference as it is
 * created.
 */
#include "ui/music_controls.h"

#include "core/audio.h"
#include "core/core_globals.h"
#include "core/draw_text.h"
#include "core/playerprefs.h"
#include "core/translate.h"
#include "core/tween.h"
#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::ui {

namespace {

constexpr int kShowStateAlarm = 0;

// A value that is not a number counts as off, and so does a number other than 1.
bool music_on(Game& game) {
    const Value& s = core::globals(game).sonido;
    return s.is_number() && s.get<double>() == 1;
}

void grow_in(Instance& self) {
    self.image_xscale = self.image_yscale = 0.8;
    core::create_animation(self, 0.15, {"image_xscale", 0.8, 1, "image_yscale", 0.8, 1});
}

std::optional<int> sprite(Game& game, const char* name) {
    return game.sprites().find(name);
}

}  // namespace

void obj_sonido::on_create() {
    if (auto spr = sprite(game(), "spr_sonido")) sprite_index = *spr;
    obj_parent_botones::on_create();
    grow_in(*this);
    // The frame is picked when the alarm fires, from the setting as it stands then, not as it
    // stood at creation.
    alarm[kShowStateAlarm] = 1;
}

void obj_sonido::on_alarm(int index) {
    if (index != kShowStateAlarm) {
        obj_parent_botones::on_alarm(index);
        return;
    }
    if (music_on(game())) {
        image_index = 0;
        return;
    }
    image_index = 1;
    auto& menu = core::globals(game()).id_musica_fondo;
    Audio& audio = game().platform().audio();
    // With the setting off, menu music that is still playing is faded to gain 0; an empty handle
    // or a stopped sound is left alone.
    if (menu && audio.is_playing(*menu)) audio.set_gain(*menu, 0, 1000);
}

void obj_sonido::on_click() {
    if (music_on(game())) {
        core::scr_background_music_change(game(), false, this);  // frame 1, faded out
    } else {
        core::scr_background_music_change(game(), true, this, 500);
        image_index = 0;
    }
}

void obj_sonido::on_draw() {
    if (auto label = sprite(game(), "spr_musica_fondo"))
        core::scr_draw_sprite_scaled(*this, x - 250, y - sprite_height(), *label);
    obj_parent_botones::on_draw();
}

void obj_musica_fondo::on_create() {
    if (auto spr = sprite(game(), "spr_boton_menu")) sprite_index = *spr;
    obj_parent_botones::on_create();
    // With nothing stored, the default 1 makes the row start as on.
    const Value stored = core::playerprefs_get(game(), "sonido", 1);
    sonido = activo = stored.is_number() && stored.get<double>() == 1 ? 1 : 0;
    grow_in(*this);
    titulo = core::getTranslate(game(), "musica");
    descripcion = core::getTranslate(game(), "musica_activada");
}

void obj_musica_fondo::on_click() {
    const bool turn_on = activo == 0;
    core::scr_background_music_change(game(), turn_on, this);
    activo = turn_on ? 1 : 0;
}

void obj_musica_fondo::on_draw() {
    obj_parent_botones::on_draw();
    if (auto onoff = sprite(game(), "spr_boton_on_off")) {
        // The scaled draw takes no frame argument, so image_index carries `activo` for this one
        // call and is then put back; otherwise the row's own sprite would change frame too.
        const double saved = image_index;
        image_index = activo;
        core::scr_draw_sprite_scaled(*this, x + 120, y, *onoff);
        image_index = saved;
    }
    const int colour = core::globals(game()).palette.color_azul_violet;
    // The title follows the grow-in: its scale runs from 0.5 * 0.8 = 0.4 up to 0.5.
    core::scr_draw_text(*this, titulo,
                        {.x = x - 92,
                         .y = y - 31,
                         .colour = colour,
                         .font = 0,
                         .halign = 0,
                         .valign = 0,
                         .xscale = 0.5 * image_xscale,
                         .yscale = 0.5 * image_yscale});
    core::scr_draw_text(*this, descripcion,
                        {.x = x - 92,
                         .y = y - 7,
                         .colour = colour,
                         .font = 2,
                         .halign = 0,
                         .valign = 0,
                         .xscale = 0.43,
                         .yscale = 0.43});
}

}  // namespace lf::ui
