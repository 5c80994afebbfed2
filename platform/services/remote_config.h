#pragma once
// Remote configuration stand-in: defaults registered as a JSON object text, values fetched
// from a provider (the game server, a file, or a test) and activated, a minimum fetch interval
// inside which no new values are fetched, and number and text reads (activated, else default).
// Activated values are kept in the save area, so a failed fetch still answers with them.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/reply_timeline.h"
#include "platform/log.h"

namespace lf {

// A provider starts a fetch and calls done once, at once or later, with the document (a JSON
// object of key -> value) or nullopt for a failure.
using ConfigDone = std::function<void(std::optional<Value>)>;
using ConfigProvider = std::function<void(ConfigDone done)>;
using NetworkCheck = std::function<bool()>;

struct RemoteConfigOptions {
    std::filesystem::path save_dir;
    std::filesystem::path file;  // used when no provider is set; empty: none
    double reply_seconds = 0.1;
    double timeout_seconds = 10;  // a provider that never calls done fails after this
    bool fail = false;            // every fetch fails (scripted outage)
};

class RemoteConfig {
  public:
    RemoteConfig(AsyncQueue& queue, RemoteConfigOptions options, NetworkCheck network, LogHook log);

    void set_provider(ConfigProvider provider) { provider_ = std::move(provider); }
    void set_fail(bool fail) { options_.fail = fail; }
    void set_minimum_fetch_interval(double seconds) { min_interval_ = seconds; }
    // Forgets defaults, activated values and the last fetch time.
    void reset();
    // Registers defaults from a JSON object text; reply {type: config_defaults, success}.
    void set_defaults(const std::string& json_text);
    // Reply {type: config_fetch, success}. Inside the minimum interval of the last successful
    // fetch nothing is fetched and the reply is a success with the values already active.
    void fetch_and_activate();

    std::string keys_json() const;
    double number_value(const std::string& key) const;
    std::string text_value(const std::string& key) const;

    void update(double now);

  private:
    const Value* find(const std::string& key) const;
    void finish_fetch(long fetch_id, std::optional<Value> doc);
    void reply_fetch(bool success);
    void reply_waiters(bool success);
    void start_fetch();
    void save_active() const;

    ReplyTimeline replies_;
    RemoteConfigOptions options_;
    NetworkCheck network_;
    LogHook log_;
    ConfigProvider provider_;
    Value defaults_ = Value::object();
    Value active_ = Value::object();
    double min_interval_ = 43200;  // the service's own default of 12 hours
    std::optional<double> last_fetch_;
    long fetch_id_ = 0;
    std::optional<double> fetch_deadline_;
    int waiting_ = 0;  // calls the fetch in flight will answer
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace lf
