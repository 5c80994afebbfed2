/*
 * Lets a tester turn the shared editando flag on or off by pressing a sprite that starts at scale
 * zero. The flag lives in the globals, not in the instance, so a choice made in one room is still
 * there when room_cancion creates its own instance. Creation in any other room clears it.
 */
#include "core/testing_edit_toggle.h"

#include "core/core_globals.h"
#include "core/sound.h"
#include "core/tween.h"
#include "engine/game.h"

namespace lf::core {

namespace {

constexpr int kOffFrame = 0, kOnFrame = 1, kPlayingFrame = 2;
constexpr double kPopInSeconds = 0.25;

}  // namespace

void obj_editando::on_create() {
    CoreGlobals& gl = globals(game());
    if (auto s = game().sprites().find("spr_editando")) sprite_index = *s;
    image_speed = 0;
    if (world().room_name() == "room_cancion") {
        // In play it only shows that the song is being recorded.
        if (!gl.editando) {
            destroy();
            return;
        }
        image_index = kPlayingFrame;
    } else {
        gl.editando = false;
        image_index = kOffFrame;
    }
    // This check comes after the reset above, so entering such a room clears editando even outside
    // a testing run.
    if (!gl.testing) {
        destroy();
        return;
    }
    image_xscale = image_yscale = 0;
}

void obj_editando::on_step() {
    Game& g = game();
    if (!globals(g).testing || !g.input().key_pressed('e')) return;
    create_animation(*this, kPopInSeconds,
                     {"image_xscale", undefined, 1, "image_yscale", undefined, 1});
    scr_play_sound(g, "sound_wow", false, 1);
}

void obj_editando::on_pointer_pressed() {
    if (image_xscale <= 0 || image_yscale <= 0) return;  // hidden: its box is only a point
    bool& editando = globals(game()).editando;
    editando = !editando;
    image_index = editando ? kOnFrame : kOffFrame;
}

}  // namespace lf::core
