#include "songs/play/note.h"

#include "engine/game.h"
#include "songs/play/bonus_mode.h"
#include "songs/play/diamond.h"
#include "songs/play/hit_judging.h"
#include "songs/play/lane_button.h"
#include "songs/play/long_note.h"
#include "songs/play/no_miss_round.h"
#include "songs/play/play_driver.h"
#include "songs/play/play_globals.h"

namespace lf::songs {

namespace {

constexpr double kMissBeyond = 32;  // pixels past the screen edge
constexpr double kNoteDepth = -10;

// A player-1 note falls out through the bottom, a player-2 note rises out through the top.
bool left_screen(const obj_nota& note, double screen_height) {
    return note.alreves == kPlayer1 ? note.y > screen_height + kMissBeyond : note.y < -kMissBeyond;
}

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
    auto driver = w.first<obj_creanotas>();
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
        aim(n, plan, driver.get());
    });
}

void obj_nota::on_end_step() {
    if (pausa == 1) return;
    y += velocidad_y * play_globals(game()).deltaT;
    if (distancia != 0) x = xstart + distancia_x * (y - ystart) / distancia;
    if (!left_screen(*this, world().room_height())) return;
    if (auto button = boton.get()) scr_erra(*button);
    destroy();
}

void obj_nota::on_destroy() {
    PlayGlobals& p = play_globals(game());
    (alreves == kPlayer1 ? p.notasabajo : p.notasarriba) += 1;
    if (obj_dura* tail = palito.get()) {
        tail->cualnota = {};
        tail->estado = acerto ? kTailHeld : kTailReleased;
        tail->consumir = acerto;
        if (!acerto) tail->image_blend = colorError;
    }
    if (!acerto) (alreves == kPlayer1 ? p.miss : p.missp2) += 1;
    if (obj_diamante* gem = diamante.get()) {
        gem->nota_acertada = acerto;
        if (acerto && gem->desactivado == 0) {
            diamond_note_hit(game());
            gem->desactivado = 1;
        }
    }
    if (ultima_especial) {
        ultima_especial = false;
        last_bonus_note_gone(game());
    }
}

void obj_nota::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    v.visit("velocidad_y", velocidad_y) && v.visit("time_end", time_end) &&
        v.visit("numero_nota", numero_nota) && v.visit("especial", especial) &&
        v.visit("pausa", pausa);
}

}  // namespace lf::songs
