#pragma once
// Remote configuration, the second step of start-up: the controller registers the built-in
// defaults with the configuration service, has it fetch and activate the remote values and
// then creates the rewarded-video controller. Other parts read tuned values through
// getConfigValue.
#include "engine/instance.h"
#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::core {

inline constexpr double kMinimumFetchSeconds = 21600;
inline constexpr double kFetchDelayFrames = 15;

class obj_firebase_remote_config : public Instance {
  public:
    LF_OBJECT(obj_firebase_remote_config)
    void on_create() override;
    void on_alarm(int index) override;
    void on_async(const AsyncEvent& event) override;
    // Ends the configuration step: the rewarded-video controller comes next.
    void _loadFinished();
    // The service's value, numbers rounded to whole ones; stored unless save is false.
    double getNumValue(const std::string& key, bool save = true);
    std::string getStringValue(const std::string& key, bool save = true);
    // Takes the fetched values of the listed keys (a JSON array text) by their rules.
    void saveKeysJson(const std::string& keysJson);
    // Applies the value groups of "grupo_valores" over this run's values.
    void setConfigsByJson();
    void take_first_launch_key(const std::string& key);

    Value defaultValues = Value::object();
    Value structConfiguraciones = Value::object();
};

// The built-in defaults (the two lists default to their stored values).
Value config_defaults(Game& game);
// This run's value, else the stored one, else the default; written back to the store.
Value getConfigValue(Game& game, const std::string& key);
void saveConfigValue(Game& game, const std::string& key, const Value& value);
void loadConfigValues(Game& game);
// Lives tuning from the configuration.
void initConfigValues(Game& game);
// Schedules a local notification; its id travels as its data.
void setLocalPushNotification(Game& game, const std::string& id, double delaySeconds,
                              const std::string& title, const std::string& text);

}  // namespace lf::core
