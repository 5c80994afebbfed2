/*
 * Builds the tournament screen's buttons and carries out what their presses do to the card they
 * hold. A Play press records the entry, then either sets the card's start alarm or leaves the
 * button waiting, and on_step polls until the song is ready. A Claim press pays the prize, records
 * it and replaces itself on the card with a standings button. The buttons reach the card through
 * its alarms and user events, so the numbers used here must agree with those in
 * tournament_card.cpp.
 */
#include "compete/tournament_buttons.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "compete/tournament_values.h"
#include "core/analytics.h"
#include "core/audio.h"
#include "core/currencies.h"
#include "core/remote_config.h"
#include "core/request.h"
#include "core/translate.h"
#include "core/tween.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/canvas.h"
#include "platform/root/platform.h"
#include "songs/catalogue.h"
#include "songs/dlc_index.h"
#include "songs/play_settings.h"
#include "songs/song_state.h"
#include "ui/messages.h"

namespace lf::compete {

namespace {

// The standings event and the start alarm are the card's, while the unlock alarm is the standings
// button's own.
constexpr int kStandingsEvent = 3;
constexpr int kUnlockAlarm = 0;
constexpr int kStartAlarm = 2;
constexpr int kPrizeStars = 2;  // every claim, whatever the place

void schedule_reminder(Game& g, const obj_torneo& card) {
    // A card with no date gets no reminder.
    if (!card.fecha_notificacion) return;
    const double delay = std::floor(*card.fecha_notificacion - g.clock().now());
    core::setLocalPushNotification(
        g, "tournament_" + card.id_torneo + "_finished", std::max(0.0, delay),
        core::getTranslate(g, "torneo_nro") + card.id_torneo + core::getTranslate(g, "finalizado"),
        core::getTranslate(g, "entra_ver_pos"));
}

bool song_known(Game& g, int song) {
    // Built-in songs pass without asking the catalogue, and the catalogue's count is itself a
    // valid number: with a count of 40, song 40 is known and 41 is not.
    return song >= 0 && (song < songs::kBuiltInSongs || song <= songs::cantidad_canciones(g));
}

// A song the catalogue does not know: Play is refused rather than started without a chart.
void refuse(obj_jugar_torneo& button) {
    Game& g = button.game();
    ui::scr_mensaje(g, core::getTranslate(g, "err_indef_b", "There was a problem, try again"),
                    ui::kShowBox);
    // Ends the polling in wait_for_song, which would otherwise go on after the refusal.
    button.esperando = false;
}

// The song is ready, or its pack is queued and the press waits for it.
void check_song(obj_jugar_torneo& button) {
    obj_torneo* card = button.card.get();
    if (!card) return;
    Game& g = button.game();
    if (!song_known(g, card->num_cancion)) return refuse(button);
    card->load_song();
    const songs::SongData data = songs::song_data(g, card->num_cancion);
    if (data.music_ready) {
        // Tells a pack song (1) from a built-in one (0); both are ready to play at this point.
        button.ya_instalado = data.instalado != songs::kBuiltIn ? 1 : 0;
        // The start goes through the card's alarm, so it happens in the card's own alarm handling
        // and not inside this call.
        card->alarm[kStartAlarm] = 1;
        return;
    }
    songs::queue_pack_download(g, card->num_cancion);
    // Makes the card draw the download percentage in place of the song title.
    card->descargando = 1;
    button.esperando = true;
}

}  // namespace

void TournamentButton::set_up(const char* sprite, const std::string& label, double scale,
                              double seconds) {
    // The sprite is chosen before the base's on_create runs; an unknown name leaves sprite_index
    // as it was.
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
    // Starts invisible and at zero size, so the full-size button does not flash before the tween
    // takes over.
    image_xscale = image_yscale = image_alpha = 0;
    core::create_animation(*this, seconds,
                           {"image_xscale", 0, 1, "image_yscale", 0, 1, "image_alpha", 0, 1});
}

void obj_jugar_torneo::on_create() {
    set_up("spr_boton_verde", core::getTranslate(game(), "jugar", "PLAY"), 0.6, 0.5);
}

// Polls on each step; while esperando is false, wait_for_song returns at once.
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
    // The lock lasts kFrameRate frames, about one second, after which the standings can be opened
    // again.
    alarm[kUnlockAlarm] = kFrameRate;
    if (obj_torneo* c = card.get()) c->event_user(kStandingsEvent);
}

void obj_boton_rank_torneo::on_alarm(int index) {
    if (index == kUnlockAlarm) unavez = 0;
    // The base must still receive the alarms, since its fold runs on alarm 9.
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
    // Frame 0 is used for Spanish and frame 1 for every other language.
    image_index = core::IDIOMA(game()) == "es" ? 0 : 1;
}

void obj_recargar_torneos::on_click() {
    // Restarts the whole room, so the reload concerns all the cards and not just the one that
    // shows the button.
    world().room_restart();
}

// Not a TournamentButton, so it has no card and does without set_up; it appears at full size, with
// no growing in.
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

