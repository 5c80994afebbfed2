/*
 * Drives the HTTP client against a local server and reads its outcomes from the event queue. The
 * usual path is to start a request or download, call poll() as a frame would, then take the events
 * and match them by id. In these events status 1 is download progress, 0 a completed exchange
 * whatever the HTTP code, and a negative value a failure. The fixture's client waits for loopback
 * replies inside poll(), which makes frame counts exact, while the real-clock tests use default
 * options and must poll repeatedly. Download tests also list the target folder to catch files left
 * behind.
 */
#include "platform/http/http_client.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/http/url_check.h"
#include "tests/unit/http/test_server.h"

namespace lf {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Empties the queue, so each call returns only what arrived since the last one. A wrong kind is
// recorded as a failure, but its data is still returned.
std::vector<Value> take_http(AsyncQueue& queue) {
    std::vector<Value> events;
    for (AsyncEvent& event : queue.take()) {
        EXPECT_EQ(event.kind, AsyncKind::Http);
        events.push_back(std::move(event.data));
    }
    return events;
}

// A missing file reads as an empty string: the failed stream's iterator equals the end iterator at
// once.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Directory order is unspecified, so the callers compare the result with no more than one name.
std::vector<std::string> folder_names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

class HttpClientTest : public ::testing::Test {
  protected:
    HttpClientTest() {
        std::string pattern = (fs::temp_directory_path() / "lanefall-http-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so it needs a writable string and not a
        // literal. The path copies the name before the string goes away.
        folder_ = ::mkdtemp(pattern.data());
    }
    ~HttpClientTest() override { fs::remove_all(folder_); }

    test::TestServer server_;
    AsyncQueue queue_;
    // Declared after the server and the queue, so it is destroyed before them: the queue it refers
    // to and the server it talks to outlive it.
    HttpClient client_{queue_, {.wait_for_loopback = true}};
    fs::path folder_;
};

TEST_F(HttpClientTest, RepliesArriveAtTheNextFrameWithStatusAndBody) {
    struct Case {
        std::string path;
        int http_status;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"/hello?id=12&page=1", 200, "{\"hello\":\"world\"}"},
        {"/missing", 404, "not here"},
        {"/empty", 200, ""},
    };
    std::vector<int64_t> ids;
    for (const Case& c : cases)
        ids.push_back(client_.request("get", server_.url(c.path), {}, ""));
    EXPECT_EQ(ids, (std::vector<int64_t>{1, 2, 3}));
    EXPECT_TRUE(queue_.empty()) << "nothing arrives before the next frame";

    client_.poll();
    std::vector<Value> events = take_http(queue_);
    ASSERT_EQ(events.size(), cases.size());
    for (const Value& event : events) {
        // Replies may come in any order, so the id picks the case: ids start at 1, and id 3
        // belongs to cases[2]. An id of 0 would wrap to a huge index and be caught by the check
        // below.
        const size_t i = event["id"].get<size_t>() - 1;
        ASSERT_LT(i, cases.size());
        SCOPED_TRACE(cases[i].path);
        // Even the 404 has status 0, because the server did answer; only http_status tells the two
        // apart.
        EXPECT_EQ(event["status"], 0);
        EXPECT_EQ(event["http_status"], cases[i].http_status);
        EXPECT_EQ(event["result"], cases[i].body);
        EXPECT_EQ(event["url"], server_.url(cases[i].path));
        EXPECT_FALSE(event.contains("contentLength"));
    }
    EXPECT_EQ(client_.in_flight(), 0u);
}

TEST_F(HttpClientTest, SendsMethodHeadersAndBodyToTheServer) {
    const HttpHeaders headers = {
        {"Accept", "application/json"}, {"Content-Type", "application/json"}, {"X-Game", "8"}};
    // The lower-case "put" checks that the method reaches the server in upper case.
    for (const char* method : {"POST", "put", "DELETE"}) {
        SCOPED_TRACE(method);
        const std::string body = std::string("{\"method\":\"") + method + "\",\"n\":1}";
        client_.request(method, server_.url("/echo"), headers, body);
        client_.poll();
        std::vector<Value> events = take_http(queue_);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0]["status"], 0);
        EXPECT_EQ(events[0]["http_status"], 201);

