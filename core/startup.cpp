/*
 * Runs the game's start-up in stages driven by alarms. on_create sets `loading`, prepares globals,
 * fonts and translations, and signals the user controller; second_load waits for `loading` to
 * drop, then starts the session, intro and music. third_load turns on crash collection and arms
 * the intro's alarm. Separately, the player-loaded event starts remote configuration through
 * firstLoadingFinished.
 */
#include "core/startup.h"

#include "core/analytics.h"
#include "core/controllers.h"
#include "core/core_globals.h"
#include "core/crash_report.h"
#include "core/czoapi.h"
#include "core/global_init.h"
#include "core/hooks.h"
#include "core/palette.h"
#include "core/playerprefs.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/remote_config.h"
#include "core/screen_setup.h"
#include "core/sound.h"
#include "core/title_screen.h"
#include "core/translate.h"
#include "core/user_controller.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::core {

void obj_init_vars::on_create() {
    Game& g = game();
    print(g, 1, " --- Iniciando JUEGO ---");
    CoreGlobals& gl = globals(g);
    // Raised before the user controller is signalled; setting it afterwards could overwrite a load
    // that had already finished.
    gl.loading = true;
    primerInicio = true;
    // The games-service sign-in stays off unless the setting turns it on.
    gl.googleLoginActive = g.platform().settings().get_bool("google_login_active", false);
    init_vars(g);
    scr_config_resolucion(g, true);
    init_fonts(g);
    initTranslateSystem(g);
    if (auto& names = hooks(g).init_songs_names) names(g);
    World& w = g.world();
    Ref<obj_userController> controller = held_controller<obj_userController>(g);
    if (!controller) controller = w.create<obj_userController>(0, 0);
    if (controller) controller->event_user(1);
    alarm[0] = kLoadingPollFrames;
}

void obj_init_vars::on_user_event(int index) {
    if (index == kPlayerLoadedEvent) firstLoadingFinished();
}

// primerInicio drops before the object is created, so later player-loaded events do nothing.
void obj_init_vars::firstLoadingFinished() {
    if (!primerInicio) return;
    primerInicio = false;
    print(game(), 1, "Primer carga finalizada");
    game().world().create<obj_firebase_remote_config>(50, 50);
}

void obj_init_vars::on_alarm(int index) {
    if (index == 0) second_load();
    if (index == 1) third_load();
}

void obj_init_vars::second_load() {
    Game& g = game();
    CoreGlobals& gl = globals(g);
    // Nothing below may run on unfinished data, so the alarm is armed again every 3 frames for as
    // long as `loading` holds.
    if (gl.loading) {
        alarm[0] = kLoadingPollFrames;
        return;
    }
    Hooks& h = hooks(g);
    print(g, 1, "Segunda carga iniciando");
    report_crash_file(g);
    const bool has_user = h.have_user && h.have_user(g);
    // Fills in gameId only when the user data has none, a user exists and the hook is set; an
    // empty answer from the hook stores nothing.
    if (member_of(gl.userData, "gameId").is_null() && has_user && h.api_game_id) {
        if (auto id = h.api_game_id(g)) setUserValue(g, "gameId", *id);
    }
    if (primerSesion(g)) scr_analytics_event(g, "primer_sesion_iniciada");
    if (h.scr_descargar) h.scr_descargar(g);
    initConfigValues(g);
    print(g, 1, "---- Segunda Carga Finalizada ----");
    start_push_token_poll(g);
    World& w = g.world();
    // Created here because third_load looks this object up 90 frames later to set its alarm.
    w.create<obj_seq_intro>(w.room_width() / 2, w.room_height() * 0.9);
    start_menu_music();
    alarm[1] = kThirdLoadFrames;
    print(g, 1, "Segunda carga fin");
}

void obj_init_vars::start_menu_music() {
    Game& g = game();
    CoreGlobals& gl = globals(g);
    gl.id_musica_fondo = scr_play_sound(g, gl.musicafondo, true, 0.8, 1);
    // With no stored preference, sound defaults to on and the default is saved, so the next start
    // reads 1.
    if (playerprefs_get(g, "sonido").is_null()) {
        playerprefs_set(g, "sonido", 1);
        gl.sonido = 1;
    } else {
        gl.sonido = playerprefs_get(g, "sonido");
    }
    const bool on = gl.sonido.is_number() && gl.sonido.get<double>() == 1;
    // Muted through the gain, not stopped: the loop keeps running and its id stays valid for
    // raising the volume later. A preference that is not the number 1 counts as off.
    if (!on && gl.id_musica_fondo) g.platform().audio().set_gain(*gl.id_musica_fondo, 0, 0);
}

void obj_init_vars::third_load() {
    Game& g = game();
    print(g, 1, "Tercer carga iniciando");
    g.platform().services().crash_reports().set_collection(true);
    scr_handle_errors(g);
    // If the intro object is gone by now, no title decision is armed from here.
    if (auto logo = g.world().first<obj_seq_intro>()) logo->alarm[1] = kTitleDecisionFrames;
    print(g, 1, "Tercer carga Fin");
}

}  // namespace lf::core
