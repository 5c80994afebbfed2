#pragma once
// A small HTTP server on 127.0.0.1 (a free port) running on its own thread for the client
// tests: fixed routes, a log of the requests the echo route saw, and a slow route that holds
// its reply until the server stops.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lf::test {

struct SeenRequest {
    std::string method;
    std::string body;
    httplib::Headers headers;
};

class TestServer {
  public:
    static constexpr size_t kFileSize = 200'000;

    TestServer();
    ~TestServer();

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::vector<SeenRequest> seen() const;
    int requests() const;
    static std::string file_content();

  private:
    void add_routes();
    void wait_or_stop(std::chrono::milliseconds limit);

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable stop_signal_;
    bool stopping_ = false;
    std::vector<SeenRequest> seen_;
    int requests_ = 0;
};

// A port on 127.0.0.1 where nothing listens.
int closed_port();

}  // namespace lf::test