        ASSERT_FALSE(server_.seen().empty());
        // The server's log grows over the three passes, so the newest entry is the one for this
        // pass.
        const test::SeenRequest seen = server_.seen().back();
        std::string upper = method;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(c));
        EXPECT_EQ(seen.method, upper);
        EXPECT_EQ(seen.body, body);
        EXPECT_EQ(events[0]["result"], upper + " " + body);
        for (const auto& [name, value] : headers) {
            // httplib compares header names without regard to case, so a client that changes their
            // case on the wire still passes.
            auto found = seen.headers.find(name);
            ASSERT_NE(found, seen.headers.end()) << name;
            EXPECT_EQ(found->second, value);
        }
    }
}

TEST_F(HttpClientTest, DownloadReportsProgressThenSavesTheFile) {
    const fs::path target = folder_ / "musica7_dlc_v2.zip";
    const int64_t id = client_.download(server_.url("/file.zip"), target);
    client_.poll();
    std::vector<Value> events = take_http(queue_);
    ASSERT_GE(events.size(), 2u);

    int64_t last_size = 0;
    // Stops before the last event, which is the completion and not a progress report.
    for (size_t i = 0; i + 1 < events.size(); ++i) {
        EXPECT_EQ(events[i]["id"], id);
        EXPECT_EQ(events[i]["status"], 1);
        EXPECT_EQ(events[i]["contentLength"], test::TestServer::kFileSize);
        EXPECT_GE(events[i]["sizeDownloaded"].get<int64_t>(), last_size);
        last_size = events[i]["sizeDownloaded"].get<int64_t>();
    }
    EXPECT_EQ(last_size, int64_t(test::TestServer::kFileSize)) << "final progress comes first";
    const Value& done = events.back();
    EXPECT_EQ(done["status"], 0);
    EXPECT_EQ(done["http_status"], 200);
    EXPECT_EQ(done["result"], target.string());
    EXPECT_EQ(done["url"], server_.url("/file.zip"));
    EXPECT_EQ(read_file(target), test::TestServer::file_content());
    // Exactly one name also proves that no partial or temporary file stays beside the finished
    // download.
    EXPECT_EQ(folder_names(folder_), std::vector<std::string>{"musica7_dlc_v2.zip"});
}

TEST_F(HttpClientTest, FailedDownloadsLeaveNoFile) {
    struct Case {
        std::string url;
        fs::path target;
        int status;
        int http_status;
    };
    // A 404 is a completed exchange, so its status is 0, yet its body must not be saved as the
    // file. A refused connection and a target in a folder that does not exist both give -1 with no
    // HTTP status.
    const std::vector<Case> cases = {
        {server_.url("/missing"), folder_ / "a.zip", 0, 404},
        {"http://127.0.0.1:" + std::to_string(test::closed_port()) + "/a.zip", folder_ / "b.zip",
         -1, 0},
        {server_.url("/file.zip"), folder_ / "no_such_folder" / "c.zip", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        client_.download(c.url, c.target);
        client_.poll();
        std::vector<Value> events = take_http(queue_);
        ASSERT_FALSE(events.empty());
        // Progress reports may come before the outcome, so only the last event is judged.
        EXPECT_EQ(events.back()["status"], c.status);
        EXPECT_EQ(events.back()["http_status"], c.http_status);
        EXPECT_EQ(events.back()["result"], "");
    }
    EXPECT_TRUE(folder_names(folder_).empty());
}

// A reply over the cap fails like a lost connection, with or without a declared length,
// and a download over it leaves no file.
TEST_F(HttpClientTest, RepliesOverTheirCapFail) {
    // One byte below the file's size: 199,999 against 200,000, the smallest excess that must be
    // refused.
    const int64_t cap = test::TestServer::kFileSize - 1;
    HttpClient capped{
        queue_, {.wait_for_loopback = true, .max_reply_bytes = cap, .max_download_bytes = cap}};
    for (const char* path : {"/file.zip", "/stream.zip"}) {
        SCOPED_TRACE(path);
        capped.request("GET", server_.url(path), {}, "");
        capped.download(server_.url(path), folder_ / "pack.zip");
        capped.poll();
        int failures = 0;
        for (const Value& event : take_http(queue_)) {
            // Bytes that arrive before the cap is hit may be reported as progress, which is no
            // failure.
            if (event["status"] == 1) continue;
            EXPECT_EQ(event["status"], -1);
            EXPECT_EQ(event["result"], "");
            EXPECT_NE(event["error"].get<std::string>().find("too large"), std::string::npos);
            ++failures;
        }
        // One failure from the request and one from the download.
        EXPECT_EQ(failures, 2);
        EXPECT_TRUE(folder_names(folder_).empty());
    }
    // With a cap of exactly 200,000 the same reply passes, so the limit is inclusive.
    HttpClient roomy{
        queue_,
        {.wait_for_loopback = true, .max_reply_bytes = cap + 1, .max_download_bytes = cap + 1}};
    roomy.request("GET", server_.url("/stream.zip"), {}, "");
    roomy.poll();
    const std::vector<Value> events = take_http(queue_);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["result"].get<std::string>().size(), test::TestServer::kFileSize);
}

