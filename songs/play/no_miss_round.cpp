/*
 * Runs a no-miss round: tints the background, shows a banner per player, turns coming notes
 * special and undoes it all after a miss. activar_no_falles creates the banners, and a banner's
 * on_create sets `notasEspecialesActivo`, the flag that convert_round_note and the ending
 * functions check. A miss ends the round only through a banner that is already armed. Rhythm state
 * in `modoritmeo` changes the ending: at 1 the tint and the special notes stay.
 */
#include "songs/play/no_miss_round.h"

#include "core/draw_text.h"
#include "core/translate.h"
#include "core/tween.h"
#include "engine/game.h"
#include "platform/canvas.h"
#include "songs/play/diamond.h"
#include "songs/play/lane_effects.h"
#include "songs/play/long_note.h"
#include "songs/play/note.h"
#include "songs/play/play_display.h"
#include "songs/play/play_driver.h"
#include "songs/play/play_globals.h"
#include "ui/effects.h"

namespace lf::songs {

namespace {

constexpr int kCloseAlarm = 0, kArmAlarm = 1, kUnfoldAlarm = 2, kGoneAlarm = 3;
// A miss during the banner's first 120 frames does not close it; one at frame 60 leaves the round
// running, one at frame 130 ends it.
constexpr int kArmFrames = 120;
constexpr int kBannerColour = 0x40A0FF;  // #FFA040

// A long note's tail takes the same frame as its head, so the two change colour together.
void paint(obj_nota& note, int frame) {
    note.image_index = frame;
    if (obj_dura* tail = note.palito.get()) tail->image_index = frame;
}

// A cancelled round's notes show where they were special.
void vanish_special_notes(World& w) {
    w.with<obj_nota>([&w](obj_nota& n) {
        if (n.especial != 1) return;
        w.create<obj_efectodesaparece>(n.x, n.y, n.depth - 1, [&n](obj_efectodesaparece& e) {
            e.image_xscale = n.image_xscale;
            e.image_yscale = n.image_yscale;
        });
    });
}

}  // namespace

void obj_notasespeciales::on_create() {
    if (obj_creanotas* driver = play_driver(game())) driver->notasEspecialesActivo = true;
    if (auto sprite = game().sprites().find("spr_notasespeciales")) sprite_index = *sprite;
    texto = core::getTranslate(game(), "no_falles");
    image_xscale = 0;
    // Unfolding waits one step, so `dos` is read after the creating call has set it.
    alarm[kUnfoldAlarm] = 1;
    alarm[kArmAlarm] = kArmFrames;
}

void obj_notasespeciales::on_alarm(int index) {
    switch (index) {
        case kUnfoldAlarm:
            // Player 2's banner is flipped on both axes, which amounts to a half turn, so it faces
            // the other side of the screen.
            if (dos == 1) image_yscale = -1;
            core::create_animation(*this, 0.5,
                                   {"image_xscale", 0, dos == 1 ? -1 : 1, "onComplete",
                                    [](Instance& self) { ui::fxDestello(self); }});
            break;
        case kArmAlarm:
            puedoeliminar = 1;
            break;
        case kCloseAlarm:
            cerrar();
            break;
        case kGoneAlarm:
            destroy();
            break;
    }
}

// The guard lets a second request pass without restarting the fold or pushing back the alarm that
// destroys the banner 15 frames later.
void obj_notasespeciales::cerrar() {
    if (unauna) return;
    unauna = true;
    core::create_animation(*this, 0.25, {"image_xscale", core::undefined, -1});
    alarm[kGoneAlarm] = 15;
}

void close_round_banners(Game& game) {
    game.world().with<obj_notasespeciales>([](obj_notasespeciales& b) {
        // Only an idle alarm is set; setting it again on repeated calls would keep putting off the
        // close.
        if (b.alarm[kCloseAlarm] < 0) b.alarm[kCloseAlarm] = 1;
    });
}

void obj_notasespeciales::on_draw() {
    image_blend = kBannerColour;
    game().draw_self(*this);
    core::scr_draw_text(*this, texto, {.colour = kBannerColour});
}

void obj_notasespeciales::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    v.visit("puedoeliminar", puedoeliminar) && v.visit("dos", dos);
}