// [SECTION] the Play press ------------------------------------------------------------------

void enter_tournament(obj_jugar_torneo& button) {
    if (button.una_vez == 1) return;
    // Set before anything else, so further presses cannot record the entry or schedule the
    // reminder again.
    button.una_vez = 1;
    button.este_boton = 1;
    obj_torneo* card = button.card.get();
    if (!card) return;
    Game& g = button.game();
    // The event depends on a connection, but the registration below is stored either way. It is
    // also stored before the song is examined, so a slow or refused song leaves the player
    // entered.
    if (core::scr_os_is_network_connected(g))
        core::scr_analytics_event(g, "compra_entrada_torneo", Value{{"name", card->nombre}});
    core::setUserValue(g, registered_key(g, card->id_torneo), 1);
    card->compre_entrada = 1;
    schedule_reminder(g, *card);
    if (song_known(g, card->num_cancion)) return check_song(button);
    // A song newer than the local pack list: the list is fetched again first.
    button.esperando = true;
    // The callbacks receive a plain Instance and capture nothing, so each casts it back to the
    // button. After a successful fetch check_song tests the number again and refuses a song that
    // is still unknown; a failed fetch refuses directly.
    songs::dlc_update_descriptors(
        button,
        [](Instance& self) {
            if (auto* b = dynamic_cast<obj_jugar_torneo*>(&self)) check_song(*b);
        },
        [](Instance& self, int, const std::string&, const std::string&) {
            if (auto* b = dynamic_cast<obj_jugar_torneo*>(&self)) refuse(*b);
        });
}

void wait_for_song(obj_jugar_torneo& button) {
    obj_torneo* card = button.card.get();
    // A button that is already folding away (tween_borro 1) must not start the song.
    if (!button.esperando || !card || button.tween_borro == 1) return;
    // While the descriptor list is still being fetched the number can be unknown; the wait simply
    // goes on.
    if (!song_known(button.game(), card->num_cancion)) return;
    const songs::SongData data = songs::song_data(button.game(), card->num_cancion);
    if (!data.music_ready) return;
    // Cleared first so that the start is triggered once. The card is then reloaded, because the
    // music and descriptor it read before the download may have changed, and only after that is
    // its start alarm set.
    button.esperando = false;
    card->descargando = 0;
    card->load_song();
    card->alarm[kStartAlarm] = 1;
}

// [SECTION] the prize -----------------------------------------------------------------------

void claim_prize(obj_recompensa_torneo& button) {
    // Guards the payment: the button stays on screen while it folds and could be pressed again.
    if (button.claimed) return;
    button.claimed = true;
    obj_torneo* card = button.card.get();
    Game& g = button.game();
    core::scr_efecto_sonido(g, {"sound_diamante"});
    // Credited whether or not the counters are on screen; they only fly the icons.
    const double fx = button.x, fy = button.y - g.world().views[0].camera_y;
    const auto to = [&](core::Currency c) {
        Ref<Instance> counter = core::currency_counter(g, c);
        // With no counter on screen, the icons' target is the button's own position.
        return counter ? std::pair{counter->x, counter->y} : std::pair{fx, fy};
    };
    const auto [dx, dy] = to(core::Currency::Diamonds);
    // The prize is a long long and the call takes an int: clamping turns -5 into 0 and 3000000000
    // into 2147483647 instead of letting the cast wrap.
    const int prize = static_cast<int>(std::clamp<long long>(button.cant_diamantes, 0, INT_MAX));
    core::scr_crea_diamantes(g, prize, 1, fx, fy, dx, dy);
    core::scr_efecto_sonido(g, {"sound_estrella"});
    const auto [sx, sy] = to(core::Currency::Stars);
    core::scr_crea_estrellas(g, kPrizeStars, 1, fx, fy, sx, sy);
    if (card) {
        // The card in memory and the stored key are both updated, so the claim is settled on this
        // screen and for later ones.
        card->recompensa = 0;
        core::setUserValue(g, claimed_key(g, card->id_torneo), 1);
        card->boton =
            make_card_button<obj_boton_rank_torneo>(*card, card->button_x(), card->button_y());
        // Drops the card's hold on this button, which is about to fold; the new button is kept in
        // boton.
        card->boton_recompensa = {};
    }
    button.alarm[9] = 1;  // the button base's fold
}

Ref<Instance> make_card_button(obj_torneo& card, CardButton kind, double bx, double by) {
    switch (kind) {
        case CardButton::play:
            return make_card_button<obj_jugar_torneo>(card, bx, by);
        case CardButton::view_positions:
            return make_card_button<obj_boton_rank_torneo>(card, bx, by);
        case CardButton::reload:
            return make_card_button<obj_recargar_torneos>(card, bx, by);
        case CardButton::claim:
            // Claim leaves the switch because it alone needs the card's prize copied into the
            // button after creation.
            break;
    }
    auto claim = make_card_button<obj_recompensa_torneo>(card, bx, by);
    claim->cant_diamantes = card.premio;
    return claim;
}

}  // namespace lf::compete
