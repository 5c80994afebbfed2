#pragma once
// The game's HTTP client. Requests and downloads return an id at once; the client is polled
// once a frame from the game thread (no threads of its own) and pushes every reply, and every
// progress report of a download, to the async queue as an AsyncKind::Http event with the data
// members id, status (0 done, 1 progress, below 0 failure: refused, timed out, network off,
// URL refused, reply over its size cap), http_status, result (body text, or the saved file's
// path), url (as sent), and for downloads contentLength and sizeDownloaded. Failures also
// carry an "error" text.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

#include "platform/async_event.h"
#include "platform/http/http_options.h"
#include "platform/http/http_transfer.h"

namespace lf {

class HttpClient {
  public:
    explicit HttpClient(AsyncQueue& queue, HttpOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // GET, POST, PUT or DELETE (any case); the body is not sent with GET.
    int64_t request(std::string_view method, std::string_view url, const HttpHeaders& headers,
                    std::string_view body);
    // Saves the body to `file` (its folder must exist) through a temporary file beside it,
    // renamed onto `file` on a 2xx reply; any other outcome leaves no file behind.
    int64_t download(std::string_view url, const std::filesystem::path& file);

    // Moves transfers on and queues their events; once a frame. With wait_for_loopback, first
    // waits (bounded by the time-outs) until no loopback transfer is in flight.
    void poll();

    // Off: every new request fails at the next poll, as on a phone without a connection.
    void set_network_connected(bool connected) { network_connected_ = connected; }
    bool network_connected() const { return network_connected_; }
    void set_latency_frames(int frames) { options_.latency_frames = frames; }
    void set_download_bytes_per_frame(int64_t bytes) { options_.download_bytes_per_frame = bytes; }
    // Apply to requests made from now on.
    void set_timeouts(std::chrono::milliseconds connect, std::chrono::milliseconds request,
                      std::chrono::milliseconds download);

    size_t in_flight() const { return active_.size(); }

  private:
    int64_t start(std::unique_ptr<HttpTransfer> transfer, int64_t id, std::string_view url,
                  const std::string& error);
    std::string refusal(std::string_view url) const;
    void perform();
    void wait_for_loopback();
    bool loopback_in_flight() const;
    void collect();
    void hold(Value data, int64_t extra_frames = 0);
    bool paced(const HttpTransfer& transfer) const;
    void hold_paced(std::vector<Value> events);
    void release_due();

    struct Held {
        int64_t due;
        Value data;
    };

    AsyncQueue& queue_;
    HttpOptions options_;
    CURLM* multi_ = nullptr;
    std::map<int64_t, std::unique_ptr<HttpTransfer>> active_;
    std::deque<Held> held_;
    int64_t next_id_ = 1;
    int64_t polls_ = 0;
    bool network_connected_ = true;
};

}  // namespace lf
