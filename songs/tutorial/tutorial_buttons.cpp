/*
 * Turns each lane's input into lesson progress, handling press, hold and release in that order
 * every step. A press looks for a note near the touch and hits it: a tap note advances the lesson
 * at once, while a long note leaves its tail behind for the hold to shrink, and the lesson moves
 * on when the tail is used up. Releasing early shows a finger hint and pauses the menu music until
 * the tail is held again. `_pressed` marks a press in progress, and `una_soltada` records that a
 * hit still awaits its release.
 */
#include "songs/tutorial/tutorial_buttons.h"

#include <algorithm>
#include <cmath>

#include "engine/game.h"
#include "platform/root/platform.h"
#include "songs/play/lane_effects.h"
#include "songs/play/lane_fire.h"
#include "songs/tutorial/tutorial_lesson.h"
#include "songs/tutorial/tutorial_music.h"
#include "songs/tutorial/tutorial_notes.h"

namespace lf::songs {

namespace {

constexpr double kCollisionRows = 30;  // the touch box is 30 button images high
constexpr double kFlashAlpha = 0.5, kFlashFade = 0.03, kFlashWidth = 80;
constexpr double kBarAlpha = 0.3;
constexpr int kFireFrames = 15;  // a tap's fire burns a quarter second

// Edges that merely touch count as meeting.
bool boxes_meet(const BoundingBox& a, const BoundingBox& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// A missing controller reads as step 0, so the buttons then behave as in the first step, where
// holds and hints are off.
int lesson_step(Game& game) {
    const obj_creanotas_tutorial* lesson = tutorial_controller(game);
    return lesson ? lesson->step_del_tuto : 0;
}

void tell_lesson(Game& game, int event) {
    if (obj_creanotas_tutorial* lesson = tutorial_controller(game)) lesson->event_user(event);
}

}  // namespace

// Must run before the base on_create, which registers `key` as the virtual key. Only the pointer
// `bar` is kept, so its text must outlive the button, as a string literal does.
void obj_parentbotones_tuto::set_lane(int lane_key, int second_key, const char* bar, int colour) {
    key = lane_key;
    key2 = second_key;
    bar_name_ = bar;
    color = colour;
}

void obj_parentbotones_tuto::on_create() {
    image_speed = 0;
    if (auto sprite = game().sprites().find("spr_boton")) {
        sprite_index = *sprite;
        const SpriteInfo* info = game().sprites().get(*sprite);
        collisionWidth = info->width;
        collisionHeight = kCollisionRows * info->height;
    }
    image_yscale = world().room_height() / 4;
    // Needs the final collisionWidth and `key`. The touch area spans the whole room height: at x
    // 100 and width 90 it covers x from 55 to 145.
    createVkKey();
    fuego_dura = make_lane_fire(world(), x, y);
}

void obj_parentbotones_tuto::createVkKey() {
    vk = game().input().add_virtual_key(
        {x - collisionWidth / 2, 0, x + collisionWidth / 2, world().room_height(), key});
}

void obj_parentbotones_tuto::on_step() {
    rectangleAlpha = std::max(0.0, rectangleAlpha - kFlashFade);
    // Counts down before input is read, so a fire lit in this step is released on the 15th step
    // after it.
    if (fire_frames_ > 0 && --fire_frames_ == 0)
        if (obj_fuego_gameplay* fire = fuego_dura.get()) fire->release();
    const InputState& in = game().input();
    // Retried each step until the bar is found, so it need not exist when the button is created.
    if (!quebarra) quebarra = world().first_named(bar_name_).as<obj_barraparent>();
    const bool held = in.key_held(key) || in.key_held(key2);
    if (in.key_pressed(key) || in.key_pressed(key2)) screenPressedTuto();
    if (held) scr_boton_pressed_tuto();
    // The last condition ends a press whose release was never reported; otherwise `_pressed` would
    // stay 1 and block further presses after a hit.
    if (in.key_released(key) || in.key_released(key2) ||
        (!held && _pressed == 1 && una_soltada == 1))
        scr_boton_released_tuto();
}

void obj_parentbotones_tuto::screenPressedTuto() {
    if (nota || _pressed == 1) return;
    const InputState& in = game().input();
    // A pointer supplies only its height; the column searched is this button's own. The loop stops
    // at the first held pointer that finds a note.
    for (int i = 0; i < kPointerCount && !nota; ++i)
        if (in.pointer(i).held) nota = detectNoteTuto(in.pointer(i).y);
    // A keyboard player presses where the notes wait.
    if (!nota && in.key_held(key2)) nota = detectNoteTuto(y - kHaltAbove);
    if (obj_barraparent* bar = quebarra.get()) {
        bar->image_blend = color;
        bar->image_alpha = kBarAlpha;
    }
    _pressed = 1;
    obj_nota_tutorial* note = nota.get();
    // In step 0 the touch alone is not enough: a note must also have reached the button's own box.
    // `_pressed` is already 1 here, so a press made too early has to be released before another
    // can hit.
    if (!note || (lesson_step(game()) == 0 && !overlaps_a_note())) return;
    hit(*note);
}

Ref<obj_nota_tutorial> obj_parentbotones_tuto::detectNoteTuto(double at_y) {
    // Set before the search, so a touch that finds no note flashes too.
    rectangleAlpha = kFlashAlpha;
    rectangleY = at_y;
    rectangleHeight = collisionHeight;
    const BoundingBox area{x - collisionWidth / 2, at_y - collisionHeight / 2,
                           x + collisionWidth / 2, at_y + collisionHeight / 2};
    Ref<obj_nota_tutorial> nearest;
    double best = 0;
    world().with<obj_nota_tutorial>([&](obj_nota_tutorial& n) {
        if (!boxes_meet(n.bbox(), area)) return;
        // Distance is measured from the button, not the touch, so of several notes in the area the
        // one closest to the button is taken.
        const double d = std::hypot(n.x - x, n.y - y);
        if (!nearest || d < best) nearest = n.ref<obj_nota_tutorial>(), best = d;
    });
    return nearest;
}

bool obj_parentbotones_tuto::overlaps_a_note() const {
    bool found = false;
    const BoundingBox box = bbox();
    world().with<obj_nota_tutorial>(
        [&](obj_nota_tutorial& n) { found = found || boxes_meet(n.bbox(), box); });
    return found;
}

void obj_parentbotones_tuto::hit(obj_nota_tutorial& note) {
    una_soltada = 1;
    resume_menu_music(game());
    remove_finger_hints(game());
    // Read before the note is destroyed, because the lesson is told only afterwards.
    const bool tap = note.dura != 1;
    if (obj_dura_tuto* tail = note.palito.get()) {
        tail->estado = 0;
        // Emptying `cualsigo` is what lets free_tail find this tail, and so lets the hold start
        // using it up.
        tail->cualsigo = {};
    } else if (obj_fuego_gameplay* fire = fuego_dura.get()) {
        fire->switch_on(note.y);
        fire_frames_ = kFireFrames;
    }
    note.destroy();
    if (tap) tell_lesson(game(), kNextStepEvent);
}

// A tail of this lane left behind by its hit note, under the button's box.
obj_dura_tuto* obj_parentbotones_tuto::free_tail() {
    obj_dura_tuto* found = nullptr;
    const BoundingBox box = bbox();
    const InstanceId me = id();
    world().with<obj_dura_tuto>([&](obj_dura_tuto& t) {
        if (!found && !t.cualsigo && t.cual.id() == me && boxes_meet(t.bbox(), box)) found = &t;
    });
    return found;
}

void obj_parentbotones_tuto::scr_boton_pressed_tuto() {
    if (_pressed != 1 || lesson_step(game()) == 0) return;
    obj_dura_tuto* tail = free_tail();
    if (!tail) return;
    const PointerState& first = game().input().pointer(0);
    // A finger well above the tail does not use it up: with a collisionHeight of 120 and the tail
    // at y 500, it must be at 440 or lower. Without a held first pointer, as on a keyboard, no
    // height is checked.
    if (first.held && first.y < tail->y - collisionHeight / 2) return;
    if (menu_music_paused(game())) {
        resume_menu_music(game());
        remove_finger_hints(game());
    }
    // At 0.15 per step, a tail of scale 1 is used up on the 7th step, when 1 - 1.05 falls below 0.
    tail->image_yscale -= kTailShrink;
    if (obj_fuego_gameplay* fire = fuego_dura.get()) fire->switch_on(tail->y);
    if (tail->image_yscale > 0) return;
    // Copied first because the tail is destroyed before the event that depends on it is chosen.
    const bool last = tail->ultima == 1;
    tail->destroy();
    if (obj_fuego_gameplay* fire = fuego_dura.get()) fire->release();
    tell_lesson(game(), last ? kLessonDoneEvent : kNextStepEvent);
}

void obj_parentbotones_tuto::scr_boton_released_tuto() {
    _pressed = 0;
    nota = {};
    // No hit since the last release means no hint, so letting go of the same tail a second time
    // shows none. The obj_dedo test below avoids stacking hints.
    if (una_soltada != 1) return;
    una_soltada = 0;
    if (lesson_step(game()) == 0 || world().exists<obj_dedo>()) return;
    if (const obj_dura_tuto* tail = free_tail()) {
        make_finger_hint(game(), tail->x, tail->y - kHintAboveNote, true);
        pause_menu_music(game());
    }
}

void obj_parentbotones_tuto::on_room_end() {
    if (vk) game().input().remove_virtual_key(vk);
    // Zeroed so that on_destroy, which runs this again, does not remove the key twice.
    vk = 0;
}

void obj_parentbotones_tuto::on_destroy() {
    on_room_end();
}

// Only the flash of a touch: the button's image is its touch box.
void obj_parentbotones_tuto::on_draw() {
    if (rectangleAlpha <= 0) return;
    Renderer& r = game().platform().video();
    // The renderer's state is shared, so it is saved here and put back after drawing to keep this
    // colour and alpha out of later draws.
    const DrawState kept = r.state();
    r.state().colour = 0xFFFFFF;
    r.state().alpha = rectangleAlpha;
    r.draw_rectangle(x - kFlashWidth / 2, rectangleY - rectangleHeight / 2, x + kFlashWidth / 2,
                     rectangleY + rectangleHeight / 2, false);
    r.state() = kept;
}

void obj_parentbotones_tuto::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    v.visit("_pressed", _pressed) && v.visit("una_soltada", una_soltada);
}

}  // namespace lf::songs
