/*
 * Moves a long note's tail through waiting, held and released. While its note exists the tail
 * copies the note's position; once the note has left, it shrinks step by step and destroys itself
 * when used up. `palito_abajo` picks the player, and with it the sign of the scale, the score and
 * the edge of the room that ends it.
 */
#include "songs/play/long_note.h"

#include <cmath>

#include "engine/game.h"
#include "songs/play/play_driver.h"
#include "songs/play/play_globals.h"

namespace lf::songs {

namespace {

// Repeated subtraction leaves a hair above zero where the length is used up.
constexpr double kUsedUp = 1e-6;

}  // namespace

void obj_dura::on_create() {
    image_speed = 0;
    if (auto sprite = game().sprites().find("spr_dura_largo")) sprite_index = *sprite;
    palitoFino = world().create<obj_dura_fino>(x, y, depth - 1, [this](obj_dura_fino& f) {
        f.tail = ref<obj_dura>();
        if (auto sprite = game().sprites().find("spr_dura_fino")) f.sprite_index = *sprite;
    });
}

// Player 1's tail has a positive scale and player 2's a negative one, and velocidadEscalado must
// carry the same sign. From 1 at 0.1 a step, ten subtractions leave about 1.4e-16, which counts as
// used up.
bool obj_dura::used_up() const {
    return palito_abajo == -1 ? image_yscale <= kUsedUp : image_yscale >= -kUsedUp;
}

void obj_dura::grow() {
    // Only a waiting tail grows: a missed one shrinks as fast as it would grow, and would
    // stand on the screen for ever.
    if (!dosJugadores || escalaObjetivoAlcanzada || estado != kTailWaiting) return;
    image_yscale += velocidadEscalado;
    if (std::abs(image_yscale) >= std::abs(escalaObjetivo)) {
        image_yscale = escalaObjetivo;
        escalaObjetivoAlcanzada = true;
    }
}

// Adds the multiplier itself on each held step, so at x4 a tail held for 30 steps brings 120
// points.
void obj_dura::score_hold() {
    PlayGlobals& p = play_globals(game());
    if (palito_abajo == -1)
        p.puntaje += p.multiplicador;
    else
        p.puntajep2 += p.multiplicadorp2;
    consumir = true;
    if (!terminandoCancion) return;
    if (obj_creanotas* driver = play_driver(game())) driver->keep_end_waiting();
}

void obj_dura::shrink() {
    image_yscale -= velocidadEscalado;
    if (used_up()) scr_destruir_palito(*this);
}

void obj_dura::on_step() {
    if (pausa == 1 || !visible) return;
    grow();
    if (estado == kTailHeld) score_hold();
    if (Instance* note = cualnota.get()) {
        x = note->x;
        y = note->y;
        return;
    }
    // Shrinking comes last because it may destroy the tail.
    if (consumir || estado == kTailReleased) shrink();
}

// Only the edge the tail travels towards ends it; being outside on any other side does not.
void obj_dura::on_outside_room() {
    const bool gone = palito_abajo == -1 ? y > world().room_height() : y < 0;
    if (gone) scr_destruir_palito(*this);
}

void obj_dura::on_destroy() {
    if (Instance* fino = palitoFino.get()) fino->destroy();
}

void obj_dura::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    v.visit("estado", estado) && v.visit("consumir", consumir) &&
        v.visit("velocidadEscalado", velocidadEscalado) && v.visit("pausa", pausa);
}

// A missed tail goes straight to released, so a later button release, which repaints only held
// tails, leaves the error colour alone.
void obj_dura::note_left(bool hit) {
    cualnota = {};
    estado = hit ? kTailHeld : kTailReleased;
    consumir = hit;
    if (!hit) image_blend = colorError;
}

// Note and button are told before the tail is destroyed, so that neither goes on using it.
void scr_destruir_palito(obj_dura& tail) {
    if (Instance* note = tail.cualnota.get()) note->event_user(kTailGoneEvent);
    if (Instance* button = tail.boton.get()) button->event_user(kTailGoneEvent);
    tail.destroy();
}

// Copying at the end of the step picks up the move and shrink the tail has just made, so the two
// do not drift apart by a frame.
void obj_dura_fino::on_end_step() {
    const obj_dura* t = tail.get();
    if (!t) return;
    x = t->x;
    y = t->y;
    image_yscale = t->image_yscale;
    image_blend = t->image_blend;
    image_alpha = t->image_alpha;
    visible = t->visible && t->estado == kTailHeld;
}

}  // namespace lf::songs
