/*
 * Takes tuned values from the remote configuration service and keeps them in two places:
 * structConfiguraciones for this run and the playerprefs store for later ones. The steps follow
 * each other through events: on_create registers the defaults, the service's reply arms an alarm,
 * the alarm starts the fetch, and the fetch reply lets saveKeysJson take the values. In
 * room_intro, _loadFinished then applies the value groups and creates the ads controller if none
 * is held. Readers go through getConfigValue, which also works without the controller, from the
 * store and the built-in defaults.
 */
#include "core/remote_config.h"

#include <cmath>
#include <vector>

#include "core/ads_manager_object.h"
#include "core/analytics.h"
#include "core/controllers.h"
#include "core/core_globals.h"
#include "core/game_controller.h"
#include "core/playerprefs.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/user_controller.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "platform/services/reply_types.h"

namespace lf::core {

namespace {

constexpr double kDefaultLives = 30;

// playerprefs_get gives null both for an absent key and for one stored with no value, so both take
// the fallback.
Value stored_or(Game& game, const char* key, const Value& fallback) {
    Value v = playerprefs_get(game, key);
    return v.is_null() ? fallback : v;
}

std::string setting(Game& game, const char* key) {
    return game.platform().settings().get_text(key, "");
}

Ref<obj_firebase_remote_config> controller(Game& game) {
    return held_controller<obj_firebase_remote_config>(game);
}

}  // namespace

Value config_defaults(Game& game) {
    return Value{
        {"ordenamiento", stored_or(game, "ordenamiento", "0-1-2-3-4-5-6")},
        {"variables_a_sincronizar",
         stored_or(game, "variables_a_sincronizar", globals(game).keysToSyncString)},
        {"canciones_cantidad_gratuitas", 1},
        {"canciones_costo", 3},
        {"monedas_diamantes", 9},
        {"monedas_estrellas", 2},
        {"reward", setting(game, "ad_reward_unit")},
        {"ad_reward_cascada", ""},
        {"ad_app_id", setting(game, "ad_app_id")},
        {"tiempo_encuesta", 21600},
        {"ux_vidas", kDefaultLives},
        {"ux_puede_perder", 1},
        {"grupo_valores", "{}"},
        {"torneos_precio_entrada_0", 3},
        {"torneos_precio_entrada_1", 2},
        {"torneos_precio_entrada_2", 1},
    };
}

void obj_firebase_remote_config::on_create() {
    if (singleton()) return;
    Game& g = game();
    RemoteConfig& service = g.platform().services().remote_config();
    // In testing, the interval of 0 lets a fetch ask for fresh values at once; otherwise 21600
    // seconds, six hours, have to pass first.
    if (globals(g).testing) {
        service.reset();
        service.set_minimum_fetch_interval(0);
    } else {
        service.set_minimum_fetch_interval(kMinimumFetchSeconds);
    }
    defaultValues = config_defaults(g);
    structConfiguraciones = Value::object();
    // The reply to this call comes back through on_async and sets off the fetch, so both records
    // are filled before it.
    service.set_defaults(defaultValues.dump());
    g.platform().services().analytics().set_collection(true);
}

void obj_firebase_remote_config::on_alarm(int index) {
    if (index == 0) loadConfigValues(game());
}

void obj_firebase_remote_config::on_async(const AsyncEvent& event) {
    if (event.kind != AsyncKind::Service) return;
    const std::string type = event.data.value("type", "");
    // Success is only logged: after a failed fetch the keys that the service holds are still taken
    // and start-up goes on.
    const bool ok = event.data.value("success", false);
    if (type == reply::kConfigDefaults) {
        print(game(), 0, "Remote config defaults registered:", ok);
        alarm[0] = kFetchDelayFrames;
    } else if (type == reply::kConfigFetch) {
        print(game(), 1, "Remote config fetched:", ok);
        saveKeysJson(game().platform().services().remote_config().keys_json());
        // A fetch that ends in another room still stores its values but does not repeat the
        // start-up step.
        if (game().world().room_name() == "room_intro") _loadFinished();
    }
}

void obj_firebase_remote_config::_loadFinished() {
    Game& g = game();
    // Has to follow saveKeysJson, which stores the fetched grupo_valores text that is read here.
    setConfigsByJson();
    if (!held_controller<obj_ads_manager>(g)) g.world().create<obj_ads_manager>(0, 0);
    // When the record lacks the count, the event carries "undefined", and the test for a second
    // session sees zero.
    const Value earlier = member_of(globals(g).userData, "cantidad_sesiones");
    scr_analytics_event(g, "cantidad_sesiones", Value{{"value", print_text(earlier)}});
    if (number_or_zero(earlier) == 2) scr_analytics_event(g, "segunda_sesion");
}

double obj_firebase_remote_config::getNumValue(const std::string& key, bool save) {
    // std::round takes halves away from zero: 2.5 is kept as 3 and 0.4 as 0, so a key read this
    // way cannot carry a fraction.
    const double v = std::round(game().platform().services().remote_config().number_value(key));
    if (save) saveConfigValue(game(), key, v);
    return v;
}

std::string obj_firebase_remote_config::getStringValue(const std::string& key, bool save) {
    std::string v = game().platform().services().remote_config().text_value(key);
    if (save) saveConfigValue(game(), key, v);
    return v;
}

namespace {

bool taken_every_start_as_text(const std::string& key) {
    return key == "reward" || key == "ad_reward_cascada" || key == "ad_app_id" ||
           key == "grupo_valores";
}

bool taken_every_start_as_number(const std::string& key) {
    return key == "tiempo_encuesta" || key == "ux_vidas" || key == "ux_puede_perder";
}

// The stored value a first-launch key would replace.
Value old_value(Game& game, const std::string& key) {
    // These two keys set a balance kept under another name, so that balance is what decides
    // whether a value is already there.
    if (key == "monedas_diamantes") return playerprefs_get(game, "diamantes");
    if (key == "monedas_estrellas") return playerprefs_get(game, "estrellas");
    return playerprefs_get(game, key);
}

// Empty parts are kept: "a--b" gives "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::string part;
    for (char c : text) {
        if (c == sep) {
            out.push_back(std::exchange(part, {}));
        } else {
            part += c;
        }
    }
    out.push_back(part);
    return out;
}

}  // namespace

