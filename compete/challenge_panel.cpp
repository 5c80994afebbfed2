/*
 * Carries the song choice from a card's checkbox to the button that sends the challenge. A ticked
 * box writes the song to the set-up panel's text and to the send button's cual_cancion, and the
 * button hands that value to send_challenge together with the rival held in the duel state. The
 * text and the send button are looked up at the moment of choosing, so a choice made before they
 * exist does not reach them. "Editar" and "continuar" move the panels by the same step in opposite
 * directions, so one undoes the other.
 */
#include "compete/challenge_panel.h"

#include <algorithm>

#include "compete/challenge_send.h"
#include "core/core_globals.h"
#include "core/draw_text.h"
#include "core/translate.h"
#include "engine/game.h"
#include "songs/song_card_button.h"
#include "songs/song_globals.h"
#include "ui/follower.h"
#include "ui/title_buttons.h"
#include "ui/use_sprite.h"

namespace lf::compete {

namespace {

constexpr double kScreenHeight = 840, kListTail = 440;
constexpr double kBarClearance = 110;  // the bottom bar covers the screen's last 90 px
// Offsets from the instance's own y. The set-up places it at 160, so the level heading lands at
// 310, just above the level buttons at 330.
constexpr double kSongHeadingY = 0, kSongNameY = 40, kLevelHeadingY = 150;
constexpr int kPreselectAlarm = 0;
constexpr int kCardFrame = 3, kChosenCardFrame = 4;
// Used both when the box is made and on every step, so the box does not jump after its first
// frame.
constexpr double kBoxX = 98, kBoxY = 62;  // where the card's play button would stand

int violet(Game& g) {
    return core::globals(g).palette.color_azul_violet;
}

}  // namespace

// Writes into the button's active text in place; fields not named here keep their values.
void set_caption(ui::obj_parent_botones& b, const std::string& text, int colour, double scale,
                 double dy) {
    ui::TextParams& t = b.activeText();
    t._text = text;
    t._colorText = colour;
    t._xscale = t._yscale = scale;
    t._font = 0;
    t._halign = t._valign = 1;
    t._yy = dy;
}

// [SECTION] frames ----------------------------------------------------------------------------

void obj_crea_botones_duelos_activos::on_step() {
    // A card counts to its lower edge, half its height below y, while the block counts its full
    // height from y.
    double lowest = 0;
    world().with<songs::obj_boton1>([&lowest](songs::obj_boton1& card) {
        lowest = std::max(lowest, card.y + card.sprite_height() / 2);
    });
    // The quick-duel block, once moved in, is reached above the bottom bar.
    if (auto block = world().first_named("obj_fondo_seleccion"); block && block->y < kScreenHeight)
        lowest = std::max(lowest, block->y + block->sprite_height() + kBarClearance);
    // The reach never falls below 400: a lowest edge of 1000 gives 560, one of 700 would give 260
    // and becomes 400. With no card and no block on screen, cuanto keeps its last value.
    if (lowest > 0) cuanto = std::max(lowest - kListTail, kScreenHeight - kListTail);
}

void obj_interfaz_multiplayer_canciones::on_step() {
    panel_.keep(*this);
}

void obj_textos_desafio::on_draw() {
    Game& g = game();
    const auto line = [&](const std::string& text, double dy, double scale) {
        core::scr_draw_text(*this, text,
                            {.x = x,
                             .y = y + dy,
                             .colour = violet(g),
                             .font = 0,
                             .halign = 1,
                             .valign = 1,
                             .xscale = scale,
                             .yscale = scale,
                             .width = 300});
    };
    line(core::getTranslate(g, "seleccionar_cancion"), kSongHeadingY, 0.55);
    line(cancion_seleccionada, kSongNameY, 0.5);
    line(core::getTranslate(g, "seleccionar_nivel"), kLevelHeadingY, 0.55);
}

// [SECTION] the set-up's buttons -------------------------------------------------------------

void obj_boton_ok_seleccion_canciones::on_create() {
    obj_parent_botones::on_create();
    ui::use_sprite(*this, "spr_boton_verde");
    dificultad_seleccionada = "normal";
    set_caption(*this, core::getTranslate(game(), "desafiar"),
                core::globals(game()).palette.color_verde_oscuro, 0.6);
}

void obj_boton_ok_seleccion_canciones::left_pressed(bool playSound) {
    obj_parent_botones::left_pressed(playSound);
    // The base decides whether the press counts; the button shrinks only if it did.
    if (_pressed == 1) applyScale(0.9);
}

void obj_boton_ok_seleccion_canciones::on_click() {
    // With no rival held, a null Value is passed on. A song not yet chosen is null too, and
    // send_challenge then shows its message and sends nothing.
    const auto& rival = core::globals(game()).duel.id_enemigo;
    send_challenge(*this, rival ? *rival : Value(), cual_cancion, dificultad_seleccionada);
}

void obj_seleccionar_canciones_duelo::on_create() {
    obj_parent_botones::on_create();
    ui::use_sprite(*this, "spr_boton_chico");
    set_caption(*this, "Editar", kWhite, 0.5);
}

void obj_seleccionar_canciones_duelo::on_click() {
    ui::move_panels_sideways(world(), kPanelStep);
}

void obj_boton_elegir_desafio::on_create() {
    obj_parent_botones::on_create();
    click_gui = 1;
    ui::use_sprite(*this, "spr_boton_verde");
    set_caption(*this, core::getTranslate(game(), "continuar"), kWhite, 0.6);
}

void obj_boton_elegir_desafio::on_click() {
    ui::move_panels_sideways(world(), -kPanelStep);
}

// [SECTION] the song checkbox ----------------------------------------------------------------

Ref<ui::obj_parent_botones> make_song_checkbox(songs::song_card_base& card) {
    auto box =
        ui::scr_crear_y_seguir<obj_checkbox>(card.x + kBoxX, card.y + kBoxY, card, card.depth - 1);
    return box;
}

void obj_checkbox::on_create() {
    obj_parent_botones::on_create();
    ui::use_sprite(*this, "spr_checkbox");
    image_index = 0;
    texto = core::getTranslate(game(), "seleccionar_cancion");
    // preselect() needs the followed card and fills the text and the send button, so it waits for
    // an alarm instead of running during creation.
    alarm[kPreselectAlarm] = kPreselectDelay;
}

void obj_checkbox::on_step() {
    // Once the card is gone the box stays where it last was.
    if (cualsigo) {
        x = cualsigo->x + kBoxX;
        y = cualsigo->y + kBoxY;
    }
}

void obj_checkbox::on_draw() {
    if (!visible || sprite_index < 0) return;
    game().draw_self(*this);
    core::scr_draw_text(*this, texto,
                        {.x = x - 24,
                         .y = y,
                         .colour = kWhite,
                         .font = 0,
                         .halign = 2,
                         .valign = 1,
                         .xscale = 0.45,
                         .yscale = 0.45});
}

void obj_checkbox::on_click() {
    // A ticked box ignores clicks, so the choice can move to another song but cannot be cleared by
    // hand.
    if (image_index == 0) choose(true);
}

void obj_checkbox::on_alarm(int index) {
    obj_parent_botones::on_alarm(index);
    if (index == kPreselectAlarm) preselect();
}

// Song 1 is chosen first; the song chosen last in this run wins over it.
void obj_checkbox::preselect() {
    auto* card = dynamic_cast<songs::obj_boton1*>(cualsigo.get());
    if (!card) return;
    // Each box runs this for its own card. If song 7 was the last one, card 1's box ticks itself
    // and card 7's box then takes the choice over, which needs card 1's alarm to come first.
    if (card->cual == 1) {
        world().with<obj_checkbox>([](obj_checkbox& b) { b.image_index = 0; });
        choose(false);
    }
    const Value& last = songs::globals(game()).numero_cancion;
    // The number may be held as an integer or as text: 7 and "7" both match card 7. Other kinds
    // become an empty text, which matches no card.
    const std::string last_text = last.is_number_integer() ? std::to_string(last.get<int64_t>())
                                  : last.is_string()       ? last.get<std::string>()
                                                           : "";
    if (last_text == std::to_string(card->cual)) choose(true);
}

void obj_checkbox::choose(bool clear_others) {
    auto* card = dynamic_cast<songs::obj_boton1*>(cualsigo.get());
    if (!card) return;
    World& w = world();
    Game& g = game();
    if (clear_others) {
        // Clearing goes over all cards and boxes, this one included, so it has to come before the
        // lines that mark this one as chosen.
        w.with<songs::obj_boton1>([](songs::obj_boton1& c) { c.image_index = kCardFrame; });
        w.with<obj_checkbox>([&g](obj_checkbox& b) {
            b.image_index = 0;
            b.texto = core::getTranslate(g, "seleccionar_cancion");
        });
    }
    image_index = 1;
    texto = core::getTranslate(g, "seleccionada");
    card->image_index = kChosenCardFrame;
    // Either receiver may be absent and is then skipped. The text joins the card's own caption,
    // its number and spr, as in "caption 7#spr".
    if (auto texts = w.first<obj_textos_desafio>())
        texts->cancion_seleccionada =
            card->texts.txt_enganchado + " " + std::to_string(card->cual) + "#" + card->spr;
    if (auto send = w.first<obj_boton_ok_seleccion_canciones>()) send->cual_cancion = card->cual;
}

}  // namespace lf::compete
