/*
 * Gives the fake server tests an HTTP client and a fixture. The fixture starts the server, then
 * builds the client on its port; call() turns a method, a path and named values into a request and
 * returns the status with the parsed body. seed_user() and as() share one token scheme, so a test
 * can act as a user by name alone.
 */
#include "tests/unit/fake_server/api_client.h"

#include <gtest/gtest.h>

#include "tests/support/fake_server/md5.h"

namespace lf::test {

ApiClient::ApiClient(const FakeServer& server) : http_("127.0.0.1", server.port()) {
    http_.set_connection_timeout(5);
    http_.set_read_timeout(5);
}

httplib::Result ApiClient::send(const std::string& method, const std::string& url,
                                const Value& pairs) {
    httplib::Headers headers{{"Accept", "application/json"}};
    // A call without pairs still sends an empty object, so the body is valid JSON.
    std::string body = pairs.is_null() ? "{}" : pairs.dump();
    if (method == "POST") return http_.Post(url, headers, body, "application/json");
    if (method == "PUT") return http_.Put(url, headers, body, "application/json");
    if (method == "DELETE") return http_.Delete(url, headers, body, "application/json");
    // Any other method ends up as a GET, with the pairs in the query. Strings go in bare, because
    // dump() would put quotes around them.
    httplib::Params params;
    if (pairs.is_object())
        for (const auto& [name, value] : pairs.items())
            params.emplace(name, value.is_string() ? value.get<std::string>() : value.dump());
    return http_.Get(url, params, headers);
}

Answer ApiClient::call(const std::string& method, const std::string& path, const Value& pairs) {
    // A leading slash marks a complete path; "user" gets the API prefix.
    std::string url = path.starts_with("/") ? path : FakeServer::api_path(path);
    httplib::Result result = send(method, url, pairs);
    if (!result) return Answer{};
    // Parsing without exceptions: a body that is not JSON gives a discarded value, and the status
    // can still be checked.
    return Answer{result->status, Value::parse(result->body, nullptr, false)};
}

httplib::Result ApiClient::raw_get(const std::string& path) {
    return http_.Get(path);
}

FakeServerOptions test_options() {
    FakeServerOptions options;
    options.api_password = kPassword;
    return options;
}

std::string create_hash(const std::string& username) {
    // The leading 8 is the game number, so for "Bob" the hashed text is "8Bob" followed by the
    // password.
    return md5_hex("8" + username + kPassword);
}

std::string score_hash(const std::string& name, const std::string& score) {
    return md5_hex(name + score + kPassword);
}

FakeServerTest::FakeServerTest() {
    // Must come before the client, which reads the port when it is built.
    EXPECT_TRUE(server.start());
    client = std::make_unique<ApiClient>(server);
}

std::int64_t FakeServerTest::seed_user(const std::string& name) {
    UserSeed seed;
    seed.gcm_token = "push-" + name;
    return server.add_user(name, "tok-" + name, seed);
}

Value FakeServerTest::as(const std::string& name, Value pairs) {
    // Matches the token that seed_user() gives to the same name.
    pairs["api_token"] = "tok-" + name;
    return pairs;
}

}  // namespace lf::test