TEST_F(HttpClientTest, RefusedConnectionsAndTimeOutsAreFailures) {
    client_.set_timeouts(2000ms, 300ms, 300ms);
    client_.request("GET", "http://127.0.0.1:" + std::to_string(test::closed_port()) + "/", {}, "");
    client_.request("GET", server_.url("/slow"), {}, "");
    client_.download(server_.url("/slow"), folder_ / "slow.zip");

    const auto started = std::chrono::steady_clock::now();
    client_.poll();
    // The server holds /slow for up to five seconds, so ending in under three shows that the
    // client's own time-outs cut the wait, and that the two slow transfers do not add up their
    // waits.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s) << "the time-out bounds the wait";
    std::vector<Value> events = take_http(queue_);
    ASSERT_EQ(events.size(), 3u);
    for (const Value& event : events) {
        SCOPED_TRACE(event.dump());
        EXPECT_LT(event["status"], 0);
        EXPECT_FALSE(event["error"].get<std::string>().empty());
    }
    EXPECT_TRUE(folder_names(folder_).empty());
}

TEST_F(HttpClientTest, NetworkOffFailsAtTheNextPollWithoutSending) {
    client_.set_network_connected(false);
    // An offline request still gets an id, and its failure comes through the queue at the next
    // poll like any other result, not from this call.
    const int64_t id = client_.request("POST", server_.url("/echo"), {}, "{}");
    EXPECT_TRUE(queue_.empty());
    client_.poll();
    std::vector<Value> events = take_http(queue_);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["id"], id);
    EXPECT_LT(events[0]["status"], 0);
    EXPECT_EQ(events[0]["url"], server_.url("/echo"));
    // The server counts requests ahead of routing, whatever their path, so zero means that none
    // reached it.
    EXPECT_EQ(server_.requests(), 0);

    client_.set_network_connected(true);
    // The failed request used up its id; a later one must get a higher number, never the same one
    // again.
    EXPECT_GT(client_.request("GET", server_.url("/hello"), {}, ""), id);
    client_.poll();
    events = take_http(queue_);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["status"], 0);
}

TEST_F(HttpClientTest, LatencyHoldsRepliesForThatManyFrames) {
    client_.set_latency_frames(2);
    const int64_t sent = client_.request("GET", server_.url("/hello"), {}, "");
    // The network goes off after the first request has started, so that one still succeeds and
    // only the second fails.
    client_.set_network_connected(false);
    client_.request("GET", server_.url("/hello"), {}, "");
    client_.poll();
    client_.poll();
    EXPECT_TRUE(queue_.empty());
    // With a latency of 2, the first two polls deliver nothing and the third delivers both
    // outcomes. The offline failure is held back just like the real reply.
    client_.poll();
    std::vector<Value> events = take_http(queue_);
    ASSERT_EQ(events.size(), 2u);
    for (const Value& event : events) {
        // Compares two truths: status must be 0 for the request sent while online and non-zero for
        // the other.
        EXPECT_EQ(event["status"] == 0, event["id"] == sent) << event.dump();
    }
}

