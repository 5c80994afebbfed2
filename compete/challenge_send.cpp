/*
 * Sends a challenge and keeps the player waiting for the rival's answer. send_challenge fills the
 * shared duel state, puts up the loading notice and starts the request; its callback swaps the
 * notice for the countdown popup. The popup re-arms its own alarm each second and asks for the
 * player's private data at intervals. Running out of time and pressing cancel both end in close(),
 * which takes effect once and puts the set-up's panels back. Accepting a received challenge skips
 * the popup and goes straight to enter_fixture.
 */
#include "compete/challenge_send.h"

#include "core/analytics.h"
#include "core/core_globals.h"
#include "core/difficulty.h"
#include "core/draw_text.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/canvas.h"
#include "social/czoapi_challenge.h"
#include "social/czoapi_user.h"
#include "social/private_sync.h"
#include "social/request_errors.h"
#include "ui/bar_button_base.h"
#include "ui/loading.h"
#include "ui/messages.h"

namespace lf::compete {

namespace {

// Alarms count steps, and 60 of them make one unit of contador.
constexpr double kSecond = 60;
constexpr int kTickAlarm = 0, kCloseAlarm = 1;
constexpr double kPanelShift = 400;
constexpr int kSyncEvery = 10;
constexpr const char* kSetUpLayer = "layer_menu_desafios";

// An integer 7 gives "7", a fractional 7.9 is cut to "7" and a text passes unchanged. Any other
// kind gives an empty text, which send_challenge treats as no song.
std::string song_text(const Value& song) {
    if (song.is_number_integer()) return std::to_string(song.get<int64_t>());
    if (song.is_number()) return std::to_string(static_cast<int64_t>(song.get<double>()));
    return song.is_string() ? song.get<std::string>() : "";
}

void set_layer(World& w, bool active) {
    // A negative index means the room has no such layer, and nothing is switched.
    if (w.layer_index(kSetUpLayer) >= 0) w.set_layer_active(kSetUpLayer, active);
}

}  // namespace

// The wager on show never reaches the request: every challenge is worth the same.
bool send_challenge(Instance& self, const Value& rival, const Value& song,
                    const std::string& difficulty) {
    Game& g = self.game();
    // Checked before anything is written, so a refused call leaves the duel state as it was.
    if (song.is_null() || song_text(song).empty()) {
        ui::scr_mensaje(g, core::getTranslate(g, "selecciona_cancion"));
        return false;
    }
    core::DuelState& d = core::globals(g).duel;
    d.fixture_cuantos_diamantes = kDuelWager;
    // The duel keeps its songs as an array even when there is one: song 7 is stored as [7], and
    // the count below must match its length.
    d.fixture_cancion_nro = Value::array({song});
    d.fixture_cuantas_canciones = 1;
    const std::string digit = std::to_string(core::getDifficultNumberByString(difficulty));
    ui::scr_cargar(g, core::getTranslate(g, "enviando_duelo"));
    const std::string wager = std::to_string(kDuelWager);
    // The wager goes in twice with the same text, "15". The true returned afterwards says only
    // that the request was started; the outcome comes through the callbacks.
    social::czoapi_challenge_send(self, rival, song_text(song), digit, wager, wager,
                                  scr_callback_challenge_send, social::scr_callback_error);
    return true;
}

void enter_fixture(Game& game) {
    core::DuelState& d = core::globals(game).duel;
    d.multiplayer = 1;
    d.instaplay = 0;
    // Results of an earlier duel are reset before the room changes, so the new room starts from
    // zero finished songs.
    d.fixture_canciones_terminadas = 0;
    d.fixture_finalizado = 0;
    game.world().room_goto("room_fixture");
}

void scr_callback_challenge_send(Instance& self, const Value&) {
    Game& g = self.game();
    ui::scr_descargar(g);
    g.world().create<obj_cuadro_desafio_timer>(0, 0, -10000);
}

void scr_callback_challenge_accept(Instance& self, const Value&) {
    ui::scr_descargar(self.game());
    enter_fixture(self.game());
}

void scr_callback_challenge_delete(Instance& self, const Value&) {
    core::scr_analytics_event(self.game(), "duelo_rechazado");
    ui::scr_descargar(self.game());
}

void obj_cuadro_desafio_timer::on_create() {
    core::DuelState& d = core::globals(game()).duel;
    d.instaplay = 0;
    d.fixture_canciones_terminadas = 0;
    d.multiplayer = 1;
    // This side sent the challenge, so it is not the receiving one.
    d.soyRecibidor = false;
    set_layer(world(), false);
    // The lower depth puts the button in front of the popup.
    world().create<obj_cancelar_duelo>(x + kCanvasWidth / 2, y + kCanvasHeight * 0.9, depth - 100);
    alarm[kTickAlarm] = kSecond;
}

void obj_cuadro_desafio_timer::on_alarm(int index) {
    if (index == kTickAlarm) tick();
    if (index == kCloseAlarm) close();
}

void obj_cuadro_desafio_timer::tick() {
    if (closed) return;
    --contador;
    // Counting from 60, the syncs fall at 50, 40, 30, 20, 10 and 0, six in all; the last one goes
    // out in the same tick that arms the closing alarm.
    if (contador % kSyncEvery == 0) {
        ++syncs_sent;
        social::czoapi_user_get_private_data(*this, social::scr_callback_user_get_private_data,
                                             social::scr_callback_error_getPrivateData);
    }
    if (contador <= 0)
        alarm[kCloseAlarm] = 1;
    else
        alarm[kTickAlarm] = kSecond;
}

void obj_cuadro_desafio_timer::close_soon() {
    if (!closed) alarm[kCloseAlarm] = 1;
}

// Local only: the challenge stays open on the server, so the rival can still accept it.
void obj_cuadro_desafio_timer::close() {
    // Without this guard a second close would shift the panels by another 400 px.
    if (closed) return;
    closed = true;
    alarm[kTickAlarm] = -1;
    core::CoreGlobals& g = core::globals(game());
    g.duel.multiplayer = 0;
    // A null Value stands for no rival, which open_set_up_for_picked_rival checks for.
    g.duel.id_enemigo = Value();
    g.duel.nombre_enemigo = Value();
    set_layer(world(), true);
    // Undoes the slide made by prepararDuelo, so kPanelShift must stay equal to kPanelStep. Bar
    // buttons keep their place. The popup is not destroyed here but moved along with the rest.
    for (auto& inst : world().every<Instance>()) {
        if (!dynamic_cast<ui::obj_parent_boton_interfaz*>(inst.get())) inst->x -= kPanelShift;
        if (std::string(inst->object_name()) == "obj_boton_reload") inst->event_user(0);
    }
}

void obj_cuadro_desafio_timer::on_draw_gui() {
    Game& g = game();
    const auto text = [this](const std::string& t, double fy, double scale, double alpha) {
        core::scr_draw_text(*this, t,
                            {.x = x + kCanvasWidth / 2,
                             .y = y + kCanvasHeight * fy,
                             .colour = kWhite,
                             .font = 0,
                             .halign = 1,
                             .valign = 1,
                             .xscale = scale,
                             .yscale = scale,
                             .alpha = alpha,
                             .width = 320});
    };
    text(core::getTranslate(g, "desafio_enviado"), 0.25, 0.8, 1);
    const auto& rival = core::globals(g).duel.nombre_enemigo;
    if (rival && rival->is_string()) {
        std::string line = core::getTranslate(g, "tiene_segs_desafio");
        // The first "%%" becomes the seconds left, such as "42"; a translation without it is shown
        // unchanged. The name is joined with no space, so the translation has to bring its own.
        if (auto at = line.find("%%"); at != std::string::npos)
            line.replace(at, 2, std::to_string(contador));
        text(rival->get<std::string>() + line, 0.35, 0.5, 1);
    }
    text(std::to_string(contador), 0.5, 3, 0.65);
}

void obj_cancelar_duelo::on_create() {
    obj_parent_botones::on_create();
    click_gui = 1;
    // If the sprite is not found, the button keeps the one it has.
    sprite_index = game().sprites().find("spr_boton_verde").value_or(sprite_index);
    ui::TextParams& t = activeTitle();
    t._text = core::getTranslate(game(), "cancelar");
    t._font = 0;
    t._colorText = kWhite;
    t._halign = t._valign = 1;
    t._xscale = t._yscale = 0.6;
}

void obj_cancelar_duelo::on_click() {
    const Value& id = core::globals(game()).duel.desafioId;
    // While the challenge's id is an empty text the click is ignored and the countdown goes on.
    if (id.is_string() && id.get<std::string>().empty()) return;
    if (auto popup = world().first<obj_cuadro_desafio_timer>()) popup->close_soon();
}

}  // namespace lf::compete
