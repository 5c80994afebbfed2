// Song packs, remote values, the relay, faults, the clock and the request log.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "tests/unit/fake_server/api_client.h"

namespace lf::test {
namespace {

// Prepares the server through its own calls (packs, remote values, pushes, faults, clock), then
// makes requests and checks both the replies and the server's log. A fault is set before the
// request it should hit and is used up by matching requests, so the order and number of calls
// matter. Most tests use the fixture's server; the printing test starts two of its own, and tests
// of malformed input bypass ApiClient with a plain HTTP client.
class RoutesTest : public FakeServerTest {};

TEST_F(RoutesTest, PackIndexAndDownload) {
    EXPECT_EQ(client->get("/dlc/cdz2/dlc.json").body,
              (Value{{"version", 1}, {"dlc", Value::object()}}));
    // The explicit length keeps the zero byte in the middle, where a plain C string would end. 30
    // is the whole literal with its closing zero, so a change to the text needs a new count.
    std::string zip("PK\x03\x04 pack bytes \0 with a zero", 30);
    ASSERT_TRUE(server.add_pack("musica7_dlc", 2, zip, Value{{"label", "Seven"}, {"type", 1}}));
    // A name with path parts and a version of 0 are both refused, and neither disturbs the pack
    // added before.
    EXPECT_FALSE(server.add_pack("../musica7_dlc", 1, "x"));
    EXPECT_FALSE(server.add_pack("musica7_dlc", 0, "x"));
    server.set_pack_order(Value::array({7, 0, 1}));
    Value index = client->get("/dlc/cdz2/dlc.json").body;
    EXPECT_EQ(index["version"], 1);
    // `minutos` and `segundos` were not given and are filled in with 0; the version comes from the
    // call's own argument.
    EXPECT_EQ(
        index["dlc"]["musica7_dlc"],
        (Value{{"label", "Seven"}, {"type", 1}, {"minutos", 0}, {"segundos", 0}, {"version", 2}}));
    EXPECT_EQ(index["ordenamiento"], Value::array({7, 0, 1}));
    // No `puntajes` were given, so the member is left out and not sent empty.
    EXPECT_FALSE(index.contains("puntajes"));

    auto got = client->raw_get("/dlc/cdz2/musica7_dlc_v2.zip");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, zip);
    // In turn: another version of a known pack, a pack never added, the right version written with
    // a leading zero, and the index name with ".zip" after it. The file name must match exactly.
    for (const char* missing : {"/dlc/cdz2/musica7_dlc_v1.zip", "/dlc/cdz2/musica8_dlc_v2.zip",
                                "/dlc/cdz2/musica7_dlc_v02.zip", "/dlc/cdz2/dlc.json.zip"}) {
        auto r = client->raw_get(missing);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 404) << missing;
    }
}

TEST_F(RoutesTest, PackFolderServesItsIndexAndZips) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    auto dir = std::filesystem::temp_directory_path() / ("fake-packs-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // The unnamed stream is destroyed at the end of the statement, which closes the file, so its
    // text is on disk before the folder is loaded.
    std::ofstream(dir / "dlc.json") << R"({"version":1,"dlc":{
        "musica8_dlc":{"label":"Eight","minutos":2,"segundos":5,"version":3},
        "musica9_dlc":{"label":"Nine","version":1},
        "../evil":{"version":1}},"puntajes":{"8":[100,900]}})";
    std::ofstream(dir / "musica8_dlc_v3.zip") << "zip8";
    auto problems = server.load_pack_folder(dir);
    EXPECT_EQ(problems.size(), 2u) << "the missing zip of pack 9 and the bad name";
    Value index = client->get("/dlc/cdz2/dlc.json").body;
    // Entries with a problem are left out of the served index, while the good pack beside them is
    // still served.
    EXPECT_EQ(index["dlc"].size(), 1u);
    EXPECT_EQ(index["dlc"]["musica8_dlc"]["segundos"], 5);
    EXPECT_EQ(index["puntajes"]["8"], Value::array({100, 900}));
    EXPECT_EQ(client->raw_get("/dlc/cdz2/musica8_dlc_v3.zip")->body, "zip8");
    std::filesystem::remove_all(dir);
}

