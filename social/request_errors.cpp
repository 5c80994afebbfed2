/*
 * Decides what the player sees when a server request fails. The general handler goes by the
 * current room, while the others have one fixed reaction: a notice and a return home, a toast, or
 * just a log line. Features such as tournaments and end screens join in through per-game hooks,
 * which may be unset and are tested before they are called. Most paths also take down the loading
 * overlay, which would otherwise stay over the screen after the failed request.
 */
#include "social/request_errors.h"

#include "core/controllers.h"
#include "core/core_globals.h"
#include "core/czoapi.h"
#include "core/czoapi_transport.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/request.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/json_text.h"
#include "social/account.h"
#include "ui/loading.h"
#include "ui/messages.h"

namespace lf::social {

namespace {

constexpr const char* kNeedsOnline = "Connect to the internet to use this function";
constexpr const char* kTryAgain = "There was an error, try again in a few seconds.";

void box(Game& game, const char* key, const char* text) {
    ui::scr_mensaje(game, core::getTranslate(game, key, text), ui::kShowBox);
}

// Carries a message box over a room change and shows it once the next room has started.
class obj_room_notice : public Instance {
  public:
    LF_OBJECT(obj_room_notice)
    void on_create() override { persistent = true; }
    void on_room_start() override {
        ui::scr_mensaje(game(), text, ui::kShowBox);
        // The instance is persistent, so without this it would show the box again at every later
        // room start.
        destroy();
    }

    std::string text;
};

// False as well when no web-API controller is held, which other_room_failed treats like a sync
// that never finished.
bool sync_applied(Game& game) {
    auto czoapi = core::held_controller<core::obj_czoapi>(game);
    return czoapi && czoapi->sistemaIniciadoCorrectamente != 0;
}

void ran_by(Instance& self) {
    core::print(
        self.game(), 0,
        std::string("Error al ejecutar el ultimo callback en el objeto: ") + self.object_name());
}

// Any room the branches above do not name.
void other_room_failed(Game& game) {
    // A tournament in progress ends the handling here: no box, no change to the overlay and no
    // room change. An unset hook counts as no tournament.
    const auto& playing = request_error_hooks(game).playing_tournament;
    if (playing && playing(game)) return;
    // The box is for being offline only; a failure while online closes the overlay without a text.
    if (!core::scr_os_is_network_connected(game)) box(game, "necesita_online", kNeedsOnline);
    ui::scr_descargar(game, true);
    // Without an applied sync the game goes back to the home room; after one the player stays
    // where they are.
    if (!sync_applied(game)) game.world().room_goto("room_inicio");
}

}  // namespace

RequestErrorHooks& request_error_hooks(Game& game) {
    return game.state<RequestErrorHooks>();
}

// The code, title and detail go to the log and nowhere else, so a 404 and a 500 in the same room
// look alike to the player. Each new room name needs its own way to end the overlay, as the
// branches do not share one.
void scr_callback_error(Instance& self, int code, const std::string& title,
                        const std::string& detail) {
    Game& game = self.game();
    core::print(game, 0, "ERROR", code, title, detail);
    core::czoapi_globals(game).llamaranking = {};
    const RequestErrorHooks& h = request_error_hooks(game);
    const std::string room = game.world().room_name();
    if (room == "room_cancion") {
        // No box from here in the song room: the hook is told whether the game is online and the
        // end screens take it from there.
        if (h.end_screens_post_failed)
            h.end_screens_post_failed(game, core::scr_os_is_network_connected(game));
        ui::scr_descargar(game);
    } else if (room == "room_fixture") {
        // The fixture's own leave for the online screen ends its overlay.
        if (h.fixtures_request_failed) h.fixtures_request_failed(game);
    } else if (room == "room_buscar_amigos" || room == "room_online") {
        box(game, "err_buscando_user",
            "There was an error, maybe this user does not exist yet, or already has a pending "
            "request from you, DO NOT put 'IDs' in 'username' && vice versa.");
        ui::scr_descargar(game);
    } else {
        other_room_failed(game);
    }
}

// Call it before changing room: the notice waits for the next room start, and without a room
// change the text stays unseen.
void box_in_next_room(Game& game, const std::string& text) {
    game.world().create<obj_room_notice>(0, 0, 0, [&](obj_room_notice& n) { n.text = text; });
}

// The player is told in the home room, where the game goes.
void scr_callback_error_info(Instance& self, int, const std::string&, const std::string&) {
    Game& game = self.game();
    const bool online = core::scr_os_is_network_connected(game);
    // The connection is looked at once, when the error arrives, and the text is fixed then, even
    // if the state changes before the home room opens.
    box_in_next_room(game, online ? core::getTranslate(game, "err_indef_b",
                                                       "There was an error, try again in a few "
                                                       "seconds")
                                  : core::getTranslate(game, "no_conexion",
                                                       "You do not have internet, reconnect and "
                                                       "try again."));
    ui::scr_descargar(game);
    game.world().room_goto("room_inicio");
}

// Stays in the current room and shows the same toast whatever the code was; the log names the
// object the request ran for.
void scr_callback_error_simple(Instance& self, int, const std::string&, const std::string&) {
    Game& game = self.game();
    ran_by(self);
    ui::scr_mensaje(game, core::getTranslate(game, "error_indef", "There was a mistake"),
                    ui::kShowToast);
    ui::scr_descargar(game);
}

void scr_callback_error_sin_mensaje(Instance& self, int, const std::string&, const std::string&) {
    ran_by(self);
    ui::scr_descargar(self.game());
}

void scr_callback_ok_standard(Instance& self, const Value&) {
    core::getTranslate(self.game(), "operacion_ok", "Successful operation");
}

void scr_callback_ok_set_gcm_token(Instance& self, const Value&) {
    Game& game = self.game();
    // The token comes from the user record and not from the reply, so the record must already hold
    // the one that was sent.
    set_gcm_token(game, core::member_of(core::globals(game).userData, "_gcm_token"));
}

void scr_callback_notification_error(Game& game, const Value& type, const Value& error) {
    core::print(game, 0, "Error de notificaciones", type, error);
}

void scr_callback_notification_local(Game& game, const Value& data) {
    ui::scr_mensaje(game, json_dump(data), ui::kShowNothing);
}

}  // namespace lf::social