void obj_firebase_remote_config::saveKeysJson(const std::string& keysJson) {
    Game& g = game();
    // With exceptions off, broken text parses to a discarded value, which is not an array, so no
    // key is taken.
    const Value keys = Value::parse(keysJson, nullptr, false);
    if (!keys.is_array()) return;
    for (const Value& k : keys) {
        if (!k.is_string()) continue;
        const std::string key = k.get<std::string>();
        if (taken_every_start_as_text(key)) {
            getStringValue(key);
        } else if (taken_every_start_as_number(key)) {
            getNumValue(key);
        } else if (key == "torneos_precio_entrada_0" || key == "torneos_precio_entrada_1" ||
                   key == "torneos_precio_entrada_2") {
            const double price = getNumValue(key);
            // The price is stored in either case; the game controller's own field follows only
            // when that controller exists.
            if (auto gc = held_controller<obj_gameController>(g)) gc->set_field(key, price);
        } else if (primerSesion(g) || old_value(g, key).is_null()) {
            take_first_launch_key(key);
        }
    }
}

// A key that matches no branch is ignored, so a new remote key needs a rule here or in
// saveKeysJson before its value is taken.
void obj_firebase_remote_config::take_first_launch_key(const std::string& key) {
    Game& g = game();
    if (key == "ordenamiento") {
        getStringValue(key);
    } else if (key == "variables_a_sincronizar") {
        const std::string text = getStringValue(key);
        // The two forms change together: "a-b" is kept as the text and as the list "a", "b".
        globals(g).keysToSyncString = text;
        globals(g).keysToSync = split(text, '-');
    } else if (key == "canciones_cantidad_gratuitas" || key == "canciones_costo") {
        getNumValue(key);
    } else if (key == "monedas_diamantes") {
        setUserValue(g, "diamantes", getNumValue(key));
    } else if (key == "monedas_estrellas") {
        setUserValue(g, "estrellas", getNumValue(key));
    }
}

void obj_firebase_remote_config::setConfigsByJson() {
    const Value text = getConfigValue(game(), "grupo_valores");
    const Value groups =
        Value::parse(text.is_string() ? text.get<std::string>() : "{}", nullptr, false);
    // Text that is not JSON ends here with the warning, and so does a JSON array. A stored value
    // that is not text was read as "{}" above and simply applies no group.
    if (!groups.is_object()) {
        print(game(), 2, "grupo_valores is not a JSON object; no value group applied");
        return;
    }
    // Group values come last and win: {"ux_vidas": 20} replaces a 30 taken from the key itself.
    for (const auto& [name, value] : groups.items()) {
        // Nested records are kept as their JSON text: the store holds flat values only.
        saveConfigValue(game(), name,
                        value.is_object() || value.is_array() ? Value(value.dump()) : value);
    }
}

// A null counts as missing at each step, so the search goes on. The write-back lasts: a default
// that was read once is stored, and from then on it is found before the built-in one, even if that
// changes. A key found nowhere is stored as null.
Value getConfigValue(Game& game, const std::string& key) {
    Value value;
    auto c = controller(game);
    if (c && c->structConfiguraciones.contains(key)) value = c->structConfiguraciones[key];
    if (value.is_null()) value = playerprefs_get(game, key);
    if (value.is_null()) value = member_of(c ? c->defaultValues : config_defaults(game), key);
    saveConfigValue(game, key, value);
    return value;
}

void saveConfigValue(Game& game, const std::string& key, const Value& value) {
    playerprefs_set(game, key, value);
    if (auto c = controller(game)) c->structConfiguraciones[key] = value;
}

// Only starts the fetch; the values are taken when the kConfigFetch reply reaches on_async.
void loadConfigValues(Game& game) {
    game.platform().services().remote_config().fetch_and_activate();
}

// Works with what getConfigValue finds at that moment, so a call before the fetched values are
// taken uses stored or default ones.
void initConfigValues(Game& game) {
    CoreGlobals& g = globals(game);
    Value lives = getConfigValue(game, "ux_vidas");
    // A tuned value of zero or less would leave no lives to divide the bar by.
    if (!lives.is_number() || lives.get<double>() < 1) {
        print(game, 2, "ux_vidas is not a positive number; using", kDefaultLives);
        // Replaces only the value used here; the refused one stays in the store.
        lives = kDefaultLives;
    }
    g.cantidad_vidas = lives;
    int frames = 0;
    if (auto spr = game.sprites().find("spr_barra_vidas"))
        if (const SpriteInfo* info = game.sprites().get(*spr)) frames = info->frames;
    // The bar's frames for one life: 60 frames and 30 lives give 2. Without the sprite, frames
    // stays 0 and so does the result.
    g.cantidad_castigo = frames / lives.get<double>();
    g.puede_perder = getConfigValue(game, "ux_puede_perder");
}

void setLocalPushNotification(Game& game, const std::string& id, double delaySeconds,
                              const std::string& title, const std::string& text) {
    game.platform().services().notifications().schedule(id, delaySeconds, title, text, id);
}

}  // namespace lf::core
