/*
 * Turns key and touch input for one lane into hits, holds and releases. Creation registers the
 * touch region and starts an alarm; until it fires, input is ignored. From then on a press runs
 * through screenPressed and detectNote to user event 0, where hit scores the note and destroys it.
 * The tail, fire, bar and miss mark are separate instances reached by reference. `presionado`,
 * `unavez` and `una_soltada` keep one press to one note until scr_boton_released clears them.
 */
#include "songs/play/lane_button.h"

#include <algorithm>
#include <cmath>

#include "core/core_globals.h"
#include "engine/game.h"
#include "platform/video/colour.h"
#include "songs/play/chart_recording.h"
#include "songs/play/hit_judging.h"
#include "songs/play/lane_effects.h"
#include "songs/play/lane_fire.h"
#include "songs/play/long_note.h"
#include "songs/play/note.h"
#include "songs/play/play_driver.h"
#include "songs/play/play_globals.h"

namespace lf::songs {

namespace {

constexpr double kRegionTop = 100;  // one-player touch regions start below the top bar
constexpr double kHalfGap = 10;
constexpr double kFlashAlpha = 0.5;
constexpr double kFlashFade = 0.03;
constexpr double kHoldStrip = 30;  // a held tail counts within this of the lane's centre
// Added per held step against the bar's own fall of 0.05, so a held tail slows the fade to about
// 0.02 a step.
constexpr double kHoldGlow = 0.03;

// Boxes that merely share an edge count as meeting.
bool boxes_meet(const BoundingBox& a, const BoundingBox& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

double distance_sq(const Instance& inst, double px, double py) {
    return (inst.x - px) * (inst.x - px) + (inst.y - py) * (inst.y - py);
}

}  // namespace

void obj_parentboton::set_lane(int lane, int region_key, int keyboard_key, bool player2) {
    buttonType = lane;
    key = region_key;
    key2 = keyboard_key;
    botonp2 = player2;
}

// The subclass calls set_lane first, because the lane picks the recording key (lane 1 is entry 0)
// and `key` must be final before the touch region is registered with it.
void obj_parentboton::on_create() {
    image_speed = 0;
    if (core::globals(game()).editando && !botonp2)
        key = kRecordKeys[static_cast<size_t>(buttonType - 1)];
    if (auto sprite = game().sprites().find("spr_boton")) {
        sprite_index = *sprite;
        const SpriteInfo* info = game().sprites().get(*sprite);
        // A sprite 100 wide and 40 high gives a detection box 90 wide and 1200 high: narrow across
        // the lanes, long along them.
        collisionWidth = info->width - 10;
        collisionHeight = 30.0 * info->height;
    }
    register_touch_region();
    fuego_dura = make_lane_fire(world(), x, y);
    alarm[kButtonReadyAlarm] = kButtonReadyFrames;
}

// Without a sprite the width falls back to collisionWidth + 10, which undoes the 10 taken off in
// on_create. With two players in a room 1280 high, player 2's region runs from 10 to 640 and
// player 1's from 650 to 1280.
void obj_parentboton::register_touch_region() {
    const double w = sprite_width() > 0 ? sprite_width() : collisionWidth + 10;
    const double h = world().room_height();
    double top = kRegionTop, height = h;
    if (world().room_name() == "room_dosjugadores") {
        top = botonp2 ? kHalfGap : h / 2 + kHalfGap;
        height = h / 2 - kHalfGap;
    }
    virtual_key_ = game().input().add_virtual_key({x - w / 2, top, x + w / 2, top + height, key});
}

// The hit point is read from the driver once, so a margin set after this alarm does not reach the
// button. In a room 1280 high, a margin of 200 puts it at y 1080 for player 1 and at 200 for
// player 2.
void obj_parentboton::on_alarm(int index) {
    if (index != kButtonReadyAlarm) return;
    obj_creanotas* driver = play_driver(game());
    const double h = world().room_height();
    if (driver)
        punto_sincronizacion_y =
            botonp2 ? driver->margen_pixeles_clickeop2 : h - driver->margen_pixeles_clickeo;
    take_lane_effects();
    listo = true;
}

// The lane's bar and miss mark are the nearest to the button's edge of the screen.
void obj_parentboton::take_lane_effects() {
    const double edge_y = botonp2 ? 0 : world().room_height();
    barra = world().nearest<obj_barraparent>(x, edge_y);
    missObj = world().nearest<obj_miss>(x, edge_y);
}

void obj_parentboton::on_step() {
    rectangleAlpha = std::max(0.0, rectangleAlpha - kFlashFade);
    if (!listo) return;
    if (pausa == 1) {
        // A pause arms `una_soltada`, so the next release clears the note and the hit flags in
        // full.
        una_soltada = 1;
        return;
    }
    const InputState& in = game().input();
    const bool held = in.key_held(key) || (key2 && in.key_held(key2));
    // The hold comes before the press, so a note hit in this step is first treated as held in the
    // next one. A lane still marked pressed with no key down is let go here, even if no release
    // was reported.
    if (held)
        scr_boton_press();
    else if (presionado == 1)
        scr_boton_released();
    if (in.key_pressed(key) || (key2 && in.key_pressed(key2))) screenPressed();
    if (in.key_released(key) || (key2 && in.key_released(key2))) scr_boton_released();
}

// The lights react to every press, even when the lane is busy and the search is skipped. A
// keyboard press has no height of its own and searches at the hit point; touches are tried in turn
// at their own y until one finds a note.
void obj_parentboton::screenPressed() {
    world().with<obj_luz>([](obj_luz& light) { light.sumar = true; });
    if (nota || presionado == 1) return;
    const InputState& in = game().input();
    if (key2 && in.key_held(key2)) {
        detectNote(punto_sincronizacion_y);
        return;
    }
    for (int i = 0; i < kPointerCount; ++i)
        if (in.pointer(i).held && detectNote(in.pointer(i).y)) return;
}

// The box decides which notes qualify, but the nearest is chosen by the distance of its origin
// from (x, at_y); on a tie the first one visited stays.
bool obj_parentboton::detectNote(double at_y) {
    rectangleAlpha = kFlashAlpha;
    rectangleY = at_y;
    const BoundingBox area{x - collisionWidth / 2, at_y - collisionHeight / 2,
                           x + collisionWidth / 2, at_y + collisionHeight / 2};
    obj_nota* nearest = nullptr;
    const InstanceId me = id();
    // Only this lane's notes: a wide box would otherwise reach a neighbour's or the other
    // player's copy.
    world().with<obj_nota>([&](obj_nota& n) {
        if (n.boton.id() != me || !boxes_meet(n.bbox(), area)) return;
        if (!nearest || distance_sq(n, x, at_y) < distance_sq(*nearest, x, at_y)) nearest = &n;
    });
    // This has to be set before the event, since hit takes the note from `nota`.
    nota = nearest ? nearest->ref<obj_nota>() : Ref<obj_nota>();
    if (nearest) event_user(0);
    return nearest != nullptr;
}

// The tail is taken over and told its button first, so that it can report its own end later.
// Lighting and scoring both read the note, so destroying it comes after them.
void obj_parentboton::hit() {
    obj_nota* note = nota.get();
    if (presionado == 1 || !note || unavez != 0) return;
    una_soltada = presionado = unavez = 1;
    acerto = true;
    dura = note->dura ? note->palito : Ref<obj_dura>();
    if (obj_dura* tail = dura.get()) tail->boton = ref();
    light_up_lane(*note);
    scr_acierta(*this, *note);
    note->destroy();
    nota = {};
}

// The fire burns at the note's height and the bar flashes, tinted for a special note.
void obj_parentboton::light_up_lane(const obj_nota& note) {
    if (obj_fuego_gameplay* fire = fuego_dura.get()) fire->switch_on(note.y);
    obj_barraparent* bar = barra.get();
    if (!bar) return;
    bar->animar = 1;
    if (note.especial != 0)
        bar->image_blend = play_globals(game()).modoritmeo == 1 ? make_colour_rgb(0xFF, 0, 0xFF)
                                                                : make_colour_rgb(0, 0xFF, 0xFF);
}

// The strip spans the whole room height and accepts any tail within 30 of the lane's centre, not
// just `dura`. The fire is put out directly here, without the hold-off that release() starts.
void obj_parentboton::scr_boton_press() {
    if (presionado != 1 || !acerto) return;
    const BoundingBox strip{x - kHoldStrip, 0, x + kHoldStrip, world().room_height()};
    bool tail_in_lane = false;
    world().with<obj_dura>([&](obj_dura& tail) {
        if (boxes_meet(tail.bbox(), strip)) tail_in_lane = true;
    });
    if (!tail_in_lane) {
        if (obj_fuego_gameplay* fire = fuego_dura.get()) fire->activado = 0;
        return;
    }
    if (obj_barraparent* bar = barra.get(); bar && dura)
        bar->image_alpha = std::min(1.0, bar->image_alpha + kHoldGlow);
}

// A tail being destroyed sends kTailGoneEvent, so the button forgets it. Event 10 registers a
// region only when none is registered, so repeating it does not stack regions.
void obj_parentboton::on_user_event(int index) {
    if (index == 0) hit();
    if (index == 1) scr_boton_released();
    if (index == kTailGoneEvent) dura = {};
    if (index == kNoteMissedEvent) scr_erra(*this, botonp2, missObj.get());
    if (index == 10 && !virtual_key_) register_touch_region();
}

void obj_parentboton::scr_boton_released() {
    presionado = 0;
    if (una_soltada == 1) {
        nota = {};
        acerto = false;
        unavez = 0;
        una_soltada = 0;
    }
    // Only a held tail turns grey; one that is already released keeps its colour.
    if (obj_dura* tail = dura.get(); tail && tail->estado == kTailHeld) {
        tail->image_blend = colorSuelta;
        tail->estado = kTailReleased;
    }
    if (obj_fuego_gameplay* fire = fuego_dura.get()) fire->release();
}

// Zeroing the id lets on_destroy call this again without removing the region twice.
void obj_parentboton::on_room_end() {
    if (virtual_key_) game().input().remove_virtual_key(virtual_key_);
    virtual_key_ = 0;
}

void obj_parentboton::on_destroy() {
    on_room_end();
}

void obj_parentboton::on_draw() {}

void obj_parentboton::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    v.visit("presionado", presionado) && v.visit("unavez", unavez) && v.visit("pausa", pausa) &&
        v.visit("punto_sincronizacion_y", punto_sincronizacion_y);
}

Ref<obj_parentboton> lane_button(Game& game, int lane, bool player2) {
    for (const auto& b : game.world().every<obj_parentboton>())
        if (b->buttonType == lane && b->botonp2 == player2) return b;
    return {};
}

}  // namespace lf::songs
