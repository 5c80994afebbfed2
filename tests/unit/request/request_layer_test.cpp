// The request layer against a local server: what goes on the wire, and how every kind of
// reply becomes exactly one callback.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "core/czoapi.h"
#include "core/game_controller.h"
#include "core/request.h"
#include "rig.h"

namespace lf::test {
namespace {

using core::request_send;

// What one request's callbacks saw.
struct Outcome {
    // Optional, so that a callback that never ran differs from one that delivered a null value or
    // a zero code.
    std::optional<Value> ok;
    std::optional<int> code;
    std::string title;
    std::string scope;  // the object the callback ran in
    // Counts success and error callbacks together, so a request that triggered both would show 2.
    int calls = 0;
    std::vector<std::pair<Value, Value>> progress;
    bool done() const { return calls > 0; }
};

// The returned callback holds a reference, so the Outcome must stay alive until the request has
// ended.
core::RequestOk ok_into(Outcome& o) {
    return [&o](Instance& self, const Value& data) {
        o.ok = data;
        o.scope = self.object_name();
        ++o.calls;
    };
}

core::RequestError error_into(Outcome& o) {
    return [&o](Instance& self, int code, const std::string& title, const std::string&) {
        o.code = code;
        o.title = title;
        o.scope = self.object_name();
        ++o.calls;
    };
}

// Leaves calls alone: progress does not finish a request, and done() must wait for the final
// callback.
core::RequestProgress progress_into(Outcome& o) {
    return [&o](Instance&, const Value& total, const Value& got) {
        o.progress.emplace_back(total, got);
    };
}

// Dereferences the controller without a check, so the rig's world must contain an
// obj_gameController.
int reintentos(Rig& rig) {
    return rig.game().world().first<core::obj_gameController>()->reintentos;
}

TEST(RequestSend, PairsBecomeAQueryOrOneJsonObject) {
    Rig rig;
    auto caller = rig.make_caller();
    // A flat list of alternating keys and values. The key "id" appears twice, and the first value,
    // 12, is the one that must be sent.
    const Value pairs = {"id", 12, "page", 1, "id", 99, "q", "a b&c"};
    // Method names are accepted in any letter case. GET puts the pairs in the query and sends no
    // body; the others send a JSON object, which is "{}" for an empty list.
    struct Case {
        const char* method;
        Value pairs;
        const char* query;
        Value body;  // null: no body
    } cases[] = {
        {"get", pairs, "id=12&page=1&q=a%20b%26c", Value()},
        {"GET", Value::array(), "", Value()},
        {"post", pairs, "", Value{{"id", 12}, {"page", 1}, {"q", "a b&c"}}},
        {"Delete", Value{"challenge", 7}, "", Value{{"challenge", 7}}},
        {"PUT", Value::array(), "", Value::object()},
    };
    for (const auto& c : cases) {
        // Forgets the previous case's request, so that the count of one below belongs to this
        // case.
        rig.server().clear_requests();
        Outcome o;
        request_send(*caller, c.method, rig.base() + "/probe", c.pairs, ok_into(o), error_into(o));
        ASSERT_TRUE(rig.step_until([&] { return o.done(); })) << c.method;
        auto seen = rig.server().requests_to("/probe");
        ASSERT_EQ(seen.size(), 1u) << c.method;
        EXPECT_EQ(seen[0].query, c.query) << c.method;
        // An empty body is not valid JSON, so it is mapped to null, which the table uses for "no
        // body".
        const Value body = seen[0].body.empty() ? Value() : Value::parse(seen[0].body);
        EXPECT_EQ(body, c.body) << c.method;
        for (const char* header : {"Accept", "Content-Type"}) {
            auto h = seen[0].headers.find(header);
            ASSERT_NE(h, seen[0].headers.end()) << c.method << " " << header;
            EXPECT_EQ(h->second, "application/json") << c.method;
        }
    }
}

TEST(RequestReplies, EachBodyAndStatusGivesOneCallback) {
    Rig rig;
    auto caller = rig.make_caller();
    // Success takes a 2xx status and a body that starts with "{" or "[" and parses. So 42 and
    // true, though valid JSON, are refused, and so is " {}" because of its leading space.
    struct Case {
        int status;
        const char* body;
        std::optional<Value> ok;
        int code;
        const char* title;
    } cases[] = {
        {200, "{}", Value::object(), 0, ""},
        {200, "[]", Value::array(), 0, ""},
        {201, R"({"id":3,"list":[1]})", Value{{"id", 3}, {"list", {1}}}, 0, ""},
        {200, "42", std::nullopt, 200, "Invalid response error"},
        {200, "true", std::nullopt, 200, "Invalid response error"},
        {200, " {}", std::nullopt, 200, "Invalid response error"},
        {202, "{oops", std::nullopt, 202, "Invalid response error"},
        {404, "{}", std::nullopt, 404, "Non 2xx status code"},
        {500, "not json", std::nullopt, 500, "Non 2xx status code"},
        // Last: the server sends a body after 204, which spoils its connection for reuse.
        {204, "", std::nullopt, 204, "Empty response error"},
    };
    for (const auto& c : cases) {
        // Despite its name, fail_next() is used here to script successful replies too.
        rig.server().fail_next("/probe", 1, c.status, c.body);
        Outcome o;
        request_send(*caller, "GET", rig.base() + "/probe", Value::array(), ok_into(o),
                     error_into(o));
        ASSERT_TRUE(rig.step_until([&] { return o.done(); })) << c.status << " " << c.body;
        // Runs on past the first callback, so that a second one would show up in the count.
        rig.game().run_frames(2);
        EXPECT_EQ(o.calls, 1) << c.body;
        EXPECT_EQ(o.ok, c.ok) << c.status << " " << c.body;
        if (!c.ok) {
            EXPECT_EQ(o.code, c.code) << c.body;
            EXPECT_EQ(o.title, c.title) << c.body;
        }
        EXPECT_EQ(o.scope, "obj_caller");
        EXPECT_EQ(core::request_find(rig.game(), 0), nullptr);
    }
}

// Replies no server of ours sends, but a proxy, a portal or an attacker can: each still ends
// in one callback, and the traces stay masked.
TEST(RequestReplies, HostileBodiesEndInOneCallback) {
    Rig rig;
    auto caller = rig.make_caller();
    // 1,048,576 copies of one letter, easy to spot in the log if any stretch of it escapes the
    // mask.
    const std::string token(1 << 20, 'T');
    // Balanced brackets 50,000 deep: well-formed JSON, yet it has to end as an invalid response
    // and not as data.
    const std::string deep = std::string(50'000, '[') + std::string(50'000, ']');
    struct Case {
        const char* what;
        int status;
        std::string body;
        int code;  // 0: ok
        const char* title;
    } cases[] = {
        {"a 1 MB token", 200, R"({"id":1,"api_token":")" + token + "\"}", 0, ""},
        {"a 1 MB token, refused", 500, "api_token=" + token, 500, "Non 2xx status code"},
        {"a Latin-1 error page", 503, "<h1>Acc\xe8s refus\xe9</h1>", 503, "Non 2xx status code"},
        {"50,000 levels", 200, deep, 200, "Invalid response error"},
    };
    for (const auto& c : cases) {
        rig.lines.clear();
        rig.server().fail_next("/probe", 1, c.status, c.body);
        Outcome o;
        request_send(*caller, "GET", rig.base() + "/probe", Value::array(), ok_into(o),
                     error_into(o));
        ASSERT_TRUE(rig.step_until([&] { return o.done(); })) << c.what;
        EXPECT_EQ(o.calls, 1) << c.what;
        if (c.code == 0) {
            ASSERT_TRUE(o.ok) << c.what;
            // The callback must get the token in full; masking applies to the traces, not to the
            // data handed on.
            EXPECT_EQ((*o.ok)["api_token"].get<std::string>().size(), token.size());
        } else {
            EXPECT_EQ(o.code, c.code) << c.what;
            EXPECT_EQ(o.title, c.title) << c.what;
        }
        // Looks for eight T's in a row, because a single T can occur in ordinary log text.
        for (const auto& line : rig.lines)
            EXPECT_EQ(line.find("TTTTTTTT"), std::string::npos) << c.what;
    }
}

TEST(RequestSend, BodyValuesThatAreNotUtf8GoOutReplaced) {
    Rig rig;
    auto caller = rig.make_caller();
    Outcome o;
    // The byte 0xE9 followed by "e" is not valid UTF-8. The server should receive U+FFFD in its
    // place, with the "e" after it kept and the number untouched.
    request_send(*caller, "POST", rig.base() + "/probe",
                 Value{"name",
                       "Ren\xe9"
                       "e",
                       "n", 1},
                 ok_into(o), error_into(o));
    ASSERT_TRUE(rig.step_until([&] { return o.done(); }));
    auto seen = rig.server().requests_to("/probe");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(Value::parse(seen[0].body), (Value{{"name",
                                                  "Ren\xef\xbf\xbd"
                                                  "e"},
                                                 {"n", 1}}));
}

TEST(RequestReplies, ReintentosFallsOnEveryNon2xxAndResetsOnA2xx) {
    Rig rig;
    auto caller = rig.make_caller();
    const std::string unreachable = "http://127.0.0.1:" + std::to_string(closed_port());
    auto send = [&](int status, bool offline = false) {
        // Skipped when offline: the request never reaches the server, and the scripted reply would
        // be left over for the next send().
        if (!offline) rig.server().fail_next("/probe", 1, status, "{}");
        // The callbacks refer to this local, so the request has to finish inside the lambda,
        // before the result is returned.
        Outcome o;
        request_send(*caller, "GET", (offline ? unreachable : rig.base()) + "/probe",
                     Value::array(), ok_into(o), error_into(o));
        EXPECT_TRUE(rig.step_until([&] { return o.done(); }));
        return o;
    };
    EXPECT_EQ(reintentos(rig), 0);
    send(404);
    EXPECT_EQ(reintentos(rig), -1);
    send(503);
    EXPECT_EQ(reintentos(rig), -2);
    Outcome dropped = send(500, true);
    EXPECT_EQ(dropped.code, -1);
    EXPECT_EQ(dropped.title, "Network Error");
    EXPECT_EQ(reintentos(rig), -2);  // a network failure carries no status
    // A 2xx sets the counter to 2 whatever it was before, here from -2.
    send(200);
    EXPECT_EQ(reintentos(rig), 2);
    // Takes the counter from 2 to 1, so that the return to 2 after the 204 proves a reset. A 204
    // does so even though its caller gets an "Empty response error".
    send(404);
    send(204);  // empty, yet 2xx
    EXPECT_EQ(reintentos(rig), 2);
}

TEST(RequestReplies, ACallerGoneBeforeItsReplyHandsTheCallbackToTheController) {
    Rig rig;
    auto caller = rig.make_caller();
    Outcome o;
    request_send(*caller, "GET", rig.base() + "/dlc/cdz2/dlc.json", Value::array(), ok_into(o),
                 error_into(o));
    // Destroyed before the first step, so the reply is handled with its caller already gone. The
    // callback must still run, now in obj_czoapi.
    caller->destroy();
    ASSERT_TRUE(rig.step_until([&] { return o.done(); }));
    EXPECT_EQ(o.scope, "obj_czoapi");
    ASSERT_TRUE(o.ok);
    EXPECT_EQ((*o.ok)["version"], 1);
}

TEST(RequestDownload, ReportsProgressThenTheSavedPath) {
    Rig rig;
    // The content is not a real archive; the test compares only sizes, so 150,000 bytes of filler
    // will do.
    const std::string zip(150'000, 'z');
    ASSERT_TRUE(rig.server().add_pack("musica7_dlc", 1, zip));
    auto caller = rig.make_caller();
    const auto dest = rig.game().platform().files().save_root() / "pack.zip";
    Outcome o;
    const int64_t id =
        core::request_download(*caller, rig.base() + "/dlc/cdz2/musica7_dlc_v1.zip", dest.string(),
                               ok_into(o), error_into(o), progress_into(o));
    ASSERT_TRUE(rig.step_until([&] { return o.done(); }));
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(*o.ok, dest.string());
    EXPECT_EQ(std::filesystem::file_size(dest), zip.size());
    // An assertion that stops the test, because calling back() on an empty vector is undefined.
    ASSERT_FALSE(o.progress.empty());
    // The last report must show total and received both at the full 150,000 bytes.
    EXPECT_EQ(o.progress.back().first, 150'000);
    EXPECT_EQ(o.progress.back().second, 150'000);
    // The mark still names this download after it has finished, while its record is already gone.
    EXPECT_EQ(rig.controller().actualIdDownloading, id);
    EXPECT_EQ(core::request_find(rig.game(), id), nullptr);
}

TEST(RequestDownload, ANetworkFailureElsewhereDoesNotFailTheDownload) {
    Rig rig;
    ASSERT_TRUE(rig.server().add_pack("musica8_dlc", 2, std::string(80'000, 'p')));
    auto caller = rig.make_caller();
    const auto dest = rig.game().platform().files().save_root() / "other.zip";
    Outcome download, probe;
    core::request_download(*caller, rig.base() + "/dlc/cdz2/musica8_dlc_v2.zip", dest.string(),
                           ok_into(download), error_into(download), {});
    const std::string unreachable = "http://127.0.0.1:" + std::to_string(closed_port());
    // Started before any frame has run, so the failing request and the download are under way
    // together. The failure must reach the probe's callback and leave the download to complete.
    request_send(*caller, "GET", unreachable + "/probe", Value::array(), ok_into(probe),
                 error_into(probe));
    ASSERT_TRUE(rig.step_until([&] { return download.done() && probe.done(); }));
    EXPECT_EQ(probe.code, -1);
    ASSERT_TRUE(download.ok);
    EXPECT_TRUE(std::filesystem::exists(dest));
}

// Reply events the HTTP client would not make on its own, fed to the handler directly.
TEST(RequestHttp, UnusualReplyEvents) {
    Rig rig;
    auto caller = rig.make_caller();
    core::obj_czoapi& api = rig.controller();
    Outcome o;
    // A record that the server will answer later; the crafted events come first.
    const int64_t id =
        core::request_download(*caller, rig.base() + "/nothing-here",
                               (rig.game().platform().files().save_root() / "x").string(),
                               ok_into(o), error_into(o), progress_into(o));
    // A progress event without sizes still calls the progress callback, with a null total, and
    // logs a warning. It also marks this id as the current download.
    core::request_system_http(api, Value{{"id", id}, {"status", 1}});
    ASSERT_EQ(o.progress.size(), 1u);
    EXPECT_TRUE(o.progress[0].first.is_null());
    EXPECT_EQ(api.actualIdDownloading, id);
    EXPECT_NE(std::find(rig.lines.begin(), rig.lines.end(),
                        "WARNING: no existe la key contentLength o sizeDownloaded "),
              rig.lines.end());

    // A network failure of any other request clears the download mark.
    core::request_system_http(api, Value{{"id", id + 1000}, {"status", -1}, {"url", "u"}});
    EXPECT_TRUE(api.actualIdDownloading.is_null());
    EXPECT_EQ(o.calls, 0);

    // The status is the text "200" rather than a number, so it is not accepted as a success. This
    // ends the request and uses up its record.
    core::request_system_http(api, Value{{"id", id}, {"status", 0}, {"http_status", "200"}});
    EXPECT_EQ(o.code, -2);
    EXPECT_EQ(o.title, "Unknown HTTP status error");

    // An event without an id is dropped with no trace, so the line count must not move. One with
    // an unknown id, below, is logged but reaches no callback.
    const size_t before = rig.lines.size();
    core::request_system_http(api, Value{{"status", 0}, {"http_status", 200}});  // no id
    EXPECT_EQ(rig.lines.size(), before);
    core::request_system_http(api, Value{{"id", 987654}, {"status", 0}, {"http_status", 200}});
    EXPECT_NE(std::find(rig.lines.begin(), rig.lines.end(), "DEBUG:  - Title: Unknown format "),
              rig.lines.end());
    rig.game().run_frames(3);  // the real reply finds no record left
    // The one call is the -2 error above; the server's late answer must not add another.
    EXPECT_EQ(o.calls, 1);
}

TEST(RequestHttp, WebhookRepliesReachNoCallbackAndNoCounter) {
    Rig probe_rig;  // only for a free server address
    const std::string hook = probe_rig.base() + "/hooks/AbCdEfGhIjKlMnOpQrStUvWx";
    // The support address is the error address plus "2", so one is a prefix of the other and both
    // replies must still be recognised.
    Rig rig({"error_webhook_url=" + hook, "support_webhook_url=" + hook + "2"});
    // Starting from 1 exposes either mistake: a counted failure would give 0 and a reset would
    // give 2.
    rig.game().world().first<core::obj_gameController>()->reintentos = 1;
    // Posts through the client directly, so there is no request record that the replies could be
    // matched to.
    HttpClient& http = rig.game().platform().http();
    http.request("POST", hook, {{"Content-Type", "application/json"}}, R"({"text":"x"})");
    http.request("POST", hook + "2", {{"Content-Type", "application/json"}}, R"({"text":"y"})");
    rig.game().run_frames(4);
    // Shows that the posts did arrive; without this, an unchanged counter would prove nothing.
    EXPECT_EQ(probe_rig.server().requests().size() >= 2, true);
    EXPECT_EQ(reintentos(rig), 1);  // the hooks answered 404, yet nothing counted
    int infos = 0;
    for (const auto& line : rig.lines) {
        // The hook path must not appear in any log line, although each reply is announced by one
        // INFO line.
        EXPECT_EQ(line.find("/hooks/"), std::string::npos) << line;
        infos += line.starts_with("INFO: Webhook reply") ? 1 : 0;
    }
    EXPECT_EQ(infos, 2);
}

}  // namespace
}  // namespace lf::test
