/*
 * Starts and ends the bonus mode and decides which notes belong to it. activar_modo_ritmeo marks
 * the notes already in play, and set_nota_especial goes on with newly spawned ones until
 * cantidadModoRitmeo is reached. The driver's convertidasModoRitmeo is the count both share. The
 * banner object owns the multiplier change: creating it doubles the value, and its user event 0
 * ends the mode and lowers it.
 */
#include "songs/play/bonus_mode.h"

#include <algorithm>

#include "core/core_globals.h"
#include "core/draw_text.h"
#include "core/sound.h"
#include "core/translate.h"
#include "engine/game.h"
#include "songs/play/hit_judging.h"
#include "songs/play/no_miss_round.h"
#include "songs/play/note.h"
#include "songs/play/play_display.h"
#include "songs/play/play_driver.h"
#include "songs/play/play_globals.h"

namespace lf::songs {

namespace {

constexpr double kBannerY = 100;

void show_multiplier(Game& game, int multiplier) {
    PlayGlobals& p = play_globals(game);
    p.multiplicador = multiplier;
    game.world().with<obj_multiplicador>([&](obj_multiplicador& b) {
        // Displays of type obj_multiplicadorp2 are visited by the same loop and must keep their
        // frame.
        if (!dynamic_cast<obj_multiplicadorp2*>(&b)) b.image_index = multiplier_frame(multiplier);
    });
}

void mark_bonus(obj_creanotas& d, obj_nota& note) {
    set_bonus(note);
    // With a quota of 10 and 4 notes in play, 4 are marked at once and the next 6 as they spawn;
    // the tenth becomes the last one.
    if (++d.convertidasModoRitmeo == d.cantidadModoRitmeo) note.ultima_especial = true;
}

}  // namespace

int doubled_multiplier(int m) {
    return m <= 1 ? 2 : std::min(kMaxBonusMultiplier, m * 2);
}

// Not the inverse of doubling: ×1 rises to ×2 and stays there, while ×3 rises to ×6 and drops to
// ×4.
int fallen_back_multiplier(int m) {
    return m <= 1 ? 1 : m <= 3 ? 2 : 4;
}

void obj_modoritmeo::on_create() {
    if (auto sprite = game().sprites().find("spr_modoritmeo")) sprite_index = *sprite;
    core::play_effect(game(), "sound_ovacionx4");
    // The doubling happens on creation, so activar_modo_ritmeo must not double again when it makes
    // a new banner.
    show_multiplier(game(), doubled_multiplier(play_globals(game()).multiplicador));
}

void obj_modoritmeo::on_user_event(int index) {
    if (index != 0) return;
    desactivar_modoritmeo(game());
    show_multiplier(game(), fallen_back_multiplier(play_globals(game()).multiplicador));
    destroy();
}

void obj_modoritmeo::on_draw() {
    game().draw_self(*this);
}

void activar_modo_ritmeo(Game& game) {
    World& w = game.world();
    obj_creanotas* d = play_driver(game);
    if (!d) return;
    set_background_tint(game, kBonusTint);
    d->convertidasModoRitmeo = 0;
    if (w.room_name() == "room_cancion") {
        // A bonus entered while one runs keeps its banner, doubles again and counts afresh.
        w.with<obj_nota>([](obj_nota& n) { n.ultima_especial = false; });
        if (auto banner = w.first<obj_modoritmeo>())
            show_multiplier(game, doubled_multiplier(play_globals(game).multiplicador));
        else
            w.create<obj_modoritmeo>(kCanvasWidth / 2, kBannerY, -500);
        play_globals(game).modoritmeo = 1;
        w.with<obj_nota>([&](obj_nota& n) {
            if (!n.acerto && d->convertidasModoRitmeo < d->cantidadModoRitmeo) mark_bonus(*d, n);
        });
    }
    core::play_effect(game, "sound_wow");
}

void desactivar_modoritmeo(Game& game) {
    set_background_tint(game, std::nullopt);
    play_globals(game).modoritmeo = 0;
    restore_lane_colours(game);
}

void convert_bonus_note(obj_creanotas& d, obj_nota& note) {
    if (d.convertidasModoRitmeo < d.cantidadModoRitmeo) mark_bonus(d, note);
}

void set_nota_especial(obj_creanotas& d, obj_nota& note) {
    convert_round_note(d, note);
    if (play_globals(d.game()).modoritmeo == 1) convert_bonus_note(d, note);
}

void diamond_note_hit(Game& game) {
    close_round_banners(game);
    activar_modo_ritmeo(game);
}

void last_bonus_note_gone(Game& game) {
    // Without a banner, only the tint, the flag and the lane colours are reset; the multiplier
    // stays as it is.
    if (auto banner = game.world().first<obj_modoritmeo>())
        banner->event_user(0);
    else
        desactivar_modoritmeo(game);
}

}  // namespace lf::songs
