/*
 * Drops a lesson note to its waiting place, draws its tail with it and shows a finger when the
 * touch is late. The note runs on two alarms: the first starts the fall and builds the tail, the
 * second is set on halting and makes the hint. The hint takes over the controller's step timer
 * while it lives and gives it back when destroyed.
 */
#include "songs/tutorial/tutorial_notes.h"

#include <algorithm>

#include "engine/game.h"
#include "songs/play/sprite_use.h"
#include "songs/tutorial/tutorial_music.h"

namespace lf::songs {

namespace {

constexpr int kFallAlarm = 0, kHintAlarm = 1;
constexpr int kFallDelayFrames = 3;
constexpr double kFingerSpeed = 0.25;
constexpr const char* kController = "obj_creanotas_tutorial";

}  // namespace

// [SECTION] the note --------------------------------------------------------------------------

void obj_nota_tutorial::on_create() {
    use_sprite(*this, "spr_nota");
    // on_create reads none of the note's settings; lane, hold and `ultima` are first used when
    // this alarm fires, so they can still be filled in until then.
    alarm[kFallAlarm] = kFallDelayFrames;
}

void obj_nota_tutorial::on_alarm(int index) {
    if (index == kFallAlarm) {
        cayendo = true;
        if (dura == 1)
            construir_palito_tuto(*this, dura_duracion, static_cast<int>(image_index), cual);
    } else if (index == kHintAlarm) {
        make_finger_hint(game(), x, y - kHintAboveNote, false);
    }
}

void obj_nota_tutorial::on_step() {
    if (!cayendo) return;
    y += velocidad_y;
    // A step of 8 px can pass the mark, so halt() gets the exact height and puts the note back on
    // it. Without a button or a controller the note keeps falling.
    if (const Instance* button = cual.get(); button && tutorial && y >= button->y - kHaltAbove)
        halt(button->y - kHaltAbove);
}

void obj_nota_tutorial::halt(double at_y) {
    y = at_y;
    cayendo = false;
    detenida = true;
    pause_menu_music(game());
    alarm[kHintAlarm] = kHintFrames;
}

void obj_nota_tutorial::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    v.visit("dura", dura) && v.visit("ultima", ultima) && v.visit("velocidad_y", velocidad_y);
}

// [SECTION] the tail --------------------------------------------------------------------------

void obj_dura_tuto::on_create() {
    use_sprite(*this, "spr_dura_largo");
}

// Follows its note straight down until the note is hit.
void obj_dura_tuto::on_end_step() {
    if (const obj_nota_tutorial* note = cualsigo.get()) {
        x = note->x;
        y = note->y;
    }
}

// Untouched with its tip on top; held with the bright inner line.
void obj_dura_tuto::on_draw() {
    if (image_yscale <= 0) return;
    game().draw_self(*this);
    const double base = y, scale = image_yscale;
    if (estado == 2) {
        // The tip is drawn unstretched; y and image_yscale are borrowed for it and put back below,
        // since the scale holds the tail's length.
        y = base - sprite_height();
        image_yscale = 1;
        draw_sprite_as(*this, "spr_dura_punta2", image_index, image_xscale);
    } else {
        draw_sprite_as(*this, "spr_dura_fino", 0, image_xscale);
    }
    y = base;
    image_yscale = scale;
}

void obj_dura_tuto::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    v.visit("estado", estado) && v.visit("ultima", ultima);
}

Ref<obj_dura_tuto> construir_palito_tuto(obj_nota_tutorial& note, double hold, int frame,
                                         Ref<Instance> lane) {
    Ref<obj_dura_tuto> tail = note.world().create<obj_dura_tuto>(
        note.x, note.y, note.depth - kTailDepthInFront, [&](obj_dura_tuto& t) {
            t.image_index = frame;
            t.cualsigo = note.ref<obj_nota_tutorial>();
            t.cual = lane;
            t.ultima = note.ultima;
        });
    // With the default divisor of 10, a hold of 120 gives scale 12; a hold of 5 would give 0.5 and
    // is raised to 1.
    tail->image_yscale = std::max(1.0, hold / note.divisorTiempoNotas);
    note.palito = tail;
    note.dura = 1;
    return tail;
}

// [SECTION] the finger hint -------------------------------------------------------------------

void obj_dedo::on_create() {
    if (sprite_index < 0) use_sprite(*this, "spr_dedo");
    image_speed = kFingerSpeed;
    // With 40 frames left, the hint keeps 40 and stops the alarm. A second hint then finds -1 and
    // keeps nothing, so only one of them restores the timer.
    if (Instance* lesson = world().first_named(kController).get(); lesson && lesson->alarm[0] > 0) {
        aux_alarm = lesson->alarm[0];
        lesson->alarm[0] = -1;
    }
}

void obj_dedo::on_destroy() {
    if (aux_alarm <= 0) return;
    // This writes over whatever alarm 0 holds by now, so a new step timer has to be set after the
    // hint is gone.
    if (Instance* lesson = world().first_named(kController).get()) lesson->alarm[0] = aux_alarm;
}

void obj_dedo::on_draw_gui() {
    game().draw_self(*this);
}

void make_finger_hint(Game& game, double x, double y, bool hold) {
    game.world().create<obj_dedo>(x, y, -1000, [&](obj_dedo& d) {
        if (hold) use_sprite(d, "spr_dedo_mantiene");
    });
}

void remove_finger_hints(Game& game) {
    for (auto& hint : game.world().every<obj_dedo>())
        if (hint) hint->destroy();
}

}  // namespace lf::songs
