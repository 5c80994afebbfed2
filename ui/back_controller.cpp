/*
 * Keeps the app-wide chores that belong to no single screen in one object, driven by room changes,
 * alarms, dialog replies and keys. Work owned by other modules goes through hooks in the shared
 * state, which may be unset and are tested before use. Dialogs answer later: the id of an open
 * question is stored, and the reply is matched against it. The survey and the sparkles run on
 * alarms that are armed again while there is a reason to go on.
 */
#include "ui/back_controller.h"

// Index of this file
// [SECTION] creation
// [SECTION] room hooks
// [SECTION] alarms: sparkles and the survey
// [SECTION] dialog replies and keys

#include "core/analytics.h"
#include "core/audio.h"
#include "core/core_globals.h"
#include "core/playerprefs.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/remote_config.h"
#include "core/request.h"
#include "core/screen_setup.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "ui/back_key.h"
#include "ui/display_panel.h"
#include "ui/effects.h"
#include "ui/loading.h"
#include "ui/messages.h"
#include "ui/overlay.h"

namespace lf::ui {

namespace {

constexpr double kSurveyY = 334;
constexpr double kSurveyDepth = -5000;
constexpr double kPreviewFadeMs = 600, kMusicBackMs = 900;

// The rooms in which the sparkle alarm is started.
bool sparkle_room(const std::string& room) {
    return room == "room_online" || room == "room_inicio" || room == "room_menu" ||
           room == "room_intro";
}

// Cuts at each dash and keeps empty pieces: "a-b" gives "a" and "b", "a-" gives "a" and an empty
// text, and a text with no dash comes back whole as one item.
std::vector<std::string> split_order(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t dash; (dash = text.find('-', start)) != std::string::npos; start = dash + 1)
        out.push_back(text.substr(start, dash - start));
    // The loop stops at the last dash, so the piece after it is added here.
    out.push_back(text.substr(start));
    return out;
}

// Runs a hook, or says which neighbour is missing.
template <class Hook, class... Args>
void call_or_log(Game& game, const Hook& hook, const char* name, Args&&... args) {
    if (hook)
        hook(std::forward<Args>(args)...);
    else
        core::print(game, 1, std::string(name) + ": not available in this build");
}

}  // namespace

BackState& back_state(Game& game) {
    return game.state<BackState>();
}

bool survey_room(const std::string& room) {
    for (const char* r : {"room_menu", "room_inicio", "room_dificultad", "room_estadisticas",
                          "room_notificaciones", "room_configuracion", "room_online"})
        if (room == r) return true;
    return false;
}

// [SECTION] creation -----------------------------------------------------------------------

Ref<obj_back> create_obj_back(Game& game) {
    BackState& s = back_state(game);
    // A live object is reused, so repeated calls give the same one; a new one is made when the
    // stored reference is empty.
    if (!s.back) s.back = game.world().create<obj_back>(0, 0, 0);
    return s.back;
}

void obj_back::on_create() {
    if (singleton()) return;
    Game& g = game();
    canciones_costo = core::number_or_zero(core::getConfigValue(g, "canciones_costo"));
    const Value order = core::getConfigValue(g, "ordenamiento");
    // A setting that is not text leaves the default order in place, and the split below then works
    // on that.
    if (order.is_string()) ordenamiento = order.get<std::string>();
    ordenamiento_array = split_order(ordenamiento);
    respondioEncuesta = core::int_or_zero(core::playerprefs_get(g, "encuesta", 0));
    core::globals(g).duel.dificultad_string = "normal";
    // The survey alarm is armed only while the stored answer is 0. A delay that is not a number
    // falls back to the default.
    if (respondioEncuesta == 0) {
        const Value t = core::getConfigValue(g, "tiempo_encuesta");
        alarm[kSurveyAlarm] = t.is_number() ? t.get<double>() : kSurveyDefaultFrames;
    }
}

void obj_back::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    // The chain stops at the first visit that returns false, so the order of the fields matters.
    v.visit("descargando", descargando) &&
        v.visit("canciones_actualizadas", canciones_actualizadas) &&
        v.visit("nuevas_canciones", nuevas_canciones) &&
        v.visit("error_canciones", error_canciones) && v.visit("estrellas", estrellas) &&
        v.visit("canciones_costo", canciones_costo);
}

// [SECTION] room hooks ---------------------------------------------------------------------

