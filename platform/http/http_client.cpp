/*
 * Runs HTTP transfers on one libcurl multi handle and feeds their events to the async queue,
 * driven by poll(). A started transfer sits in active_ until collect() sees it finish; its events
 * wait in held_, stamped with the poll at which they are due, until release_due() pushes them.
 * Requests that fail before starting take the same held_ route, so the caller has its id before
 * the outcome arrives.
 */
#include "platform/http/http_client.h"

#include <algorithm>
#include <chrono>

#include "platform/http/url_check.h"

namespace lf {

HttpClient::HttpClient(AsyncQueue& queue, HttpOptions options) : queue_(queue), options_(options) {
    // Reference-counted by libcurl; pairs with the cleanup in the destructor.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Each handle leaves the multi handle before its transfer is destroyed, and the multi handle
    // goes last. Events still held are dropped.
    for (auto& [id, transfer] : active_)
        curl_multi_remove_handle(multi_, transfer->handle());
    active_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void HttpClient::set_timeouts(std::chrono::milliseconds connect, std::chrono::milliseconds request,
                              std::chrono::milliseconds download) {
    options_.connect_timeout = connect;
    options_.request_timeout = request;
    options_.download_timeout = download;
}

std::string HttpClient::refusal(std::string_view url) const {
    if (!network_connected_) return "no network connection";
    return url_refusal(url, options_.secure);
}

int64_t HttpClient::request(std::string_view method, std::string_view url,
                            const HttpHeaders& headers, std::string_view body) {
    // The id is used up even when the request is refused, since the failure event has to carry it.
    const int64_t id = next_id_++;
    std::string error = refusal(url);
    std::unique_ptr<HttpTransfer> transfer;
    if (error.empty()) {
        transfer = HttpTransfer::request(id, method, url, headers, body, options_, error);
    }
    return start(std::move(transfer), id, url, error);
}

int64_t HttpClient::download(std::string_view url, const std::filesystem::path& file) {
    const int64_t id = next_id_++;
    std::string error = refusal(url);
    std::unique_ptr<HttpTransfer> transfer;
    if (error.empty()) transfer = HttpTransfer::download(id, url, file, options_, error);
    return start(std::move(transfer), id, url, error);
}

int64_t HttpClient::start(std::unique_ptr<HttpTransfer> transfer, int64_t id, std::string_view url,
                          const std::string& error) {
    // A null transfer was refused or could not be set up, and error says why. If curl rejects the
    // handle, error is empty and the transfer is destroyed on return.
    if (transfer && curl_multi_add_handle(multi_, transfer->handle()) == CURLM_OK) {
        active_.emplace(id, std::move(transfer));
    } else {
        // Reported like any network failure, at the next poll.
        hold(HttpTransfer::failure_event(id, url, error.empty() ? "cannot start" : error));
    }
    return id;
}

// The counter rises last, so an event collected now with no latency is released by this same call.
// With latency_frames at 2, one collected while polls_ is 5 is due at 7, two polls later.
void HttpClient::poll() {
    perform();
    if (options_.wait_for_loopback) wait_for_loopback();
    release_due();
    ++polls_;
}

void HttpClient::perform() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    collect();
}

bool HttpClient::loopback_in_flight() const {
    return std::any_of(active_.begin(), active_.end(),
                       [](const auto& entry) { return entry.second->loopback(); });
}

void HttpClient::wait_for_loopback() {
    // Each transfer ends by its own time-out; the deadline only guards against a stuck loop.
    const auto longest = std::max(options_.request_timeout, options_.download_timeout);
    // With the default options this allows 10 s + 600 s = 610 s.
    const auto deadline = std::chrono::steady_clock::now() + options_.connect_timeout + longest;
    while (loopback_in_flight() && std::chrono::steady_clock::now() < deadline) {
        // Sleeps until a socket is active or 100 ms pass, so the loop does not spin. perform()
        // then removes finished transfers, which is what ends the wait.
        curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
        perform();
    }
}

void HttpClient::collect() {
    for (auto& [id, transfer] : active_) {
        // A paced download reports nothing while it runs; hold_paced() lays out its steps once it
        // has ended.
        if (paced(*transfer)) continue;
        if (auto progress = transfer->progress_event()) hold(std::move(*progress));
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        HttpTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Copied out first, because removing the handle invalidates message.
        const CURLcode outcome = message->data.result;
        curl_multi_remove_handle(multi_, transfer->handle());
        if (paced(*transfer)) {
            hold_paced(transfer->finish(outcome));
        } else {
            for (Value& event : transfer->finish(outcome))
                hold(std::move(event));
        }
        // Destroys the transfer, so it comes after finish() and the last use of the pointer.
        active_.erase(transfer->id());
    }
}

void HttpClient::hold(Value data, int64_t extra_frames) {
    held_.push_back(
        {polls_ + std::max(0, options_.latency_frames) + extra_frames, std::move(data)});
}

bool HttpClient::paced(const HttpTransfer& transfer) const {
    return options_.wait_for_loopback && options_.download_bytes_per_frame > 0 &&
           transfer.is_download() && transfer.loopback();
}

// A finished download's progress, one report a frame of at most the paced bytes more, then
// its end. A failed one is reported at once.
void HttpClient::hold_paced(std::vector<Value> events) {
    // Needs at least one event; finish() puts the closing one at the back.
    const Value& last = events.back();
    const int64_t size = last.value("sizeDownloaded", int64_t{0});
    const bool saved = last.value("status", -1) == 0 && last.value("http_status", 0) / 100 == 2;
    if (!saved || size <= 0) {
        for (Value& event : events)
            hold(std::move(event));
        return;
    }
    const int64_t step = options_.download_bytes_per_frame;
    int64_t frame = 0;
    // With 250 bytes and a step of 100, the reports say 100, 200 and 250 on frames 0, 1 and 2, and
    // the end follows on frame 3. Progress events from finish() are left out, as these replace
    // them.
    for (int64_t sent = std::min(step, size);; sent = std::min(sent + step, size), ++frame) {
        Value progress = last;
        progress["status"] = 1;
        progress["result"] = "";
        progress["sizeDownloaded"] = sent;
        hold(std::move(progress), frame);
        if (sent == size) break;
    }
    hold(events.back(), frame + 1);
}

// held_ is not sorted by due poll, since a paced download's later steps can precede events due
// sooner. The whole list is therefore scanned, and what stays keeps its order.
void HttpClient::release_due() {
    std::deque<Held> waiting;
    for (Held& held : held_) {
        if (held.due <= polls_) {
            queue_.push(AsyncKind::Http, std::move(held.data));
        } else {
            waiting.push_back(std::move(held));
        }
    }
    held_ = std::move(waiting);
}

}  // namespace lf
