/*
 * Moves a diamond through its life: it copies its note's position each step, then either shrinks
 * away when lost or flies to a counter when the note was hit. The note reports its end through a
 * user event, and on_step acts on that answer once the reference cual is empty, so the event has
 * to come first. The counter is created by the diamond that flies to it, and the shared total
 * diamantesrecolectados goes up only on arrival.
 */
#include "songs/play/diamond.h"

#include <cmath>

#include "core/tween.h"
#include "engine/game.h"
#include "songs/play/note.h"
#include "songs/play/play_driver.h"
#include "songs/play/play_globals.h"

namespace lf::songs {

namespace {

constexpr int kGoneAlarm = 0;
// These belong to obj_diamantesgrises and kGoneAlarm to obj_diamante, so both may use alarm 0.
constexpr int kFadeAlarm = 0, kCounterGoneAlarm = 1;
constexpr double kFlySeconds = 0.5;
constexpr int kShrinkFrames = 15, kCounterLingerFrames = 60, kFadeFrames = 30;

void fade_counter_after(Game& game, int frames) {
    game.world().with<obj_diamantesgrises>([frames](obj_diamantesgrises& c) {
        // A negative alarm is one that is not running; a fade already scheduled keeps its time.
        if (c.alarm[kFadeAlarm] < 0) c.alarm[kFadeAlarm] = frames;
    });
}

}  // namespace

void obj_diamante::on_create() {
    if (auto sprite = game().sprites().find("spr_diamante")) sprite_index = *sprite;
}

// Once perdido is set the diamond cannot start a flight, even if its note is hit during the 15
// frames it takes to shrink.
void obj_diamante::perder() {
    desactivado = 1;
    perdido = true;
    core::create_animation(*this, 0.25, {"image_yscale", core::undefined, 0});
    alarm[kGoneAlarm] = kShrinkFrames;
    fade_counter_after(game(), kFadeFrames);
}

void obj_diamante::on_step() {
    if (obj_nota* note = cual.get()) {
        x = note->x, y = note->y, visible = note->visible;
        siguiendo = 1;
        return;
    }
    if (perdido || volando) {
        obj_diamantesgrises* c = contador.get();
        // The flight ends on the counter's own position, so a distance under 1 means arrival. With
        // two already collected, the total becomes 3, the counter shows frame 3 and stays 60
        // frames before fading.
        if (volando && c && !flagSumaDiamantes && std::hypot(x - c->x, y - c->y) < 1) {
            flagSumaDiamantes = true;
            c->image_index = ++play_globals(game()).diamantesrecolectados;
            c->alarm[kFadeAlarm] = kCounterLingerFrames;
            destroy();
        } else if (volando && !c) {
            destroy();  // its counter went before it arrived
        }
        return;
    }
    siguiendo = 0;
    // Only a hit note's diamond is counted, and only when no counter is already showing.
    if (!nota_acertada || world().exists<obj_diamantesgrises>()) {
        destroy();
        return;
    }
    contador = world().create<obj_diamantesgrises>(kCounterX, kCounterY, depth + 1);
    volando = true;
    core::create_animation(
        *this, kFlySeconds,
        {"x", core::undefined, kCounterX, "y", core::undefined, kCounterY, "image_xscale",
         core::undefined, 1, "image_yscale", core::undefined, 0.5});
}

void obj_diamante::on_user_event(int index) {
    if (index != kNoteLeftHitEvent && index != kNoteLeftUnhitEvent) return;
    nota_acertada = index == kNoteLeftHitEvent;
    // desactivado lets the driver hear of a hit once at most, and not at all for a diamond already
    // lost.
    if (!nota_acertada || desactivado != 0) return;
    if (obj_creanotas* driver = play_driver(game())) driver->event_user(kDiamondNoteHitEvent);
    desactivado = 1;
}

void obj_diamante::on_alarm(int index) {
    if (index == kGoneAlarm) destroy();
}

void obj_diamante::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    v.visit("siguiendo", siguiendo) && v.visit("desactivado", desactivado);
}

void obj_diamantesgrises::on_create() {
    if (auto sprite = game().sprites().find("spr_diamantesgrises")) sprite_index = *sprite;
    image_speed = 0;
    // Starts on the total without the diamond now in flight; the arrival moves it on by one.
    image_index = play_globals(game()).diamantesrecolectados;
    image_alpha = 0;
    core::create_animation(*this, 0.5, {"image_alpha", 0, 1});
}

void obj_diamantesgrises::on_alarm(int index) {
    if (index == kFadeAlarm) {
        core::create_animation(*this, 0.5, {"image_alpha", core::undefined, 0});
        // Waits out the half-second fade before the counter is destroyed.
        alarm[kCounterGoneAlarm] = kFadeFrames;
    } else if (index == kCounterGoneAlarm) {
        destroy();
    }
}

void lose_riding_diamonds(Game& game) {
    game.world().with<obj_diamante>([](obj_diamante& d) {
        // A diamond whose note was hit has desactivado at 1 and is spared, as is one in flight,
        // whose cual is empty.
        if (d.cual && d.desactivado == 0 && !d.perdido) d.perder();
    });
}

}  // namespace lf::songs