void obj_back::on_room_start() {
    Game& g = game();
    core::CoreGlobals& gl = core::globals(g);
    BackHooks& h = back_state(g).hooks;
    const std::string room = world().room_name();
    // Stored before the hooks run, so they can already read the new room's name.
    gl.actual_room = room;
    if (error_canciones) {
        // Cleared as the message is requested, so one failed download is reported once and not in
        // each later room.
        error_canciones = false;
        core::getTranslate(g, "err_descarg_canc_c",
                           "There was an error downloading the song, try again in a few seconds", 1,
                           kShowBox);
    }
    // The two flags are independent, so both requests may go out in the same room start.
    if (gl.updateServer.crear_user_custom)
        call_or_log(g, h.create_custom_user, "create_custom_user", g);
    if (gl.updateServer.actualizar_username)
        call_or_log(g, h.updateUserNameOnServer, "updateUserNameOnServer", g);
    core::scr_config_resolucion(g);
    // Optional: when it is unset nothing is logged, unlike the hooks that go through
    // `call_or_log`.
    if (h.scr_oculta_muestra_ui) h.scr_oculta_muestra_ui(g);
    if (room == "room_inicio") refresh_on_home();
    estrellas = 0;
    if (sparkle_room(room)) {
        // -1 means that sparkles are running. The reset to 0 above stops them in other rooms, and
        // the alarm of 1 starts them almost at once here.
        estrellas = -1;
        alarm[kSparkleAlarm] = 1;
    }
    // The opponent's id is kept only on entering the online room; any other room forgets it.
    if (room != "room_online") gl.duel.id_enemigo.reset();
    core::scr_analytics_event(g, "screen_view", Value{{"screen_name", room}});
    g.platform().services().crash_reports().set_key("room_name", room);
}

void obj_back::refresh_on_home() {
    Game& g = game();
    BackHooks& h = back_state(g).hooks;
    // With the song list already up to date there is nothing to download, so the song of the day
    // is built straight away.
    if (canciones_actualizadas == 1) {
        call_or_log(g, h.build_song_of_the_day, "obj_crea_cancion_random", g);
        return;
    }
    const std::string text =
        nuevas_canciones == 1
            ? core::getTranslate(g, "nuevas_canc_encontr", "New songs found")
            : core::getTranslate(g, "descarg_list_canc", "Downloading songs list");
    // Checked before the loading screen opens, so that no loading screen appears for a refresh
    // that cannot start.
    if (!h.refresh_pack_index) {
        core::print(g, 1, "dlc_update_descriptors: not available in this build");
        return;
    }
    scr_cargar(g, text);
    h.refresh_pack_index(*this);
}

void obj_back::on_room_end() {
    Game& g = game();
    // Saved while the world still names the room being left.
    back_state(g).room_anterior = world().room_name();
    auto& preview = core::sound_state(g).vistaprevia;
    Audio& audio = g.platform().audio();
    // With no preview playing the background music was not lowered on its account, so the levels
    // are left as they are.
    if (!preview || !audio.is_playing(*preview)) return;
    audio.set_gain(*preview, 0, kPreviewFadeMs);
    const auto& menu = core::globals(g).id_musica_fondo;
    // The menu music comes back over 900 ms while the preview fades over 600 ms, so the two
    // overlap. It is raised only if it is playing and the sound setting is 1.
    if (menu && audio.is_playing(*menu) && core::number_or_zero(core::globals(g).sonido) == 1)
        audio.set_gain(*menu, core::kMenuMusicGain, kMusicBackMs);
}

// [SECTION] alarms: sparkles and the survey ------------------------------------------------

void obj_back::on_alarm(int index) {
    if (index == kSparkleAlarm) {
        // An alarm left over from a sparkle room ends here without being armed again, which stops
        // the chain.
        if (estrellas != -1) {
            estrellas = 0;
            return;
        }
        scr_estrella(game());
        // Each sparkle arms the next one, 60 to 180 frames later, so they come at uneven
        // intervals.
        alarm[kSparkleAlarm] = static_cast<double>(game().rng().irandom(60, 180));
    } else if (index == kSurveyAlarm && respondioEncuesta == 0) {
        survey_due();
    }
}

void obj_back::survey_due() {
    Game& g = game();
    World& w = world();
    // The survey needs a connection and a listed room, and must not cover a duel button or a dark
    // overlay. If one condition fails it waits and tries again; once the panel has been asked for,
    // this method does not arm the alarm again.
    const bool may_show = core::scr_os_is_network_connected(g) && survey_room(w.room_name()) &&
                          !w.first_named("obj_botduelo_solo") && !w.exists<obj_oscuro>();
    if (!may_show) {
        alarm[kSurveyAlarm] = kSurveyRetryFrames;
        return;
    }
    call_or_log(g, back_state(g).hooks.create_rating_panel, "obj_encuesta", g, kCanvasWidth / 2.0,
                kSurveyY);
}

// [SECTION] dialog replies and keys ---------------------------------------------------------

