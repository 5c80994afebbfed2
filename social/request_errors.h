#pragma once
// The shared callbacks of web-API requests: the common error handler, which decides by the
// room what the player sees and where the game goes, the profile's error handler, the two
// quiet ones, the two standard ok callbacks, and the push entry point's two callbacks.
#include <functional>
#include <string>

#include "platform/value.h"

namespace lf {
class Game;
class Instance;
}  // namespace lf

namespace lf::social {

// What the handlers ask of the screens above them; an empty hook is skipped.
struct RequestErrorHooks {
    // Every end-of-song screen waiting for its score post gives up (online: the device's state).
    std::function<void(Game&, bool online)> end_screens_post_failed;
    // Every duel fixture builder tells the player and leaves for the online screen.
    std::function<void(Game&)> fixtures_request_failed;
    // True while a tournament song is being played.
    std::function<bool(Game&)> playing_tournament;
};
RequestErrorHooks& request_error_hooks(Game& game);

// A message box for the room the game goes to next: one made now would go with this room.
void box_in_next_room(Game& game, const std::string& text);

void scr_callback_error(Instance& self, int code, const std::string& title,
                        const std::string& detail);
void scr_callback_error_info(Instance& self, int code, const std::string& title,
                             const std::string& detail);
void scr_callback_error_simple(Instance& self, int code, const std::string& title,
                               const std::string& detail);
void scr_callback_error_sin_mensaje(Instance& self, int code, const std::string& title,
                                    const std::string& detail);
void scr_callback_ok_standard(Instance& self, const Value& reply);
void scr_callback_ok_set_gcm_token(Instance& self, const Value& reply);
void scr_callback_notification_error(Game& game, const Value& type, const Value& error);
void scr_callback_notification_local(Game& game, const Value& data);

}  // namespace lf::social
