#include "songs/play/long_note.h"

#include <algorithm>
#include <cmath>

#include "engine/game.h"
#include "songs/play/lane_button.h"
#include "songs/play/note.h"
#include "songs/play/play_driver.h"
#include "songs/play/play_globals.h"

namespace lf::songs {

namespace {

// Repeated subtraction leaves a hair above zero where the length is used up.
constexpr double kUsedUp = 1e-6;
constexpr double kTailDepthBehind = 5;

}  // namespace

void construir_palito(obj_nota& note, double hold_frames, int frame, int side,
                      double tail_sprite_height, double divisor) {
    World& w = note.world();
    auto driver = w.first<obj_creanotas>();
    const bool two = driver && driver->dosJugadores;
    const double length = std::max(1.0, hold_frames / divisor);
    Ref<obj_dura> tail =
        w.create<obj_dura>(note.x, note.y, note.depth + kTailDepthBehind, [&](obj_dura& t) {
            t.image_index = t.numero = frame;
            t.cualnota = note.ref<obj_nota>();
            t.palito_abajo = side == kPlayer1 ? -1 : 1;
            t.escalaObjetivo = side == kPlayer1 ? length : -length;
            t.velocidadEscalado = note.velocidad_y / tail_sprite_height;
            t.dosJugadores = two;
            t.escalaObjetivoAlcanzada = !two;
            t.image_yscale = two ? 0 : t.escalaObjetivo;
        });
    note.palito = tail;
    note.duracion = hold_frames;
    note.dura = 1;
    note.cualpalito = frame;
}

void obj_dura::on_create() {
    image_speed = 0;
    if (auto sprite = game().sprites().find("spr_dura_largo")) sprite_index = *sprite;
    palitoFino = world().create<obj_dura_fino>(x, y, depth - 1, [this](obj_dura_fino& f) {
        f.tail = ref<obj_dura>();
        if (auto sprite = game().sprites().find("spr_dura_fino")) f.sprite_index = *sprite;
    });
}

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

void obj_dura::score_hold() {
    PlayGlobals& p = play_globals(game());
    if (palito_abajo == -1)
        p.puntaje += p.multiplicador;
    else
        p.puntajep2 += p.multiplicadorp2;
    consumir = true;
    if (!terminandoCancion) return;
    if (auto driver = world().first<obj_creanotas>()) driver->alarm[kEndAlarm] = kEndDelayFrames;
}

void obj_dura::shrink() {
    image_yscale -= velocidadEscalado;
    if (used_up()) scr_destruir_palito(*this);
}

void obj_dura::on_step() {
    if (pausa == 1 || !visible) return;
    grow();
    if (estado == kTailHeld) score_hold();
    if (obj_nota* note = cualnota.get()) {
        x = note->x;
        y = note->y;
        return;
    }
    if (consumir || estado == kTailReleased) shrink();
}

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

void scr_destruir_palito(obj_dura& tail) {
    if (obj_nota* note = tail.cualnota.get()) note->dura = 0;
    if (obj_parentboton* button = tail.boton.get()) button->dura = {};
    tail.destroy();
}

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