void obj_back::on_async(const AsyncEvent& event) {
    // Other events and malformed replies are dropped here, so the comparisons below work on a
    // whole-number id.
    if (event.kind != AsyncKind::Dialog || !event.data.is_object()) return;
    const Value id = event.data.value("id", Value());
    if (!id.is_number_integer()) return;
    const int reply = id.get<int>();
    // A reply without a status counts as a no.
    const bool yes = event.data.value("status", false) == true;
    Game& g = game();
    if (pedir_view && *pedir_view == reply) {
        log_asked_view(event.data);
        return;
    }
    // The stored id is cleared for a yes and a no alike, so the same answer cannot match twice.
    if (salir && *salir == reply) {
        salir.reset();
        if (yes) g.platform().device().end_app();
        return;
    }
    auto& where = back_state(g).hooks.update_question;
    // The hook gives a pointer to a question id kept elsewhere, or null; a negative id means that
    // no question is open. The match writes -1 through that pointer to close the question at its
    // owner.
    int* update = where ? where(g) : nullptr;
    if (update && *update >= 0 && *update == reply) {
        *update = -1;
        salir.reset();
        const std::string page = g.platform().settings().get_text("store_page_url", "");
        // The store page opens only on a yes and when the settings hold an address for it.
        if (yes && !page.empty()) g.platform().device().open_url(page);
    }
}

void obj_back::on_step() {
    Game& g = game();
    const InputState& in = g.input();
    // The back key is handled ahead of the keyboard check, so it works on devices without a
    // hardware keyboard; the keys below do not.
    if (in.key_pressed(key::Backspace)) event_user(kBackEvent);
    if (!g.platform().device().hardware_keyboard_attached()) return;
    if (in.key_pressed(key::Space)) {
        // Space asks for the survey at once, without looking at an earlier answer. Where it cannot
        // show, the alarm is armed instead, and that path does check the answer.
        const bool online = core::scr_os_is_network_connected(g);
        if (online && survey_room(world().room_name()))
            call_or_log(g, back_state(g).hooks.create_rating_panel, "obj_encuesta", g,
                        kCanvasWidth / 2.0, kSurveyY);
        else
            alarm[kSurveyAlarm] = kSurveyRetryFrames;
    }
    if (core::globals(g).testing) testing_keys();
}

void obj_back::testing_keys() {
    Game& g = game();
    const InputState& in = g.input();
    if (in.key_pressed(key::of_char('n'))) core::playerprefs_delete_all(g);
    if (in.key_pressed(key::of_char('z'))) {
        View& v = world().views[0];
        // The camera's width tells which way to toggle. For a room 1000 wide, zooming out makes
        // the view 2000 wide and starts it at -500, so the room sits in the middle; the next press
        // restores the canvas size at 0, 0.
        const bool zoomed = v.camera_w > kCanvasWidth;
        v.camera_w = zoomed ? kCanvasWidth : world().room_width() * 2;
        v.camera_h = zoomed ? kCanvasHeight : world().room_height() * 2;
        v.camera_x = zoomed ? 0 : -world().room_width() / 2;
        v.camera_y = zoomed ? 0 : -world().room_height() / 2;
    }
    if (in.key_pressed(key::of_char('g'))) make_display_panel(g);
    // While a prompt is open its id is set, so a second press does not open another.
    if (in.key_pressed(key::of_char('o')) && !pedir_view)
        pedir_view = g.platform().device().dialogs().ask_text("Cual view", "0");
}

void obj_back::log_asked_view(const Value& data) {
    // Cleared before the answer is read, so that a wrong or cancelled entry still lets the
    // question be asked again.
    pedir_view.reset();
    const Value result = data.value("result", Value(""));
    const auto view = parse_prompt_int(result.is_string() ? result.get<std::string>() : "");
    // Valid numbers run from 0 to `kViewCount` - 1; the check keeps the index in range for the
    // lookup below.
    if (!view || *view < 0 || *view >= kViewCount) {
        core::print(game(), 1, "Cual view: not a view number");
        return;
    }
    core::print(game(), 1, view_settings_text(game(), *view));
}

void obj_back::on_user_event(int index) {
    if (index == kBackEvent)
        if (auto question = back_action(game())) salir = question;
    if (index != kQueueEvent) return;
    if (lista_canciones.empty()) {
        core::print(game(), 0, "download queue: nothing waiting");
        return;
    }
    // One download runs at a time; the waiting entries stay in the queue for a later event.
    if (descargando != 0) return;
    Value descriptor = std::move(lista_canciones.front());
    lista_canciones.pop_front();
    BackHooks& h = back_state(game()).hooks;
    if (!h.dlc_download) {
        core::print(game(), 1, "dlc_download: not available in this build");
        return;
    }
    // Set before the hook is called, so a queue event raised from inside it finds the download
    // busy and starts no second one.
    descargando = 1;
    h.dlc_download(*this, descriptor);
}

}  // namespace lf::ui
