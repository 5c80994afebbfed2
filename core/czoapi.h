#pragma once
// obj_czoapi: the persistent web-API controller of room_intro. Its creation opens the request
// layer, the web-API client and the song-pack store and counts the songs; afterwards it hands
// every HTTP reply to the request layer and every push message to the push router, polls the
// push service until the device's token is known, and carries the developer keys W and R
// that make web-API requests fail (only with a hardware keyboard attached).
#include <string>

#include "engine/instance.h"
#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::core {

inline constexpr int kGameId = 8;
inline constexpr double kFirstTokenPollFrames = 2 * 60;
inline constexpr double kTokenPollFrames = 3 * 60;
inline constexpr int kBuiltInSongNumbers = 6;  // songs 0 to 6 come with the game

class obj_czoapi : public Instance {
  public:
    LF_OBJECT(obj_czoapi)
    void on_create() override;
    void on_alarm(int index) override;
    void on_step() override;
    void on_async(const AsyncEvent& event) override;

    void firebaseTokenReceived(const Value& token);

    int GAME_ID = kGameId;
    std::string url;
    Value actualIdDownloading;  // null: none
    int sistemaIniciadoCorrectamente = 0;

  private:
    void open_services();
    void poll_push_token();
    void service_reply(const Value& reply);
    void push_message(const Value& data);
    void developer_keys();
};

// Registers the controller's game id for the player record.
void register_czoapi_hooks(Game& game);
// Starts polling the push service for the device's token, while the controller exists.
void start_push_token_poll(Game& game);

}  // namespace lf::core
