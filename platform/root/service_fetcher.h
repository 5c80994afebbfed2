#pragma once
// The platform's own requests (remote values, the push relay) go through a client of their own,
// so that the game's request handlers never see them.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/async_event.h"
#include "platform/http/http_client.h"
#include "platform/services/services.h"

namespace lf {

class ServiceFetcher {
  public:
    explicit ServiceFetcher(HttpOptions options) : http_(queue_, options) {}
    // done gets the body of a 2xx reply, or nothing.
    void get(const std::string& url, std::function<void(std::optional<std::string>)> done);
    void poll();
    void set_network(bool up) { http_.set_network_connected(up); }

  private:
    AsyncQueue queue_;
    HttpClient http_;
    std::map<int64_t, std::function<void(std::optional<std::string>)>> pending_;
};

// Remote values and push messages come from the game server at base.
void fetch_services_from(Services& services, const std::shared_ptr<ServiceFetcher>& fetcher,
                         const std::string& base);

}  // namespace lf
