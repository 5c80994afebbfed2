// The fake game server's request handling: any method, path, query and body gets a reply
// (the server reads, routes and logs the call and stays up). The input's first line is
// "METHOD /path?query", the rest is the body. The server lives in this process, on loopback,
// and starts with two players, a tournament and a pack in place.
#include <httplib.h>

#include <memory>

#include "tests/fuzz/fuzz_support.h"
#include "tests/support/fake_server/fake_server.h"

namespace {

using namespace lf;

constexpr const char* kPassword = "fuzz-pw1";

FakeServerOptions options() {
    FakeServerOptions o;
    o.api_password = kPassword;
    o.print = [](const std::string&) {};  // the log lines are made, masked and dropped
    return o;
}

void seed(FakeServer& server) {
    UserSeed connected;
    connected.connected = true;
    const auto ana = server.add_user("ana", "tok-ana", connected);
    const auto ben = server.add_user("ben", "tok-ben");
    server.make_friends(ana, ben);
    const auto tournament = server.add_tournament({});
    server.add_tournament_score(tournament, ben, 700);
    server.add_board_score(1, 2, ben, 900);
    server.add_pack("musica7_dlc", 1, "not really a zip");
}

std::string method_of(std::string_view word) {
    for (const char* known : {"GET", "POST", "PUT", "DELETE", "PATCH"})
        if (word == known) return known;
    return "GET";
}

// A server takes a while to start and stop, so one serves many inputs; it starts afresh
// every kInputsPerServer inputs, before what the calls add to it grows large.
constexpr int kInputsPerServer = 500;

class Served {
  public:
    int port() {
        if (!server_ || ++inputs_ > kInputsPerServer) {
            server_.reset();
            server_ = std::make_unique<FakeServer>(options());
            fuzz::require(server_->start(0), "the server starts");
            seed(*server_);
            inputs_ = 1;
        }
        return server_->port();
    }

  private:
    std::unique_ptr<FakeServer> server_;
    int inputs_ = 0;
};

Served& served() {
    static Served s;
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [line, body] = fuzz::first_line(fuzz::text_of(data, size));
    const size_t blank = line.find(' ');
    const std::string target(blank == std::string_view::npos ? "/" : line.substr(blank + 1));
    if (target.empty() || target.front() != '/') return 0;  // not a request line a client sends

    httplib::Client client("127.0.0.1", served().port());
    httplib::Request request;
    request.method = method_of(line.substr(0, blank));
    request.path = target;
    request.body = std::string(body);
    request.set_header("Content-Type", "application/json");
    const httplib::Result result = client.send(request);
    fuzz::require(result && result->status >= 200 && result->status < 600,
                  "the server answers every call");
    return 0;
}
