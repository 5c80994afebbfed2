#pragma once
// The globals of the core services. Start-up gives them their first values; every subsystem
// reads them through core::globals(game). A global that may not exist yet is a std::optional;
// a Value of null is "no value".
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_types.h"
#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::core {

// Pending background work for the game server.
struct UpdateServer {
    bool crear_user_custom = false;    // the player has no server user yet
    bool actualizar_username = false;  // a rename to send again
};

// The duel state, reset by initGlobalVarsDuels.
struct DuelState {
    int instaplay = 0, multiplayer = 0, fixture_finalizado = 0;
    int fixture_puntaje_canciones_yo = 0, fixture_puntaje_canciones_enemigo = 0;
    Value fixture_amigo_nombre = 0;
    int fixture_canciones_terminadas = 0, fixture_cuantas_canciones = 0;
    int fixture_score_yo = 0, fixture_score_enemigo = 0;
    Value fixture_id_enemigo = 0;
    int fixture_cuantos_diamantes = 0;
    bool soyRecibidor = false;
    std::string dificultad_string = "normal";
    int dificultad_numero = 2;
    Value fixture_cancion_nro, fixture_confrontation_id, desafioId;
    std::optional<Value> nombre_enemigo, id_enemigo;  // kept when they already exist
};

// Colours in the runtime's 0xBBGGRR form.
struct Palette {
    int color_azul_violet = 0, color_verde_claro = 0, color_verde_oscuro = 0;
    int color_verde_mas_oscuro = 0, color_rosa_oscuro = 0, color_amarillo = 0;
    int color_blanco_grisaceo = 0, color_marron_oscuro = 0;
};

struct CoreGlobals {
    bool loading = true;
    bool googleLoginActive = false;
    bool isLogged = false;
    double escaladoX = 1, escaladoY = 1;
    bool bot_testeo = false;
    bool testing = false;
    bool recibi_confirmacion = false;
    Value map_duelos = Value::object();
    bool debug_internet = true;
    UpdateServer updateServer;
    Value userData = Value::object();
    std::vector<std::string> keysToSync;
    std::string keysToSyncString;
    std::string actual_room;
    Value mousey = "";
    bool editando = false;
    std::string _os_version;
    Value user_id_request_actual = 0;
    double record = 0;  // the best score shown on the difficulty option last picked
    double volumen = 1;
    DuelState duel;
    int tipo_debug = 2;
    std::string musicafondo;
    std::string user_ts;
    Value sonido = 1;
    Value userNotifications = Value::array();
    Value userNotificationsUnread = 0;
    Value friendsNotificationsUnread = 0;
    int notificaciones_activadas = 0;  // mirrors the stored "config_notificaciones"
    Value cantidad_videos = 0;
    Palette palette;
    Value translateStruct = Value::object();
    // The online tables that obj_gameController makes.
    Value usuarios_conectados = Value::object(), amigos = Value::object();
    Value dataUsuarios = Value::object();
    int cantidad_usuarios_conectados = 0, cantidad_amigos = 0;
    // Lives tuning, from the second load.
    Value cantidad_vidas, cantidad_castigo, puede_perder;
    std::optional<VoiceId> id_musica_fondo;
};

CoreGlobals& globals(Game& game);

// A global by its name, for scripts ("loading", "sonido", "userData.username"); nothing when
// the name is not one of the core's.
std::optional<Value> global_value(Game& game, const std::string& name);

}  // namespace lf::core
