/*
 * Runs an httplib server on its own thread and answers a fixed set of paths for the client tests.
 * Handlers run on httplib's threads while the test reads the log and the counter, so one mutex
 * guards these and the stop flag. Start-up registers the routes, binds a port, starts the thread
 * and waits until the server is running; shutdown wakes the slow handler first, then stops the
 * server and joins.
 */
#include "tests/unit/http/test_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace lf::test {

TestServer::TestServer() {
    // Registered before the thread starts, as adding routes later would race with the server
    // reading them.
    add_routes();
    port_ = server_.bind_to_any_port("127.0.0.1");
    // Bound and listening already: connections wait in the backlog until the thread accepts.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the accept loop runs would be lost and the join would hang.
    for (int i = 0; i < 5000 && !server_.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The flag is set under the lock so that a handler about to sleep cannot miss the wake-up. Waking
// comes before the join because the server's loop waits for its running handlers, and a sleeping
// /slow would hold it for up to five seconds.
TestServer::~TestServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_signal_.notify_all();
    server_.stop();
    thread_.join();
}

// Returns a copy made under the lock, so the caller can go through it while handlers add more.
std::vector<SeenRequest> TestServer::seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

int TestServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::string TestServer::file_content() {
    std::string content(kFileSize, '\0');
    for (size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>('a' + i % 23);
    return content;
}

void TestServer::wait_or_stop(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // The condition is tested before sleeping and after each wake-up, so an earlier stop returns
    // at once and a spurious wake-up does not end the wait. The mutex is free during the wait, so
    // other requests go on.
    stop_signal_.wait_for(lock, limit, [this] { return stopping_; });
}

void TestServer::add_routes() {
    server_.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        std::lock_guard lock(mutex_);
        ++requests_;
        // Unhandled passes the request on to its route; counting here also includes paths that
        // have none.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{\"hello\":\"world\"}", "application/json");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("not here", "text/plain");
    });
    server_.Get("/empty", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("", "application/json");
    });
    const auto echo = [this](const httplib::Request& req, httplib::Response& res) {
        {
            std::lock_guard lock(mutex_);
            // Logged before the reply is filled in, so a client that has its answer will find the
            // entry.
            seen_.push_back({req.method, req.body, req.headers});
        }
        res.status = 201;
        res.set_content(req.method + " " + req.body, "text/plain");
    };
    server_.Post("/echo", echo);
    server_.Put("/echo", echo);
    server_.Delete("/echo", echo);
    server_.Get("/file.zip", [](const httplib::Request&, httplib::Response& res) {
        // httplib calls the provider with a growing offset until the declared length is sent:
        // twelve chunks of 16,384 bytes and a last one of 3,392.
        res.set_content_provider(kFileSize, "application/zip",
                                 [](size_t offset, size_t length, httplib::DataSink& sink) {
                                     static_cast<void>(length);
                                     const std::string all = file_content();
                                     const size_t chunk =
                                         std::min<size_t>(16'384, kFileSize - offset);
                                     sink.write(all.data() + offset, chunk);
                                     return true;
                                 });
    });
    // The same bytes without a declared length.
    server_.Get("/stream.zip", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider(
            "application/zip", [](size_t offset, httplib::DataSink& sink) {
                const std::string all = file_content();
                if (offset >= kFileSize) {
                    // Without a declared length, only done() tells httplib that the body is
                    // complete.
                    sink.done();
                    return true;
                }
                const size_t chunk = std::min<size_t>(16'384, kFileSize - offset);
                sink.write(all.data() + offset, chunk);
                return true;
            });
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
        wait_or_stop(std::chrono::seconds(5));
        res.set_content("late", "text/plain");
    });
}

int closed_port() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and the system picks a free one; getsockname then reads back which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);  // bound but never listened on: connections are refused
    return ntohs(address.sin_port);
}

}  // namespace lf::test
