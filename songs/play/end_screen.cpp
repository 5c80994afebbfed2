/*
 * Runs the end of a song. Creating the panel fixes the results, starts the fanfare and sets alarms
 * that later stop the music, post the score and lay out the rows. A tournament posts at once
 * through user event 10, other play through an alarm, and a duel leaves before any layout is
 * scheduled. Replies come back through callbacks that update the panel or raise its events again.
 * The panel registers itself in the play state, which is where end_percentage finds it for the
 * rows.
 */
#include "songs/play/end_screen.h"

#include "core/analytics.h"
#include "core/audio.h"
#include "core/core_globals.h"
#include "core/draw_text.h"
#include "core/record_member.h"
#include "core/request.h"
#include "core/sound.h"
#include "core/translate.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "platform/video/colour.h"
#include "social/czoapi_score.h"
#include "social/request_errors.h"
#include "social/sync_steps.h"
#include "songs/play/end_badges.h"
#include "songs/play/end_results.h"
#include "songs/play/play_globals.h"
#include "songs/play/play_request.h"
#include "songs/play/play_session.h"
#include "songs/play/play_state.h"
#include "songs/play/position_label.h"
#include "songs/play/sprite_use.h"
#include "songs/play_settings.h"
#include "songs/song_globals.h"
#include "ui/loading.h"
#include "ui/messages.h"

