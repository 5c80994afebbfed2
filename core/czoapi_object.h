#pragma once
// The web-API controller's declaration, below the request layer (request.h) that hands it
// replies; its handlers are in czoapi.cpp.
#include <string>

#include "engine/instance.h"
#include "platform/value.h"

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

}  // namespace lf::core
