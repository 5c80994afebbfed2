/*
 * Brings the shared globals to their starting state and then fills part of them from stored data.
 * init_vars is the entry point and fixes the order: test objects, song-state hook, player record
 * defaults, the preferences store, plain globals, stored values, and the player record's load
 * last. The duel reset is a separate function because it also runs on its own, away from start-up.
 */
#include "core/global_init.h"

#include <ctime>

#include "core/analytics.h"
#include "core/anim_controller.h"
#include "core/core_globals.h"
#include "core/hooks.h"
#include "core/playerprefs.h"
#include "core/print.h"
#include "core/testing_bot.h"
#include "core/testing_duel.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/json_text.h"
#include "platform/root/platform.h"

namespace lf::core {

namespace {

// Turns stored JSON text into an array. Parsing runs with exceptions off, so malformed text fails
// the array test instead of throwing: "[1,2]" gives that list, while "{}", "[1," and a value that
// is not text give an empty array.
Value parsed_list(const Value& text) {
    if (!text.is_string()) return Value::array();
    const std::string& json = text.get_ref<const std::string&>();
    // Too deep a list would overflow the stack when it is written back.
    Value list = json_nesting_within(json) ? Value::parse(json, nullptr, false) : Value();
    return list.is_array() ? list : Value::array();
}

}  // namespace

std::string local_time_stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is the zone's offset in seconds east of UTC, daylight saving included. At UTC-3
    // the clock value 1700000000 becomes "1699989200", so compare the result only with other local
    // stamps, not with UTC times.
    return std::to_string(static_cast<long long>(now) + local.tm_gmtoff);
}

void init_vars(Game& game) {
    CoreGlobals& g = globals(game);
    print(game, 1, "---------- INIT VARS ----------");
    g.isLogged = false;
    g.escaladoX = g.escaladoY = 1;
    game.platform().device().set_power_save(false);
    // Only the setting `testing` makes the test bot, so testing stays off in an ordinary run.
    make_test_bot(game);
    make_bot_duel_driver(game);
    // Read after make_test_bot, since the flag is simply whether that object now exists.
    g.bot_testeo = game.world().first_named("obj_bot_testeo").exists();
    g.testing = g.bot_testeo;
    g.recibi_confirmacion = false;
    g.map_duelos = Value::object();
    g.debug_internet = true;
    if (auto& songs = hooks(game).reset_song_state) songs(game);
    setUserDataDefault(game);
    init_keys_to_sync(game);
    create_anim_controller(game);
    // Creating the store's controller loads the preferences file, so the map is ready before
    // scr_global_playerprefs reads from it.
    playerprefs_get_instance(game);
    initGlobalVars(game);
    scr_global_playerprefs(game);
    loadUserData(game);
}

void initGlobalVars(Game& game) {
    CoreGlobals& g = globals(game);
    print(game, 0, "----------- Iniciando Variables Globales -----------");
    g.actual_room = "";
    g.mousey = "";
    g.editando = false;
    Platform& p = game.platform();
    g._os_version = p.device().os_version();
    p.services().crash_reports().set_key("android_version", g._os_version);
    g.user_id_request_actual = 0;
    g.volumen = 1;
    initGlobalVarsDuels(game);
    print(game, 1, "Version:", kGameVersion);
    print(game, 1, "Idioma:", game.platform().device().language());
    g.tipo_debug = 2;
    g.musicafondo = "background_music";
    scr_analytics_event(game, "screen_view", Value{{"screen_name", "room_intro"}});
}

void initGlobalVarsDuels(Game& game) {
    DuelState& d = globals(game).duel;
    // Starting from a default-built state means a field added to DuelState is reset here without
    // further code.
    DuelState fresh;
    // The chosen rival survives the reset; only a missing one is created.
    fresh.nombre_enemigo = d.nombre_enemigo ? d.nombre_enemigo : std::optional<Value>(Value());
    // An empty optional becomes one holding a null value, so after the reset the field is present
    // even when no rival was chosen.
    fresh.id_enemigo = d.id_enemigo ? d.id_enemigo : std::optional<Value>(Value());
    d = std::move(fresh);
}

void scr_global_playerprefs(Game& game) {
    CoreGlobals& g = globals(game);
    Value ts = getUserValue(game, "user_ts");
    // Only a record without a stamp gets one; later runs keep the first value.
    if (ts.is_null()) {
        ts = local_time_stamp();
        setUserValue(game, "user_ts", ts);
    }
    g.user_ts = ts.is_string() ? ts.get<std::string>() : print_text(ts);
    g.sonido = playerprefs_get(game, "sonido", 1);
    g.userNotifications = parsed_list(getUserValue(game, "notifications", "[]"));
    g.userNotificationsUnread = getUserValue(game, "notifications_unread", 0);
    g.friendsNotificationsUnread = getUserValue(game, "friends_notifications_unread", 0);
    // A stored 1 turns this on; a missing key reads as 0 and leaves it off.
    g.notificaciones_activadas = playerprefs_get(game, "config_notificaciones", 0) == 1 ? 1 : 0;
    g.cantidad_videos = getUserValue(game, "cantidad_videos", 0);
    if (auto& seed = hooks(game).botduelo_solo_init_pp) seed(game);
}

}  // namespace lf::core
