#include "tests/support/webhook_sink/webhook_sink.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace lf::test {

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kHookPath = "/services/T0LANE/B0FALL/a1b2c3d4e5f6g7h8i9j0k1l2";

}  // namespace

WebhookSink::WebhookSink() : http_(std::make_unique<httplib::Server>()) {
    http_->Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        posts_.push_back({req.path, req.body, req.get_header_value("Accept"),
                          req.get_header_value("Content-Type")});
        res.status = status_;
        res.set_content("ok", "text/plain");
    });
    port_ = http_->bind_to_any_port(kHost);
    if (port_ <= 0) throw std::runtime_error("the webhook sink could not bind to 127.0.0.1");
    // Bound already: connections wait in the backlog until the thread accepts them.
    thread_ = std::thread([this] { http_->listen_after_bind(); });
}

WebhookSink::~WebhookSink() {
    // A stop that comes before the listening starts would be missed; wait for it, bounded.
    for (int i = 0; i < 200 && !http_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    http_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string WebhookSink::url() const {
    return std::string("http://") + kHost + ":" + std::to_string(port_) + kHookPath;
}

void WebhookSink::set_status(int status) {
    std::lock_guard lock(mutex_);
    status_ = status;
}

std::vector<WebhookPost> WebhookSink::posts() const {
    std::lock_guard lock(mutex_);
    return posts_;
}

}  // namespace lf::test
