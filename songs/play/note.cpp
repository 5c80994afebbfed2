/*
 * Builds notes and their tails, then carries a note from its spawn point to its destruction. The
 * target and speed are worked out once, when the note is made; after that a frame just advances y
 * and derives x from it. The counting happens in on_destroy, which reads acerto to tell a hit from
 * a miss, so that flag must be settled before the note is destroyed.
 */
#include "songs/play/note.h"

#include <algorithm>

#include "engine/game.h"
#include "songs/play/long_note.h"
#include "songs/play/play_driver.h"
#include "songs/play/play_globals.h"

namespace lf::songs {

namespace {

constexpr double kMissBeyond = 32;  // pixels past the screen edge
constexpr double kNoteDepth = -10;
constexpr double kTailDepthBehind = 5;

// A player-1 note falls out through the bottom, a player-2 note rises out through the top.
bool left_screen(const obj_nota& note, double screen_height) {
    return note.alreves == kPlayer1 ? note.y > screen_height + kMissBeyond : note.y < -kMissBeyond;
}

// Speed is distance over lead time in frames. With a spawn at y 0, a target at y 480 and a lead of
// 1.6 s at 60 frames a second, that is 480 / 96 = 5 pixels a frame. A target above the spawn gives
// a negative distance and so a negative speed, which is how player-2 notes rise. The lead must not
// be zero.
void aim(obj_nota& note, const NotePlan& plan, const obj_creanotas* driver) {
    const double margin = driver ? (plan.side == kPlayer1 ? driver->margen_pixeles_clickeo
                                                          : driver->margen_pixeles_clickeop2)
                                 : 0;
    note.hacia_xx = plan.button ? plan.button->x : plan.x;
    const double button_y = plan.button ? plan.button->y : 0;
    note.hacia_yy = plan.side == kPlayer1 ? button_y - margin : button_y + margin;
    note.distancia = note.hacia_yy - plan.y;
    note.distancia_x = note.hacia_xx - plan.x;
    note.velocidad_y = note.distancia / (plan.lead * kFrameRate);
}

}  // namespace

Ref<obj_nota> construir_nota(Game& game, const NotePlan& plan) {
    World& w = game.world();
    obj_creanotas* driver = play_driver(game);
    return w.create<obj_nota>(plan.x, plan.y, kNoteDepth, [&](obj_nota& n) {
        n.time_start = plan.time_start;
        n.time_end = plan.time_end;
        n.tipo = plan.lane - 1;
        n.image_index = n.anterior = plan.frame;
        n.image_speed = 0;
        n.alreves = plan.side;
        n.boton = plan.button;
        n.boton_height = plan.note_height;
        if (auto sprite = game.sprites().find("spr_nota")) n.sprite_index = *sprite;
        if (plan.side == kPlayer2) n.image_xscale = n.image_yscale = -1;
        aim(n, plan, driver);
    });
}

void construir_palito(obj_nota& note, double hold_frames, int frame, int side,
                      double tail_sprite_height, double divisor) {
    World& w = note.world();
    obj_creanotas* driver = play_driver(note.game());
    const bool two = driver && driver->dosJugadores;
    // The tail scale is at least 1 however short the hold is: 120 frames over a divisor of 20 give
    // 6, while 10 frames give 0.5 and are raised to 1.
    const double length = std::max(1.0, hold_frames / divisor);
    Ref<obj_dura> tail =
        w.create<obj_dura>(note.x, note.y, note.depth + kTailDepthBehind, [&](obj_dura& t) {
            t.image_index = t.numero = frame;
            t.cualnota = note.ref();
            t.palito_abajo = side == kPlayer1 ? -1 : 1;
            t.escalaObjetivo = side == kPlayer1 ? length : -length;
            // Dividing by the sprite height turns pixels per frame into scale per frame, so the
            // tail can grow at the pace the note moves.
            t.velocidadEscalado = note.velocidad_y / tail_sprite_height;
            t.dosJugadores = two;
            // With one player the tail starts at full length; with two it starts at scale 0 with
            // its target still to reach.
            t.escalaObjetivoAlcanzada = !two;
            t.image_yscale = two ? 0 : t.escalaObjetivo;
        });
    note.palito = tail;
    note.duracion = hold_frames;
    note.dura = 1;
    note.cualpalito = frame;
}

void obj_nota::on_end_step() {
    // A paused note neither moves nor gets tested for leaving the screen, so a pause cannot cause
    // a miss.
    if (pausa == 1) return;
    y += velocidad_y * play_globals(game()).deltaT;
    // Taking x from y keeps the note on the straight line to its target even if y is changed from
    // outside. With a distance of 480 and a sideways distance of 60, a note 240 down is 30 across.
    if (distancia != 0) x = xstart + distancia_x * (y - ystart) / distancia;
    if (!left_screen(*this, world().room_height())) return;
    if (Instance* button = boton.get()) button->event_user(kNoteMissedEvent);
    destroy();
}

// Any destruction without acerto counts as a miss, whoever asked for it; the per-side note total
// grows in both cases.
void obj_nota::on_destroy() {
    PlayGlobals& p = play_globals(game());
    (alreves == kPlayer1 ? p.notasabajo : p.notasarriba) += 1;
    if (obj_dura* tail = palito.get()) tail->note_left(acerto);
    if (!acerto) (alreves == kPlayer1 ? p.miss : p.missp2) += 1;
    if (Instance* gem = diamante.get())
        gem->event_user(acerto ? kNoteLeftHitEvent : kNoteLeftUnhitEvent);
    if (ultima_especial) {
        // Cleared before the driver is told, so the event goes out once at most.
        ultima_especial = false;
        if (obj_creanotas* driver = play_driver(game())) driver->event_user(kLastBonusNoteEvent);
    }
}

void obj_nota::on_user_event(int index) {
    if (index == kTailGoneEvent) dura = 0;
}

void obj_nota::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    // The && chain stops at the first visit that returns false, so the order of the fields
    // matters.
    v.visit("velocidad_y", velocidad_y) && v.visit("time_end", time_end) &&
        v.visit("numero_nota", numero_nota) && v.visit("especial", especial) &&
        v.visit("pausa", pausa);
}

}  // namespace lf::songs