// An empty colour removes the tint. A room without the background layer is left as it is.
void set_background_tint(Game& game, std::optional<int> colour) {
    World& w = game.world();
    const int index = w.layer_index("capa_fondo");
    if (index < 0) return;
    auto& effect = w.layers()[index].effects.colourise;
    if (colour)
        effect = Colourise{*colour, 1};
    else
        effect.reset();
}

void activar_no_falles(obj_creanotas& d) {
    set_background_tint(d.game(), kRoundTint);
    // Restarts the count, so that the new round converts its own full number of notes.
    d.convertidas = 0;
    if (d.cantidad_diamantes >= kMaxRounds) return;
    ++d.cantidad_diamantes;
    World& w = d.world();
    const double h = kCanvasHeight;
    if (!d.dosJugadores) {
        w.create<obj_notasespeciales>(kCanvasWidth / 2, h / 2, -500);
        return;
    }
    w.create<obj_notasespeciales>(kCanvasWidth / 2, h * 0.7, -500);
    w.create<obj_notasespeciales>(kCanvasWidth / 2, h * 0.35, -500,
                                  [](obj_notasespeciales& b) { b.dos = 1; });
}

void set_no_falles(obj_nota& note) {
    note.especial = 1;
    paint(note, kRoundFrame);
}

// Differs from set_no_falles only in the frame: both set `especial` to 1, so restore_lane_colours
// resets either kind.
void set_bonus(obj_nota& note) {
    note.especial = 1;
    paint(note, kBonusFrame);
}

// With `cantespeciales` at 10, the first nine notes are only painted, the tenth also gets the
// diamond, and the eleventh is left alone by the first check.
void convert_round_note(obj_creanotas& d, obj_nota& note) {
    if (!d.notasEspecialesActivo || d.convertidas >= d.cantespeciales) return;
    set_no_falles(note);
    if (++d.convertidas != d.cantespeciales) return;
    note.diamante = d.world().create<obj_diamante>(
        note.x, note.y, note.depth - 1, [&](obj_diamante& g) { g.cual = note.ref<obj_nota>(); });
}

void restore_lane_colours(Game& game) {
    World& w = game.world();
    w.with<obj_barraparent>([](obj_barraparent& bar) { bar.image_blend = kWhite; });
    w.with<obj_nota>([](obj_nota& n) {
        if (n.especial != 1) return;
        n.especial = 0;
        // `anterior` and `cualpalito` hold the frames for the note and its tail outside a round,
        // and must be filled in before the note is painted special.
        n.image_index = n.anterior;
        if (obj_dura* tail = n.palito.get()) tail->image_index = n.cualpalito;
    });
}

// Clearing the flag first makes a second call do nothing. The vanish effect has to come before the
// colours are restored, because it finds its notes by `especial`, which the restore sets to 0.
void desactivar_nofalles(Game& game) {
    obj_creanotas* driver = play_driver(game);
    if (!driver || !driver->notasEspecialesActivo) return;
    driver->notasEspecialesActivo = false;
    if (play_globals(game).modoritmeo == 1) return;
    set_background_tint(game, std::nullopt);
    vanish_special_notes(game.world());
    restore_lane_colours(game);
}

// Riding diamonds are lost on any miss, round or no round. With two players both armed banners
// close, but the round is ended once, after the loop. With `modoritmeo` at 1 the banners close and
// the flag stays set.
void round_miss_taken(Game& game) {
    World& w = game.world();
    lose_riding_diamonds(game);
    obj_creanotas* driver = play_driver(game);
    if (!driver || !driver->notasEspecialesActivo) return;
    bool closed = false;
    w.with<obj_notasespeciales>([&](obj_notasespeciales& b) {
        if (b.puedoeliminar != 1) return;
        b.cerrar();
        closed = true;
    });
    if (closed && play_globals(game).modoritmeo != 1) desactivar_nofalles(game);
}

}  // namespace lf::songs
