#include "compete/tournament_entry.h"

#include <cmath>

#include "compete/tournament_buttons.h"
#include "compete/tournament_values.h"
#include "core/analytics.h"
#include "core/core_globals.h"
#include "core/remote_config.h"
#include "core/request.h"
#include "core/translate.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "songs/catalogue.h"
#include "songs/chart_loader.h"
#include "songs/dlc_index.h"
#include "songs/song_globals.h"
#include "songs/song_state.h"
#include "ui/messages.h"

namespace lf::compete {

namespace {

constexpr int kStartAlarm = 2;

void schedule_reminder(Game& g, const obj_torneo& card) {
    if (!card.fecha_notificacion) return;
    const double delay = std::floor(*card.fecha_notificacion - g.clock().now());
    core::setLocalPushNotification(
        g, "tournament_" + card.id_torneo + "_finished", std::max(0.0, delay),
        core::getTranslate(g, "torneo_nro") + card.id_torneo + core::getTranslate(g, "finalizado"),
        core::getTranslate(g, "entra_ver_pos"));
}

bool song_known(Game& g, int song) {
    return song >= 0 && (song < songs::kBuiltInSongs || song <= songs::cantidad_canciones(g));
}

// A song the catalogue does not know: Play is refused rather than started without a chart.
void refuse(obj_jugar_torneo& button) {
    Game& g = button.game();
    ui::scr_mensaje(g, core::getTranslate(g, "err_indef_b", "There was a problem, try again"),
                    ui::kShowBox);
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
        button.ya_instalado = data.instalado != songs::kBuiltIn ? 1 : 0;
        card->alarm[kStartAlarm] = 1;
        return;
    }
    songs::queue_pack_download(g, card->num_cancion);
    card->descargando = 1;
    button.esperando = true;
}

}  // namespace

void enter_tournament(obj_jugar_torneo& button) {
    if (button.una_vez == 1) return;
    button.una_vez = 1;
    button.este_boton = 1;
    obj_torneo* card = button.card.get();
    if (!card) return;
    Game& g = button.game();
    if (core::scr_os_is_network_connected(g))
        core::scr_analytics_event(g, "compra_entrada_torneo", Value{{"name", card->nombre}});
    core::setUserValue(g, registered_key(g, card->id_torneo), 1);
    card->compre_entrada = 1;
    schedule_reminder(g, *card);
    if (song_known(g, card->num_cancion)) return check_song(button);
    // A song newer than the local pack list: the list is fetched again first.
    button.esperando = true;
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
    if (!button.esperando || !card || button.tween_borro == 1) return;
    if (!song_known(button.game(), card->num_cancion)) return;
    const songs::SongData data = songs::song_data(button.game(), card->num_cancion);
    if (!data.music_ready) return;
    button.esperando = false;
    card->descargando = 0;
    card->load_song();
    card->alarm[kStartAlarm] = 1;
}

void start_tournament_song(obj_torneo& card) {
    Game& g = card.game();
    const int n = card.num_cancion;
    const std::string number = std::to_string(n);
    songs::PlaySettings& play = songs::play_settings(g);
    play.torneo_activo =
        Value{{"id", card.id_torneo}, {"num_cancion", n}, {"cual", "musica" + number + "hard"}};
    songs::globals(g).numero_cancion = n;
    songs::globals(g).texto_band = tournament_song_title(g, n);
    songs::globals(g).cancion_instalada = 1;
    core::DuelState& duel = core::globals(g).duel;
    duel.dificultad_string = "hard";
    duel.dificultad_numero = 3;
    play.soundfile_musica = card.soundfile_musica;
    songs::scr_cargar_archivo(g, Value(n));
    play.cual = "cancion" + number + "hard" + "2";
    play.jugando_torneo = 1;
    card.world().room_goto("room_cancion");
}

}  // namespace lf::compete
