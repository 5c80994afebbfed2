#pragma once
// The login controller: loads the player at start-up (user event 1), completes a new
// player's record and counts the session (user event 0), writes the cloud save (alarm 1)
// and takes the social replies of the platform's services for the whole run.
#include "engine/instance.h"
#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::core {

class obj_userController : public Instance {
  public:
    LF_OBJECT(obj_userController)
    void on_create() override;
    void on_user_event(int index) override;
    void on_alarm(int index) override;
    void on_async(const AsyncEvent& event) override;

    bool logging = false;
    bool isAvailable = false;
    bool isUserLoggedBefore = false;
    bool actualizandoData = false;
    Value dataToSave = Value::object();

  private:
    void start_loading();
    void data_loaded();
    void social_reply(const Value& reply);
};

// True in the first session: the record's count of earlier sessions is 0.
bool primerSesion(Game& game);

}  // namespace lf::core
