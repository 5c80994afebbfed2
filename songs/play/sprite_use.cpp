/*
 * Sprite and label helpers shared by the play objects.
 */
#include "songs/play/sprite_use.h"

#include "core/draw_text.h"
#include "engine/game.h"
#include "platform/canvas.h"

namespace lf::songs {

void use_sprite(Instance& inst, const char* name) {
    // An unknown name gives -1, so callers need no check of their own.
    inst.sprite_index = inst.game().sprites().find(name).value_or(-1);
    inst.image_speed = 0;
}

void draw_sprite_as(Instance& inst, const char* sprite, double frame, double xscale) {
    // The saved fields must come back because callers go on using them: the time bar draws its
    // empty frame at scale 1, then itself at its progress scale.
    const int own = inst.sprite_index;
    const double own_frame = inst.image_index, own_scale = inst.image_xscale;
    use_sprite(inst, sprite);
    inst.image_index = frame;
    inst.image_xscale = xscale;
    inst.game().draw_self(inst);
    inst.sprite_index = own;
    inst.image_index = own_frame;
    inst.image_xscale = own_scale;
}

void draw_centred_label(Instance& inst, const std::string& text, double scale) {
    core::scr_draw_text(
        inst, text,
        {.colour = kWhite, .font = 0, .halign = 1, .valign = 1, .xscale = scale, .yscale = scale});
}

}  // namespace lf::songs
