#pragma once
// A small client for the fake server's tests: sends pairs the way the game does (a query for
// GET, a JSON body otherwise) and decodes the reply.
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

#include "platform/value.h"
#include "tests/support/fake_server/fake_server.h"

namespace lf::test {

inline constexpr const char* kPassword = "test-pw1";

struct Answer {
    int status = 0;  // 0: no reply (connection failed or dropped)
    Value body;
};

class ApiClient {
  public:
    explicit ApiClient(const FakeServer& server);
    // `path` relative to "/api/v2/", or absolute when it starts with "/".
    Answer call(const std::string& method, const std::string& path, const Value& pairs = {});
    Answer get(const std::string& path, const Value& pairs = {}) {
        return call("GET", path, pairs);
    }
    Answer post(const std::string& path, const Value& pairs = {}) {
        return call("POST", path, pairs);
    }
    // Raw GET of an absolute path: the body as received.
    httplib::Result raw_get(const std::string& path);

  private:
    httplib::Result send(const std::string& method, const std::string& url, const Value& pairs);

    httplib::Client http_;
};

// Options with the tests' API password.
FakeServerOptions test_options();
// The hashes as the game computes them.
std::string create_hash(const std::string& username);
std::string score_hash(const std::string& name, const std::string& score);

// A fixture with a started server and a client.
class FakeServerTest : public ::testing::Test {
  protected:
    FakeServerTest();
    // Adds a user with token "tok-<name>" and push token "push-<name>"; returns the id.
    std::int64_t seed_user(const std::string& name);
    // Pairs plus api_token of the seeded user `name`.
    static Value as(const std::string& name, Value pairs = Value::object());

    FakeServer server{test_options()};
    std::unique_ptr<ApiClient> client;
};

}  // namespace lf::test
