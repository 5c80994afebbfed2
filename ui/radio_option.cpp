/*
 * Builds the radio options, handles their press and writes the choice of their group. Creation
 * fills in the group, value and label; a press, or the release when onReleased is set, goes
 * through choose(), which resets the others of the same group and then calls selectButton() to
 * mark this one and store its value. The group string in categoria decides which options affect
 * each other, what is written and how the label is laid out, so it must be set before an option is
 * selected or drawn.
 */
#include "ui/radio_option.h"

#include "core/core_globals.h"
#include "core/difficulty.h"
#include "core/draw_text.h"
#include "core/print.h"
#include "core/sound.h"
#include "core/translate.h"
#include "core/tween.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "ui/gate.h"

namespace lf::ui {

namespace {

constexpr double kPopInSeconds = 0.15;
constexpr int kQuickDuelGrey = 0x404040;

std::string text_of(const Value& v) {
    return v.is_string() ? v.get<std::string>() : core::print_text(v);
}

}  // namespace

// [SECTION] creation -----------------------------------------------------------------------

void obj_parent_seleccionable::on_create() {
    obj_parent_botones::on_create();
    image_speed = 0;
    // A default by room; option_create() overwrites it with the member's own group afterwards.
    categoria = world().room_name() == "room_dificultad" ? kDifficultyGroup : "";
    cuanto = 0;
    image_xscale = image_yscale = 0;
    core::create_animation(*this, kPopInSeconds,
                           {"image_xscale", 0, escalaBoton, "image_yscale", 0, escalaBoton});
}

void obj_parent_seleccionable::option_create(const char* sprite, const char* group, Value value,
                                             const char* key) {
    // An option that already has a sprite keeps it; the named one is just the fallback, and a name
    // that is not found leaves sprite_index negative, so on_draw() draws nothing.
    if (sprite_index < 0) {
        if (auto spr = game().sprites().find(sprite)) sprite_index = *spr;
    }
    // The qualified call matters: a plain on_create() would run the member's override, which
    // called this method, and recurse without end. It also comes before the fields below because
    // it resets categoria.
    obj_parent_seleccionable::on_create();
    categoria = group;
    dificultad = std::move(value);
    texto = core::getTranslate(game(), key);
}

void obj_botoneasy::on_create() {
    option_create("spr_opcion_dificultad", kDifficultyGroup, "easy", "easy");
}

void obj_botonnormal::on_create() {
    option_create("spr_opcion_dificultad", kDifficultyGroup, "normal", "normal");
    // Comes after option_create(), since the selection reads categoria and dificultad.
    selectButton();
}

void obj_botonhard::on_create() {
    option_create("spr_opcion_dificultad", kDifficultyGroup, "hard", "hard");
}

void obj_player1::on_create() {
    option_create("spr_opcion_jugadores", kPlayersGroup, Value(), "un_jugador");
    image_index = 1;
}

void obj_player2::on_create() {
    option_create("spr_opcion_jugadores", kPlayersGroup, Value(), "dos_jugadores");
}

// The level is both the difficulty and the cost: the normal box passes 2 and gets dificultad 2 and
// costo 2.
void obj_aleatorio_cuadro_parent::box_create(int level, const char* key) {
    option_create("spr_aleatorio_cuadro", kQuickDuelGroup, level, key);
    costo = level;
    seleccionado = 0;
}

// [SECTION] press and release --------------------------------------------------------------

// The press selects at once and keeps no press position: a drift is measured from where the
// option was made, and cancelling only undoes the shrink.
void obj_parent_seleccionable::left_pressed(bool playSound) {
    if (!scr_puedo(*this) || tween_borro == 1) return;
    _pressed = 1;
    applyScale(kPressedScale);
    if (onReleased)
        yPressed = game().input().pointer(0).y;
    else
        choose();
    if (playSound) core::scr_play_sound(game(), "sound_boton", false, 1);
}

void obj_parent_seleccionable::left_released() {
    // A release without a press on this option does nothing; choose() on another option of the
    // group also clears _pressed and so cancels a release still to come.
    if (_pressed != 1) return;
    applyScale(1);
    image_blend = kWhite;
    _pressed = 0;
    if (circulo_rojo == 1) circulo_rojo = 0;
    if (onReleased) choose();
}

void obj_parent_seleccionable::choose() {
    const std::string group = categoria;
    world().with<obj_parent_seleccionable>([this, &group](obj_parent_seleccionable& other) {
        // Options of another group are left alone, so a difficulty and a number of players can be
        // picked side by side.
        if (&other == this || other.categoria != group) return;
        other.image_index = 0;
        other._pressed = 0;
    });
    selectButton();
}

// [SECTION] selection by group -------------------------------------------------------------

void obj_parent_seleccionable::selectButton() {
    if (categoria == kDifficultyGroup) {
        select_difficulty();
    } else if (categoria == kPlayersGroup) {
        image_index = 1;
    } else if (categoria == kQuickDuelGroup) {
        scrSeleccionarDificultadDueloAleatorio(*this);
    }
}

void obj_parent_seleccionable::select_difficulty() {
    Game& g = game();
    core::CoreGlobals& gl = core::globals(g);
    const std::string name = text_of(dificultad);
    gl.duel.dificultad_string = name;
    gl.duel.dificultad_numero = core::getDifficultNumberByString(name);
    // Takes cuanto as it stands at this moment; the normal button selects itself while being
    // created, when cuanto is still 0, so record starts at 0.
    gl.record = cuanto;
    image_index = 1;
    if (world().room_name() != "room_online") return;
    auto send = world().first_named("obj_boton_ok_seleccion_canciones");
    // A missing button, or one that is no DifficultyTaker, gives a null pointer here and the
    // choice stays in the globals alone.
    if (auto* taker = dynamic_cast<DifficultyTaker*>(send.get()))
        taker->dificultad_seleccionada = name;
}

void scrSeleccionarDificultadDueloAleatorio(obj_parent_seleccionable& box) {
    if (box.seleccionado == 1) return;
    World& w = box.world();
    w.with<obj_aleatorio_cuadro_parent>([&box](obj_aleatorio_cuadro_parent& other) {
        if (&other == &box) return;
        other.image_index = 0;
        // choose() resets the other boxes' frames but not this flag; left at 1, it would make the
        // early return above refuse that box when it is pressed again.
        other.seleccionado = 0;
    });
    box.seleccionado = 1;
    box.image_index = 1;
    // A value that is not a number counts as level 0 for the quick-duel button, while the user
    // value below keeps dificultad as it is.
    const double level = box.dificultad.is_number() ? box.dificultad.get<double>() : 0;
    if (auto button = w.first_named("obj_aleatorio")) {
        button->set_field("dificultad", level);
        button->set_field("cantidad", box.costo);
    }
    core::setUserValue(box.game(), "aleatorio_dificultad", box.dificultad);
}

// [SECTION] drawing ------------------------------------------------------------------------

void obj_parent_seleccionable::on_draw() {
    if (!mostrar || !visible || sprite_index < 0) return;
    game().draw_self(*this);
    draw_label();
}

void obj_parent_seleccionable::draw_label() {
    // Half the width centres the difficulty texts; the other two groups use fixed offsets from x.
    // The number_auxiliar offsets move the difficulty's number and the quick duel's label, but not
    // the difficulty's name.
    const double half = sprite_width() / 2;
    core::TextArgs label{.colour = kWhite, .font = 2, .halign = 1, .valign = 1};
    auto at = [&](double px, double py, double scale) {
        core::TextArgs a = label;
        a.x = px, a.y = py, a.xscale = a.yscale = scale;
        return a;
    };
    if (categoria == kDifficultyGroup) {
        core::scr_draw_text(*this, texto, at(x + half, y + 22, 0.46));
        core::scr_draw_text(*this, core::print_text(Value(cuanto)),
                            at(x + half + number_auxiliar_x, y + 47 + number_auxiliar_y, 0.7));
    } else if (categoria == kQuickDuelGroup) {
        core::TextArgs a = at(x + number_auxiliar_x, y + 15 + number_auxiliar_y, 0.43);
        a.font = 0;
        a.colour = seleccionado == 1 ? kWhite : kQuickDuelGrey;
        core::scr_draw_text(*this, texto, a);
    } else if (categoria == kPlayersGroup) {
        core::scr_draw_text(*this, texto, at(x + 20, y, 0.53));
    }
}

}  // namespace lf::ui
