/*
 * Sends GET requests through a private HTTP client and hands each reply body to the callback
 * stored under its request id. Requests complete only in poll, which pumps the client and then
 * drains the queue that client writes to. On top of this, remote config gets a provider and push
 * gets a relay poll, both reading JSON from the game server.
 */
#include "platform/root/service_fetcher.h"

#include <vector>

#include "platform/json_text.h"

namespace lf {

namespace {

// A reply body as JSON; nothing for a failed fetch, a broken text or one nested too deep.
Value reply_json(const std::optional<std::string>& body) {
    if (!body || !json_nesting_within(*body)) return Value();
    return Value::parse(*body, nullptr, false);
}

}  // namespace

void ServiceFetcher::get(const std::string& url,
                         std::function<void(std::optional<std::string>)> done) {
    pending_[http_.request("GET", url, {}, "")] = std::move(done);
}

void ServiceFetcher::poll() {
    http_.poll();
    for (const AsyncEvent& e : queue_.take()) {
        const Value& d = e.data;
        const int status = d.value("status", -1);
        if (status == 1) continue;  // progress
        auto it = pending_.find(d.value("id", int64_t{-1}));
        if (it == pending_.end()) continue;
        // The callback is moved out and its entry erased before it runs, so a callback that calls
        // get can change pending_ without touching the entry in use.
        auto done = std::move(it->second);
        pending_.erase(it);
        const int code = d.value("http_status", 0);
        // Both levels must succeed: status 0 with code 404 gives nothing, and so does a missing
        // http_status, read as 0.
        if (status == 0 && code >= 200 && code < 300)
            done(d.value("result", std::string()));
        else
            done(std::nullopt);
    }
}

void fetch_services_from(Services& services, const std::shared_ptr<ServiceFetcher>& fetcher,
                         const std::string& base) {
    services.remote_config().set_provider([fetcher, base](ConfigDone done) {
        fetcher->get(base + "/remote-config", [done](std::optional<std::string> body) {
            const Value doc = reply_json(body);
            done(doc.is_object() ? std::optional<Value>(doc) : std::nullopt);
        });
    });
    PushService& push = services.push();
    push.set_poll([&push, fetcher, base](PushPollDone done) {
        fetcher->get(base + "/push/relay?token=" + push.token(),
                     [done](std::optional<std::string> body) {
                         const Value doc = reply_json(body);
                         std::vector<Value> messages;
                         // A failed fetch gives a null document, so done still runs with no
                         // messages and the push service need not wait for its timeout.
                         if (doc.is_array())
                             for (const Value& m : doc)
                                 if (m.is_object()) messages.push_back(m);
                         done(std::move(messages));
                     });
    });
}

}  // namespace lf