TEST_F(RoutesTest, RemoteValuesAndCustomPushes) {
    // With nothing set the reply is an empty object, not null.
    EXPECT_EQ(client->get("/remote-config").body, Value::object());
    server.set_remote_value("canciones_costo", 5);
    server.set_remote_value("grupo_valores", "{\"ux_vidas\":40}");
    // A number stays a number, and a text that holds JSON is passed on as text, not unpacked.
    EXPECT_EQ(client->get("/remote-config").body,
              (Value{{"canciones_costo", 5}, {"grupo_valores", "{\"ux_vidas\":40}"}}));

    server.enqueue_push("dev-1", Value{{"ntf_type", "custom.notification"},
                                       {"ntf_data", Value::array({"estrellas", 3})}});
    // Counting does not take the push: the poll below still receives it.
    EXPECT_EQ(server.pending_pushes("dev-1"), 1u);
    Value pushes = client->get("/push/relay", Value{{"token", "dev-1"}}).body;
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0]["ntf_data"], "[\"estrellas\",3]") << "push values are texts";
    EXPECT_EQ(client->get("/push/relay").status, 400);
}

TEST_F(RoutesTest, FailNextThenRecover) {
    seed_user("Ana");
    // Two requests fail and the third gets the real answer, so each call here uses up one failure.
    server.fail_next("user/private", 2, 503);
    EXPECT_EQ(client->get("user/private", as("Ana")).status, 503);
    Answer second = client->get("user/private", as("Ana"));
    EXPECT_EQ(second.status, 503);
    EXPECT_TRUE(second.body.contains("error"));
    EXPECT_EQ(client->get("user/private", as("Ana")).status, 200);
    EXPECT_EQ(client->get("tournament", as("Ana")).status, 200) << "other paths unaffected";

    // "*" matches whatever path comes next, and the given body replaces the real one. It is read
    // raw because it is not JSON.
    server.fail_next("*", 1, 200, "not json");
    auto raw = client->raw_get("/remote-config");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->status, 200);
    EXPECT_EQ(raw->body, "not json");
}

TEST_F(RoutesTest, FailedCallChangesNothing) {
    server.fail_next("user", 1, 500);
    Value pairs{{"game", 8}, {"username", "Zoe"}, {"hash", create_hash("Zoe")}};
    // The fault answers in place of the route, so no user is made, and the very same pairs succeed
    // on the next call.
    EXPECT_EQ(client->post("user", pairs).status, 500);
    EXPECT_FALSE(server.user_named("Zoe"));
    EXPECT_EQ(client->post("user", pairs).status, 200);
}

TEST_F(RoutesTest, DropClosesWithoutAReply) {
    server.drop_next("/remote-config");
    // The client reports status 0 when the connection closes without a reply.
    EXPECT_EQ(client->get("/remote-config").status, 0);
    EXPECT_EQ(client->get("/remote-config").status, 200);
    // The dropped request is logged too, with status 0 as nothing was sent back.
    auto log = server.requests_to("/remote-config");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].status, 0);
    EXPECT_EQ(log[1].status, 200);
}

TEST_F(RoutesTest, DelayHoldsTheReply) {
    server.delay("/remote-config", 150);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client->get("/remote-config").status, 200);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
    // A delay of 0 lifts the earlier one, so the next reply must come in under 150 ms.
    server.delay("/remote-config", 0);
    start = std::chrono::steady_clock::now();
    client->get("/remote-config");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
}

