/*
 * Shows how a duel ended, pays the winner and offers the way on. The panel works out the outcome
 * from the two scores in the shared DuelState at each step, and its alarms and drawing rely on
 * that result. Its alarms play the sounds, start the animation and count up the wager, one diamond
 * per alarm, until the credit ends the count. The buttons go to the home room or send a new
 * challenge built from the stored duel.
 */
#include "compete/duel_result.h"

#include <algorithm>

#include "compete/challenge_send.h"
#include "core/analytics.h"
#include "core/core_globals.h"
#include "core/currencies.h"
#include "core/draw_text.h"
#include "core/record_member.h"
#include "core/sound.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/canvas.h"
#include "social/user_records.h"

namespace lf::compete {

namespace {

constexpr int kCountAlarm = 0, kSoundAlarm = 1, kAnimationAlarm = 2;
constexpr double kCountEvery = 60 / 8.0;  // an eighth of a second
// This makes 7.5 steps, so a pulse falling by 0.1 / 7.5 a step is back from 1.1 to 1 on the
// eighth.
constexpr double kPulseFrames = 60 * 0.125;
constexpr double kIconX = 181, kIconY = 147;
constexpr double kHeadlineDy = -70, kScoresDy = 370, kScoreDx = 90;
constexpr double kFlightInterval = 60 * 0.25;

double volume(Game& game) {
    return core::globals(game).volumen;
}

int number_of(const Value& v) {
    return core::int_or_zero(v);
}

}  // namespace

// The two scores alone decide the outcome; the challenge, rival and deleted arguments are not
// used. A winner whose stored name is not text also gives "", so an empty result does not prove a
// tie.
std::string scr_set_duelo_end(Game& game, const Value& /*challenge*/, const Value& /*rival*/,
                              int own, int theirs, int /*deleted*/) {
    core::DuelState& d = core::globals(game).duel;
    if (own > theirs) {
        core::scr_analytics_event(game, "duelo_ganado");
        const Value name = core::member_of(core::globals(game).userData, "username");
        return name.is_string() ? name.get<std::string>() : "";
    }
    if (own == theirs) {
        core::scr_analytics_event(game, "duelo_empatado_wtf");
        return "";
    }
    core::scr_analytics_event(game, "duelo_perdido");
    return d.fixture_amigo_nombre.is_string() ? d.fixture_amigo_nombre.get<std::string>() : "";
}

void obj_elganador::on_create() {
    sprite_index = game().sprites().find("spr_fixture_versus").value_or(-1);
    // The panel stands alone: the room's second view (the scrolled list) goes away.
    world().views[1].visible = false;
    // The scores must be in DuelState before this fires. Only count_once sets the alarm again, so
    // a panel that does not see a win at that moment neither counts nor pays.
    alarm[kCountAlarm] = 5;
    alarm[kSoundAlarm] = 60 * 0.25;
    alarm[kAnimationAlarm] = 60;
}

void obj_elganador::on_step() {
    const core::DuelState& d = core::globals(game()).duel;
    gano_local_user = d.fixture_score_yo > d.fixture_score_enemigo;
    // Null, not false, stands for no tie, because on_draw_gui only asks whether this is a boolean;
    // false would be drawn as a tie.
    empate = d.fixture_score_yo == d.fixture_score_enemigo ? Value(true) : Value();
    // The max stops the last step from taking the scale below 1.
    if (pulse > 1) pulse = std::max(1.0, pulse - 0.1 / kPulseFrames);
    image_xscale = image_yscale = pulse;
}

void obj_elganador::on_alarm(int index) {
    Game& g = game();
    if (index == kSoundAlarm) {
        core::scr_play_sound(g, "sound_explosion", false, volume(g));
        if (gano_local_user) core::scr_play_sound(g, "sound_ovacionfinal", false, volume(g));
    } else if (index == kAnimationAlarm) {
        image_speed = 0.5;
    } else if (index == kCountAlarm && gano_local_user) {
        // With a wager of 3, three alarms count 1, 2 and 3, and the fourth credits. A count that
        // starts at or above the wager credits on the first alarm.
        if (contando < number_of(cuantos))
            count_once();
        else
            credit();
    }
}

void obj_elganador::count_once() {
    pulse = 1.1;
    core::scr_play_sound(game(), "sound_diamante", false, volume(game()));
    ++contando;
    alarm[kCountAlarm] = kCountEvery;
}

// The won wager always reaches the balance; the icons fly only to a counter on screen.
void obj_elganador::credit() {
    if (credited) return;
    // The flag is set before the payment, so a second call cannot pay again. It is set for a wager
    // of 0 as well, which ends here without a payment.
    credited = true;
    Game& g = game();
    core::scr_play_sound(g, "sound_diamante", false, volume(g));
    const int amount = number_of(cuantos);
    if (amount <= 0) return;
    // Without a counter on screen the target stays the panel's own position.
    double to_x = x, to_y = y;
    if (auto counter = core::currency_counter(g, core::Currency::Diamonds)) {
        to_x = counter->x;
        to_y = counter->y;
    }
    core::scr_crea_diamantes(g, amount, kFlightInterval, x, y, to_x, to_y, 1);
}

int obj_elganador::shown_count() const {
    return std::min(contando, number_of(cuantos));
}

void obj_elganador::on_draw_gui() {
    Game& g = game();
    const core::DuelState& d = core::globals(g).duel;
    // Offsets are taken from the panel's position, and the scale is passed in, so the pulse in
    // image_xscale is not part of it.
    const auto text = [this](const std::string& t, double dx, double dy, double scale) {
        core::scr_draw_text(*this, t,
                            {.x = x + dx,
                             .y = y + dy,
                             .colour = kWhite,
                             .font = 0,
                             .halign = 1,
                             .valign = 1,
                             .xscale = scale,
                             .yscale = scale,
                             .alpha = 1.0});
    };
    const char* key = gano_local_user       ? "desafio_ganado"
                      : empate.is_boolean() ? "empate"
                                            : "desafio_perdido";
    text(core::getTranslate(g, key), 0, kHeadlineDy, 0.8);
    if (!empate.is_boolean()) {
        const char* icon = gano_local_user ? "spr_icono_ganador" : "spr_icono_perdedor";
        // The icon has fixed coordinates, unlike the texts, and does not follow the panel when it
        // is moved. A sprite that is not found is simply left out.
        if (auto spr = g.sprites().find(icon))
            core::scr_draw_sprite_scaled(*this, kIconX, kIconY, *spr);
    }
    text(std::to_string(d.fixture_score_yo) + " pts", -kScoreDx, kScoresDy, 0.6);
    text(std::to_string(d.fixture_score_enemigo) + " pts", kScoreDx, kScoresDy, 0.6);
    if (gano_local_user) text("+" + std::to_string(shown_count()), 0, kScoresDy / 2, 0.7);
}

void obj_volver_inicio_fixture::on_create() {
    // The parent's setup runs first, so the values set below have the last word.
    obj_parent_botones::on_create();
    click_gui = 1;
    // If the sprite is missing, the one the button already has is kept.
    sprite_index = game().sprites().find("spr_boton_verde").value_or(sprite_index);
    ui::TextParams& t = activeTitle();
    t._text = core::getTranslate(game(), "inicio");
    t._xx = t._yy = 0;
    t._font = 0;
    t._colorText = kWhite;
    t._halign = t._valign = 1;
    t._xscale = t._yscale = 0.6;
}

void obj_volver_inicio_fixture::on_click() {
    world().room_goto("room_inicio");
}

void obj_revancha_duelo::on_create() {
    obj_parent_botones::on_create();
    click_gui = 1;
    const core::DuelState& d = core::globals(game()).duel;
    const Value& songs = d.fixture_cancion_nro;
    // Only the first song of the duel is taken; an empty or missing list leaves null, which goes
    // on to send_challenge as it is.
    cual_cancion = songs.is_array() && !songs.empty() ? songs[0] : Value();
    dificultad_seleccionada = d.dificultad_string;
    sprite_index = game().sprites().find("spr_boton_verde").value_or(sprite_index);
    ui::TextParams& t = activeTitle();
    t._text = core::getTranslate(game(), "quiero_revancha");
    t._font = 0;
    t._colorText = core::globals(game()).palette.color_verde_oscuro;
    t._halign = t._valign = 1;
    t._xscale = t._yscale = 0.6;
}

void obj_revancha_duelo::on_click() {
    // The rival is read at the click, whereas the song and difficulty were copied at creation. A
    // change of the challenge record in between therefore changes the rival alone.
    const Value& record = social::social_tables(game()).desafioStruct;
    send_challenge(*this, core::member_of(record, "_adversarioId"), cual_cancion,
                   dificultad_seleccionada);
}

}  // namespace lf::compete