namespace lf::songs {

namespace {

constexpr int kLayoutAlarm = 1;
constexpr int kMusicAlarm = 2;
constexpr int kPostAlarm = 6;
constexpr int kSecond = 60;
constexpr int kPostDelay = 10;
constexpr int kLeastScore = 2;
constexpr double kFadeFrames = 15;
constexpr double kBannerY = 120;
// Offsets from the panel's centre line, multiplied by image_yscale when drawn.
constexpr double kTitleDy = -195, kHeadlineDy = -155, kColumnsDy = -90;
constexpr double kColumnsDx = 20;  // "P1" and "P2" over the two columns of values
constexpr double kTitleScale = 0.7, kHeadlineScale = 0.9, kColumnsScale = 0.6;
constexpr double kTextWidth = 320;  // inside the panel

void count_completed(Game& game) {
    // A stored value that is not a number counts as 0, so the first song then writes 1.
    const Value done = core::getUserValue(game, "canciones_completadas", 0);
    core::setUserValue(game, "canciones_completadas", (done.is_number() ? done.get<int>() : 0) + 1);
}

}  // namespace

double end_percentage(Game& game, bool player2) {
    // The reference is set at the start of obj_fin::on_create, but the percentages stay 0 until
    // the hit counters have been read there.
    obj_fin* fin = play_state(game).end_screen.get();
    if (!fin) return 0;
    return player2 ? fin->porcentajep2 : fin->porcentaje;
}

bool obj_fin::two_players() {
    return world().room_name() == "room_dosjugadores";
}

void obj_fin::on_create() {
    Game& g = game();
    play_state(g).end_screen = ref<obj_fin>();
    PlayGlobals& p = play_globals(g);
    use_sprite(*this, "spr_fin");
    // Height and opacity both start at 0 and on_step raises them together.
    image_yscale = image_alpha = 0;
    texto = core::getTranslate(g, "nivel_completado");
    const SongGlobals& songs = globals(g);
    // A song number that is not whole, or lies outside the list, leaves the title line empty.
    if (songs.numero_cancion.is_number_integer()) {
        const auto n = songs.numero_cancion.get<size_t>();
        if (n < songs.txt.size()) texto2 = songs.txt[n];
    }
    count_completed(g);
    // This must come before the raise. With 0 points against 1, the raised score would be 2
    // against 1 and player 1 would be named the winner.
    puntaje_jugado = p.puntaje;
    if (p.puntaje < kLeastScore) p.puntaje = kLeastScore;
    // notasabajo is the ended-note count for player 1 and notasarriba the one for player 2, so
    // each percentage rests on that player's own notes.
    porcentaje = hit_percentage(p.acertadas, p.notasabajo);
    if (two_players()) {
        porcentajep2 = hit_percentage(p.acertadasp2, p.notasarriba);
        image_index = 1;
        texto3 = "P1                P2";
    }
    sendLevelEvent(g, "nivel_terminado_comun");
    core::scr_play_sound(g, "sound_ovacionfinal", false, core::globals(g).volumen);
    world().create<obj_felicitaciones>(kCanvasWidth / 2, kBannerY, depth - 1);
    alarm[kMusicAlarm] = kSecond;
    const PlayRequest request = play_request(g);
    // A duel's score is the duel screen's to post, never the leaderboard's.
    const bool duel = request.multiplayer || request.instaplay;
    // The tournament is tested first, so its score is sent even when a duel flag is set as well.
    if (request.jugando_torneo)
        event_user(10);
    else if (!duel)
        alarm[kPostAlarm] = kPostDelay;
    // Returning here skips the layout alarm, so a duel gets no rows or buttons from this panel.
    if (duel) {
        add_fixture_cancion_terminada(g);
        if (g.rooms().exists("room_fixture")) world().room_goto("room_fixture");
        return;
    }
    // The rows wait a second. A leaderboard answer may arrive sooner, which is why score_sent
    // keeps the position in puesto.
    alarm[kLayoutAlarm] = kSecond;
}

void obj_fin::on_step() {
    if (image_alpha < 1) image_alpha = image_yscale = std::min(1.0, image_alpha + 1 / kFadeFrames);
}

void obj_fin::on_alarm(int index) {
    if (index == kMusicAlarm) core::detenerMusicaGameplay(game());
    if (index == kPostAlarm) post_score();
    if (index == kLayoutAlarm) lay_out();
}

void obj_fin::on_user_event(int index) {
    // Setting the alarm again replaces a pending layout, so two requests within the second give
    // one layout.
    if (index == 8) alarm[kLayoutAlarm] = kSecond;
    if (index == kPostAgainEvent) alarm[kPostAlarm] = kPostDelay;
    if (index != 10) return;
    if (!core::scr_os_is_network_connected(game())) {
        // Play rooms drop message boxes; the request still reaches the log.
        ui::scr_mensaje(game(), core::getTranslate(game(), "err_cannot_envi_punt"), ui::kShowBox);
        return;
    }
    if (play_request(game()).jugando_torneo) {
        send_tournament_score();
    } else if (!enviando_puntaje) {
        enviando_puntaje = true;
        alarm[kPostAlarm] = 1;
    }
}

// Only an account on the server posts; two players never do.
void obj_fin::post_score() {
    // Each test ends the post quietly: no network, two players, or an account record without a
    // usable token.
    Game& g = game();
    if (!core::scr_os_is_network_connected(g) || two_players()) return;
    const Value& record = core::globals(g).userData;
    const Value token = core::member_of(record, "api_token");
    if (!token.is_string() || token.get<std::string>().empty()) return;
    // This is the raised score, so at least kLeastScore is posted even after a song with no hits.
    const int score = play_globals(g).puntaje;
    const Value song = globals(g).numero_cancion;
    social::czoapi_score_send(
        *this, song, core::globals(g).duel.dificultad_numero, core::member_of(record, "username"),
        std::to_string(score), false, core::member_of(record, "id_usuario"),
        [](Instance& self, const Value& reply) {
            if (auto* fin = dynamic_cast<obj_fin*>(&self)) fin->score_sent(reply);
        },
        social::scr_callback_error);
    core::scr_analytics_event(g, "post_score", Value{{"score", score}, {"level", song}});
}

// The position shows on the label, or waits for it when the results are not laid out yet.
void obj_fin::score_sent(const Value& reply) {
    // A reply without a whole-number position leaves puesto as it was, but score_answered is set
    // all the same, so a label made later is still told that the answer came.
    const Value position = reply.is_object() ? reply.value("ranking_position", Value()) : Value();
    if (position.is_number_integer()) puesto = position.get<int>();
    score_answered = true;
    world().with<obj_puesto_fin_cancion>([this](obj_puesto_fin_cancion& l) { l.show(puesto); });
}

void obj_fin::post_failed(bool online) {
    // The automatic post from on_create does not set enviando_puntaje, so its failure stays
    // silent; only a post asked for through event 10 gets this message.
    if (!enviando_puntaje) return;
    Game& g = game();
    const std::string text =
        online ? core::getTranslate(g, "err_indef_b",
                                    "There was an error, try again in a few seconds.")
               : core::getTranslate(g, "necesita_online",
                                    "Connect to the internet to use this function");
    ui::scr_mensaje(g, text, ui::kShowBox);
    enviando_puntaje = false;
}

// One retry after a failure, then the rows are laid out again.
void obj_fin::send_tournament_score() {
    Game& g = game();
    const Value& torneo = play_settings(g).torneo_activo;
    // Without a tournament id nothing can be sent, so this returns before the loading hold is
    // taken and there is none to release.
    if (!torneo.is_object() || !torneo.contains("id")) {
        g.platform().device().toasts().show(
            core::getTranslate(g, "err_indef_b", "There was a problem, try again"));
        return;
    }
    // Takes the loading hold. Each callback below must release it once, either directly or through
    // tournament_post_failed.
    ui::scr_cargar(g, core::getTranslate(g, "enviando_punt_torneo", "Sending tournament score..."));
    social::czoapi_tournament_send_score(
        *this, torneo["id"], play_globals(g).puntaje,
        [](Instance& self, const Value& reply) {
            Game& game = self.game();
            core::detenerMusicaGameplay(game);
            // The reply may come after the player has left. The message, the tournament update and
            // the new layout belong to the play room, but the hold is released in either case.
            if (game.world().room_name() == "room_cancion") {
                ui::scr_mensaje(game, core::getTranslate(game, "punt_enviad_ok"), ui::kShowBox);
                social::updateUserTournamentValues(game, Value{{"tournaments", reply}});
                self.event_user(8);
            }
            ui::scr_descargar(game);
        },
        [](Instance& self, int, const std::string&, const std::string&) {
            core::detenerMusicaGameplay(self.game());
            if (auto* fin = dynamic_cast<obj_fin*>(&self))
                fin->tournament_post_failed();
            else
                ui::scr_descargar(self.game());
        });
}

void obj_fin::tournament_post_failed() {
    // Release comes first, because the retry through event 10 takes a new hold of its own.
    ui::scr_descargar(game());
    if (unavez_pendiente == 0) {
        unavez_pendiente = 1;
        event_user(10);
    } else {
        event_user(8);
    }
}

void obj_fin::on_draw_gui() {
    game().draw_self(*this);
    // The vertical offset follows the panel's height, so the text unfolds with it: at image_yscale
    // 0.5 the title sits 97.5 above y instead of 195.
    const auto line = [this](const std::string& text, double dx, double dy, double scale,
                             int colour = kWhite) {
        core::scr_draw_text(*this, text,
                            {.x = x + dx,
                             .y = y + dy * image_yscale,
                             .colour = colour,
                             .font = 0,
                             .halign = 1,
                             .valign = 1,
                             .xscale = scale,
                             .yscale = scale,
                             .alpha = image_alpha,
                             .width = kTextWidth});
    };
    line(texto2, 0, kTitleDy, kTitleScale);
    line(texto, 0, kHeadlineDy, kHeadlineScale);
    // texto3 is filled only for two players, so one player gets no column headings.
    if (!texto3.empty())
        line(texto3, kColumnsDx, kColumnsDy, kColumnsScale, make_colour_rgb(0x34, 0x44, 0x82));
}

}  // namespace lf::songs