// On the virtual clock a paced download reports its bytes over the frames, then ends; a
// failed one ends at once.
TEST_F(HttpClientTest, APacedDownloadReportsItsBytesFrameByFrameThenEnds) {
    // 200,000 / 3 + 1 is 66,667, so the reports read 66,667, then 133,334, then 200,000, the last
    // one held to the file size because three steps would make 200,001. The end event follows in
    // the fourth frame.
    const int64_t step = int64_t(test::TestServer::kFileSize) / 3 + 1;
    client_.set_download_bytes_per_frame(step);
    const int64_t id = client_.download(server_.url("/file.zip"), folder_ / "pack.zip");
    const int64_t missing = client_.download(server_.url("/missing"), folder_ / "gone.zip");
    std::vector<int64_t> sizes;
    bool missing_failed = false;
    // Six frames are two more than needed, so a repeated report or a second end event would show
    // up in the list.
    for (int frame = 0; frame < 6; ++frame) {
        client_.poll();
        std::vector<Value> events = take_http(queue_);
        for (const Value& e : events) {
            if (e["id"] == missing) {
                // Assigned, not accumulated: a second event for the missing file in a later frame
                // would turn this back to false.
                missing_failed = frame == 0 && e["status"] == 0 && e["http_status"] == 404;
                continue;
            }
            ASSERT_EQ(e["id"], id);
            // The end event goes in as -1, which no byte count can be, so a single list checks
            // both sizes and order.
            sizes.push_back(e["status"] == 1 ? e["sizeDownloaded"].get<int64_t>() : -1);
        }
        // The first frame may also carry the failed download's event; after that only the paced
        // one reports.
        EXPECT_LE(events.size(), frame == 0 ? 2u : 1u) << "one report a frame";
    }
    const int64_t size = test::TestServer::kFileSize;
    EXPECT_EQ(sizes, (std::vector<int64_t>{step, 2 * step, size, -1}));
    EXPECT_TRUE(missing_failed);
    EXPECT_EQ(read_file(folder_ / "pack.zip"), test::TestServer::file_content());
}

TEST_F(HttpClientTest, SecureClientRefusesPlainHttpToRemoteHostsWithoutSending) {
    for (const char* url :
         {"http://192.0.2.1/api/v2/user", "ftp://127.0.0.1/x", "file:///etc/passwd", "not a url"}) {
        SCOPED_TRACE(url);
        client_.request("GET", url, {}, "");
        client_.download(url, folder_ / "x.zip");
        // Nothing is in flight straight after the calls, so the address was refused before any
        // transfer began. The refusals still arrive as events at the next poll, one for each call.
        EXPECT_EQ(client_.in_flight(), 0u);
        client_.poll();
        std::vector<Value> events = take_http(queue_);
        ASSERT_EQ(events.size(), 2u);
        for (const Value& event : events)
            EXPECT_LT(event["status"], 0);
    }
    EXPECT_TRUE(folder_names(folder_).empty());
}

TEST(UrlCheckTest, KnowsLoopbackAndWhatEachModeAllows) {
    struct Case {
        const char* url;
        bool loopback;
        bool secure_ok;
        bool open_ok;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"http://127.0.0.1:8787/dlc/cdz2/dlc.json", true, true, true},
             {"http://127.3.4.5/", true, true, true},
             {"http://localhost:9000/x", true, true, true},
             {"http://[::1]:9000/x", true, true, true},
             {"https://games.example.org/api/v2/", false, true, true},
             {"http://games.example.org/api/v2/", false, false, true},
             {"http://127.0.0.1.example.org/", false, false, true},
             {"ftp://127.0.0.1/", true, false, false},
             {"", false, false, false},
         }) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(is_loopback_url(c.url), c.loopback);
        // An empty refusal text means that the address is allowed.
        EXPECT_EQ(url_refusal(c.url, true).empty(), c.secure_ok);
        EXPECT_EQ(url_refusal(c.url, false).empty(), c.open_ok);
    }
}

TEST(HttpClientRealClockTest, PollDoesNotWaitAndRepliesStillArrive) {
    test::TestServer server;
    AsyncQueue queue;
    HttpClient client(queue);
    client.request("GET", server.url("/slow"), {}, "");
    const int64_t id = client.request("GET", server.url("/hello"), {}, "");
    std::vector<Value> events;
    // The deadline turns a reply that never comes into a failed assertion instead of an endless
    // loop.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (events.empty() && std::chrono::steady_clock::now() < deadline) {
        client.poll();
        events = take_http(queue);
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_EQ(events.size(), 1u) << "the slow reply does not hold the fast one back";
    EXPECT_EQ(events[0]["id"], id);
    // The slow request must still be pending, neither dropped nor finished, when the fast reply is
    // taken.
    EXPECT_EQ(client.in_flight(), 1u);
}

TEST(HttpClientRealClockTest, ClosingWithADownloadInFlightLeavesNoPartialFile) {
    test::TestServer server;
    AsyncQueue queue;
    std::string pattern = (fs::temp_directory_path() / "lanefall-http-XXXXXX").string();
    const fs::path folder = ::mkdtemp(pattern.data());
    {
        HttpClient client(queue);
        client.download(server.url("/slow"), folder / "pack.zip");
        client.poll();
    }
    EXPECT_TRUE(folder_names(folder).empty());
    fs::remove_all(folder);
}

}  // namespace
}  // namespace lf
