#pragma once
// The login controller's declaration, below the player record (user_data.h) that schedules its
// cloud save; its handlers are in user_controller.cpp.
#include "engine/instance.h"
#include "platform/value.h"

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

}  // namespace lf::core
