#include "core/user_data.h"

#include "core/controllers.h"
#include "core/core_globals.h"
#include "core/hooks.h"
#include "core/playerprefs.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/user_controller_object.h"
#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::core {

namespace {

constexpr double kCloudSaveDelayFrames = 1.5 * 60;

std::string joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const auto& k : keys)
        text += (text.empty() ? "" : "-") + k;
    return text;
}

bool in_sync_list(Game& game, const std::string& key) {
    for (const auto& k : globals(game).keysToSync)
        if (k == key) return true;
    return false;
}

void add_duel_figures(Game& game, Value& record) {
    // The store's keys: the record's own "total" is the tournament figure.
    const Value played = playerprefs_get(game, "total", 0);
    const Value won = playerprefs_get(game, "wins", 0);
    const double p = number_or_zero(played), w = number_or_zero(won);
    record["duelos_jugados"] = played;
    record["duelos_ganados"] = won;
    record["duelos_perdidos"] = p - w;
    record["winrate"] = p > 0 ? w * 100 / p : 0;
}

void add_stored(Game& game, Value& record, const char* key, const Value& def) {
    record[key] = getUserValue(game, key, def);
}

std::string text_of(const Value& v) {
    return v.is_string() ? v.get<std::string>() : print_text(v);
}

}  // namespace

std::vector<std::string> default_keys_to_sync() {
    return {"gameId",    "_gcm_token", "api_token",     "id_usuario",        "username",
            "diamantes", "estrellas",  "jsonCanciones", "cantidad_sesiones", "ownerName"};
}

void init_keys_to_sync(Game& game) {
    CoreGlobals& g = globals(game);
    g.keysToSync = default_keys_to_sync();
    g.keysToSyncString = joined(g.keysToSync);
}

void setUserDataDefault(Game& game) {
    CoreGlobals& g = globals(game);
    g.updateServer = {};
    g.userData = Value{{"soy_yo", 1}};
}

void loadUserData(Game& game) {
    // Built aside: getUserValue reads the old record while the new one is made.
    Value r = Value::object();
    r["soy_yo"] = 1;
    add_stored(game, r, "estrellas", 2);
    add_stored(game, r, "diamantes", 9);
    add_stored(game, r, "username", "");
    add_stored(game, r, "id_usuario", Value());
    add_stored(game, r, "api_token", "");
    add_stored(game, r, "_gcm_token", "");
    add_stored(game, r, "email", Value());
    r["userImage"] = getUserImage(game);
    r["is_connected"] = false;
    add_stored(game, r, "gameId", Value());
    add_duel_figures(game, r);
    add_stored(game, r, "canciones_completadas", 0);
    add_stored(game, r, "jsonCanciones", "{}");
    add_stored(game, r, "cantidad_sesiones", 0);
    add_stored(game, r, "ownerName", Value());
    for (const char* k : {"win_1", "win_2", "win_3", "total"})
        r[k] = 0;
    globals(game).userData = std::move(r);
    if (playerprefs_has(game, "cantidad_sesiones") &&
        playerprefs_get(game, "cantidad_sesiones").is_null()) {
        globals(game).userData["cantidad_sesiones"] = 0;
        setUserValue(game, "cantidad_sesiones", 1);
    }
}

Value getUserValue(Game& game, const std::string& key, const Value& def) {
    const Value& record = globals(game).userData;
    if (record.is_object()) {
        auto it = record.find(key);
        if (it != record.end()) return *it;
    }
    return playerprefs_get(game, key, def);
}

void setUserValue(Game& game, const std::string& key, const Value& value,
                  std::optional<bool> sync) {
    CoreGlobals& g = globals(game);
    if (!g.userData.is_object()) g.userData = Value::object();
    g.userData[key] = value;
    playerprefs_set(game, key, value);
    if (!sync.has_value() && in_sync_list(game, key)) sync = true;
    if (!g.isLogged || !sync.value_or(false)) return;
    print(game, 0, "Cloud save scheduled by", key);
    // A burst of synced writes leads to one save after the last of them.
    if (auto controller = held_controller<obj_userController>(game))
        controller->alarm[1] = kCloudSaveDelayFrames;
}

void saveUserData(Game& game, const Value& data) {
    CoreGlobals& g = globals(game);
    for (const char* k : {"id_usuario", "username", "api_token", "gameId"})
        g.userData[k] = data.contains(k) ? data[k] : Value();
    g.userData["is_connected"] = true;
    CrashReports& crash = game.platform().services().crash_reports();
    crash.set_key("username", text_of(member_of(g.userData, "username")));
    crash.set_user_id(text_of(member_of(g.userData, "id_usuario")));
    if (!member_of(g.userData, "id_usuario").is_null()) g.updateServer.crear_user_custom = false;
    for (const char* k : {"username", "id_usuario", "api_token", "gameId"})
        setUserValue(game, k, globals(game).userData[k]);
    if (auto& release = hooks(game).scr_descargar) release(game);
}

bool scr_callback_background_create_user(Instance& self, const Value& reply) {
    Game& game = self.game();
    const Value id = member_of(reply, "id"), name = member_of(reply, "username");
    const Value token = member_of(reply, "api_token");
    if (!id.is_number() || !name.is_string() || !token.is_string() ||
        token.get<std::string>().empty()) {
        print(game, 2,
              "The new server account's reply lacks its id (a number), name or token (texts); "
              "not stored");
        return false;
    }
    Value data = {
        {"id_usuario", id}, {"username", name}, {"api_token", token}, {"gameId", Value()}};
    if (auto& id = hooks(game).api_game_id)
        if (auto gid = id(game)) data["gameId"] = *gid;
    saveUserData(game, data);
    const std::string lang = game.platform().device().language();
    if (auto& locale = hooks(game).set_locale_on_server) locale(game, lang == "es" ? "es" : "en");
    return true;
}

Value getUserImage(Game& game) {
    const Value path = playerprefs_get(game, "userImagePath", "");
    const Value picture = getUserValue(game, "userImage");
    if ((path.is_string() && path.get<std::string>().empty()) || picture.is_null()) {
        playerprefs_set(game, "userImage", Value());
        playerprefs_set(game, "userImagePath", "");
        return Value();
    }
    return picture;
}

bool never_in_cloud(const std::string& key) {
    return key == "api_token" || key == "_gcm_token";
}

Value cloud_save_data(Game& game) {
    const CoreGlobals& g = globals(game);
    Value data = Value::object();
    // The server token and the push token are this install's secrets, not the player's data.
    for (const auto& k : g.keysToSync)
        if (g.userData.contains(k) && !never_in_cloud(k)) data[k] = g.userData[k];
    return data;
}

void saveDataOnGoogle(Game& game) {
    const std::string text = cloud_save_data(game).dump();
    if (auto controller = held_controller<obj_userController>(game))
        controller->actualizandoData = true;
    game.platform().services().games().saved_game_commit(kCloudSlot, kCloudDescription, text);
}

void loadUserDataInSlot(Game& game) {
    game.platform().services().games().saved_games_list(true);
}

}  // namespace lf::core
