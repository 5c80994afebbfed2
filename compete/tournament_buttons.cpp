#include "compete/tournament_buttons.h"

#include "compete/tournament_entry.h"
#include "compete/tournament_standings.h"
#include "core/translate.h"
#include "core/tween.h"
#include "engine/game.h"
#include "platform/canvas.h"
#include "platform/root/platform.h"

namespace lf::compete {

namespace {

constexpr int kStandingsEvent = 3;
constexpr int kUnlockAlarm = 0;

}  // namespace

void TournamentButton::set_up(const char* sprite, const std::string& label, double scale,
                              double seconds) {
    if (auto spr = game().sprites().find(sprite)) sprite_index = *spr;
    ui::obj_parent_botones::on_create();
    textParams = ui::TextParams{._text = label,
                                ._xx = 0,
                                ._yy = 0,
                                ._colorText = kWhite,
                                ._font = 0,
                                ._xscale = scale,
                                ._yscale = scale};
    activeText();
    image_xscale = image_yscale = image_alpha = 0;
    core::create_animation(*this, seconds,
                           {"image_xscale", 0, 1, "image_yscale", 0, 1, "image_alpha", 0, 1});
}

void obj_jugar_torneo::on_create() {
    set_up("spr_boton_verde", core::getTranslate(game(), "jugar", "PLAY"), 0.6, 0.5);
}

void obj_jugar_torneo::on_step() {
    wait_for_song(*this);
}

void obj_jugar_torneo::on_click() {
    enter_tournament(*this);
}

void obj_boton_rank_torneo::on_create() {
    set_up("spr_boton_menu", core::getTranslate(game(), "ver_posiciones", "View positions"), 0.66,
           0.25);
}

// The standings open once however fast the presses come.
void obj_boton_rank_torneo::on_click() {
    if (unavez == 1) return;
    unavez = 1;
    alarm[kUnlockAlarm] = kFrameRate;
    if (obj_torneo* c = card.get()) c->event_user(kStandingsEvent);
}

void obj_boton_rank_torneo::on_alarm(int index) {
    if (index == kUnlockAlarm) unavez = 0;
    TournamentButton::on_alarm(index);
}

void obj_recompensa_torneo::on_create() {
    set_up("spr_boton_verde", core::getTranslate(game(), "obtener_recompensa", "Get reward"), 0.66,
           0.25);
    brillar = true;
}

void obj_recompensa_torneo::on_click() {
    claim_prize(*this);
}

void obj_recargar_torneos::on_create() {
    set_up("spr_boton_chico", core::getTranslate(game(), "recargar_torneos", "Reload"), 0.5, 0.25);
    image_index = core::IDIOMA(game()) == "es" ? 0 : 1;
}

void obj_recargar_torneos::on_click() {
    world().room_restart();
}

void obj_torneos_volver::on_create() {
    if (auto spr = game().sprites().find("spr_boton_chico")) sprite_index = *spr;
    obj_parent_botones::on_create();
    textParams = ui::TextParams{._text = core::getTranslate(game(), "volver_torneos", "Back"),
                                ._colorText = kWhite,
                                ._font = 0,
                                ._xscale = 0.5,
                                ._yscale = 0.5};
    activeText();
}

void obj_torneos_volver::on_click() {
    world().room_goto("room_online");
}

void obj_historial_torneos::on_create() {
    if (auto spr = game().sprites().find("spr_boton_chico")) sprite_index = *spr;
    obj_parent_botones::on_create();
    textParams = ui::TextParams{._text = core::getTranslate(game(), "historial_torneos", "History"),
                                ._colorText = kWhite,
                                ._font = 0,
                                ._xscale = 0.5,
                                ._yscale = 0.5};
    activeText();
}

}  // namespace lf::compete
