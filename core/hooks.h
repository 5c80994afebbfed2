#pragma once
// What the core calls in the subsystems above it (accounts, songs, duels, the interface kit).
// The higher side registers its function at start-up; an empty hook is skipped, and each
// caller says what it does without one.
#include <functional>
#include <optional>
#include <string>

#include "engine/ref.h"
#include "platform/value.h"

namespace lf {
class Game;
class Instance;
}  // namespace lf

namespace lf::core {

struct Hooks {
    // --- accounts and social ------------------------------------------------------------
    std::function<bool(Game&)> have_user;
    std::function<std::string(Game&)> generateRandomName;
    // Runs in the login controller's scope; ends in its user event 0.
    std::function<void(Instance& controller)> loginWithoutGoogle;
    std::function<void(Game&)> continueToInicio;
    std::function<void(Game&, const Value& token)> set_gcm_token;
    std::function<void(Instance& controller, const Value& reply)> callbacksGooglePlayServices;
    // The song progress of a restored cloud save (its JSON text).
    std::function<void(Game&, const std::string& text)> cargarCancionesDesdeGoogle;
    // The user/private sync of the title screen, with its success and error callbacks.
    std::function<void(Instance& caller)> start_private_sync;
    // Tells the server the player's locale after the background account creation.
    std::function<void(Game&, const std::string& locale)> set_locale_on_server;
    // Sends a new push token to the server (only while actualizar_en_el_server is on).
    std::function<void(Instance& controller, const Value& token)> czoapi_user_set_gcm_token;
    // Routes the push event being handled (its data) to the notification handlers.
    std::function<void(Instance& controller, const Value& data)> czoapi_system_push_notification;

    // --- songs and duels ----------------------------------------------------------------
    // The song-state globals back to their start (song map, progress, stream, popup texts).
    std::function<void(Game&)> reset_song_state;
    std::function<void(Game&)> init_songs_names;
    std::function<void(Game&)> botduelo_solo_init_pp;
    // The song-pack store: opened once with its entry point by the web-API controller.
    std::function<void(Game&, const std::string& entry_point)> dlc_system_init;
    // The installed packs' descriptors (an array), or null when there is none.
    std::function<Value(Game&)> dlc_get_descriptors;
    // The highest song number of those descriptors (at least the last built-in song).
    std::function<int(Game&, const Value& descriptors)> highest_song_number;

    // --- interface kit ------------------------------------------------------------------
    std::function<void(Game&, const std::string& text)> scr_cargar;  // one loading hold
    std::function<void(Game&)> scr_descargar;                        // release one hold
    // Makes the title screen's start button at a room position.
    std::function<void(Game&, double x, double y)> create_start_button;
    // Makes the persistent room controller; start-up calls it once in the first room.
    std::function<void(Game&)> create_back_controller;
    // Sets the start button's title again, when it exists; with pulse also a short
    // shrink-and-grow.
    std::function<void(Game&, bool pulse)> refresh_start_button;
    // Makes the games-service sign-in button at a room position (the accounts side owns it).
    std::function<Ref<Instance>(Game&, double x, double y)> create_login_button;

    // --- core seams -----------------------------------------------------------------------
    // Posts an ERROR line to the error webhook; tests put a recorder here.
    std::function<void(Game&, const std::string& text)> post_error_report;
    // The web-API controller's game id, while that controller exists (the player record sits
    // below that controller, so it asks through here).
    std::function<std::optional<int>(Game&)> api_game_id;
};

Hooks& hooks(Game& game);

}  // namespace lf::core