TEST_F(RoutesTest, ClockIsTheTestsToSet) {
    seed_user("Ana");
    // Read before the clock is set, so this is the value a new server starts with.
    EXPECT_EQ(server.now(), FakeClock::kDefaultStart);
    server.set_time(1'234'567'890);
    server.advance(10);
    EXPECT_EQ(client->get("user/private", as("Ana")).body["actual_date"], 1'234'567'900);
    // Log entries carry the fake time, not the machine's.
    EXPECT_EQ(server.requests().back().server_time, 1'234'567'900);
}

TEST_F(RoutesTest, LogKeepsTheRequestAndMasksSecretsWhenPrinted) {
    std::vector<std::string> printed;
    FakeServer quiet(test_options());
    FakeServerOptions options = test_options();
    // The print callback holds references to this mutex and to `printed`, so both are declared
    // before `loud` and outlive it. The lock is needed because the HTTP server handles requests on
    // threads of its own.
    std::mutex printed_mutex;
    options.print = [&](const std::string& line) {
        std::lock_guard lock(printed_mutex);
        printed.push_back(line);
    };
    FakeServer loud(options);
    ASSERT_TRUE(loud.start());
    ASSERT_TRUE(quiet.start());
    loud.add_user("Ana", "secret-token-1");
    ApiClient c(loud);
    c.get("user/private", Value{{"api_token", "secret-token-1"}, {"connected_limit", 5}});
    // No user Bob exists on this server, which gives the 404 looked for in the log and in the
    // printed line.
    c.post("friend/add", Value{{"id", "Bob"}, {"api_token", "secret-token-1"}});

    auto log = loud.requests();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].method, "GET");
    EXPECT_EQ(log[0].path, "/api/v2/user/private");
    EXPECT_EQ(log[0].params["api_token"], "secret-token-1") << "tests see what was sent";
    // Query values are texts, so the number 5 is logged as "5".
    EXPECT_EQ(log[0].params["connected_limit"], "5");
    EXPECT_EQ(log[1].status, 404);
    EXPECT_NE(log[1].body.find("Bob"), std::string::npos);
    EXPECT_TRUE(quiet.requests().empty()) << "two servers keep separate state";
    std::lock_guard lock(printed_mutex);
    ASSERT_EQ(printed.size(), 2u);
    for (const auto& line : printed) {
        EXPECT_EQ(line.find("secret-token-1"), std::string::npos) << line;
        // The parameter's name stays in the line; just its value is hidden.
        EXPECT_NE(line.find("api_token"), std::string::npos) << line;
    }
    EXPECT_NE(printed[1].find("-> 404"), std::string::npos);
}

TEST_F(RoutesTest, BodiesAndUnknownRoutes) {
    seed_user("Ana");
    // ApiClient builds its bodies from a Value and so cannot send broken JSON; this client sends
    // the text as it is.
    httplib::Client raw("127.0.0.1", server.port());
    auto bad = raw.Post("/api/v2/friend/add", "{not json", "application/json");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 400);
    EXPECT_EQ(client->post("nothing/here", as("Ana")).status, 404);
    // A known path with a method it does not serve is answered 404, like an unknown path.
    EXPECT_EQ(client->call("PUT", "user/private", as("Ana")).status, 404);
    // Query values arrive decoded.
    server.add_user("Ana Maria|2", "tok-2");
    Answer found = client->post("friend/add", as("Ana", {{"id", "Ana Maria|2"}}));
    EXPECT_EQ(found.status, 200);
}

// Bodies no game sends: each is answered, and the server stays up for the next call.
TEST_F(RoutesTest, HostileBodiesAreAnsweredAndTheServerStaysUp) {
    seed_user("Ana");
    httplib::Client raw("127.0.0.1", server.port());
    raw.set_read_timeout(10);
    // The 50'000 opening brackets are matched by as many closing ones, so the text is well formed
    // and is refused for its depth.
    const std::string deep = R"({"api_token":"tok-Ana","id":)" + std::string(50'000, '[') +
                             std::string(50'000, ']') + "}";
    auto nested = raw.Post("/api/v2/friend/add", deep, "application/json");
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->status, 400);
    // A name that is not UTF-8 comes back in the error text, replaced.
    auto latin = raw.Get("/api/v2/no%E9where");
    ASSERT_TRUE(latin);
    EXPECT_EQ(latin->status, 404);
    // With exceptions off, parse() gives a discarded value for bad JSON, including text that is
    // not UTF-8. The reply must therefore be valid although the path held the lone byte E9.
    EXPECT_FALSE(Value::parse(latin->body, nullptr, false).is_discarded()) << latin->body;
    EXPECT_EQ(client->get("user/private", as("Ana")).status, 200);
    // The two refused requests and the good one are all logged.
    EXPECT_EQ(server.requests().size(), 3u);
}

}  // namespace
}  // namespace lf::test
