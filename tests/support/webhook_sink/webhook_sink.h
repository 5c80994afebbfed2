#pragma once
// A chat webhook on 127.0.0.1 (a free port) for tests: it keeps every POSTed body with its
// content headers and answers with the status a test sets (200 until told otherwise).
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace lf::test {

struct WebhookPost {
    std::string path;
    std::string body;
    std::string accept;
    std::string content_type;
};

class WebhookSink {
  public:
    WebhookSink();
    ~WebhookSink();
    WebhookSink(const WebhookSink&) = delete;
    WebhookSink& operator=(const WebhookSink&) = delete;

    // The webhook's address; its last segment is a 24-character token.
    std::string url() const;
    int port() const { return port_; }
    void set_status(int status);
    std::vector<WebhookPost> posts() const;

  private:
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    int port_ = -1;
    mutable std::mutex mutex_;
    std::vector<WebhookPost> posts_;
    int status_ = 200;
};

}  // namespace lf::test
