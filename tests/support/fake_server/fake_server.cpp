// The HTTP side: start and stop, one handler for every request (log, faults, routing).
#include "tests/support/fake_server/fake_server.h"

#include <httplib.h>

#include <chrono>

#include "platform/json_text.h"
#include "tests/support/fake_server/connection_drop.h"

namespace lf {

namespace {

constexpr const char* kHost = "127.0.0.1";
// Used both to build paths in api_path and to route in dispatch, so fault keys and log look-ups
// match what requests arrive with.
constexpr const char* kApiPrefix = "/api/v2/";
constexpr const char* kPackPrefix = "/dlc/cdz2/";
// 1u << 20 is 1,048,576 bytes, the largest request body the HTTP library is told to accept.
constexpr std::size_t kMaxBody = 1u << 20;

// Returns the raw text after the first question mark, not decoded: "/a?x=1" gives "x=1".
std::string query_of(const std::string& target) {
    auto q = target.find('?');
    return q == std::string::npos ? "" : target.substr(q + 1);
}

// The call's pairs: the query (a name given twice keeps its first value), and for methods
// other than GET the JSON object body over it. nullopt for a body that is not an object, or
// that nests deeper than any call needs (checked before it is decoded).
std::optional<Value> read_params(const httplib::Request& req) {
    Value params = Value::object();
    for (const auto& [name, value] : req.params)
        if (!params.contains(name)) params[name] = value;
    if (req.method == "GET" || req.body.empty()) return params;
    if (!json_nesting_within(req.body)) return std::nullopt;
    // With exceptions switched off, a syntax error comes back as a discarded value, which the next
    // line turns into nullopt.
    Value body = Value::parse(req.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return std::nullopt;
    // The body wins over the query: "?id=1" with {"id": 2} leaves 2.
    for (auto& [name, value] : body.items())
        params[name] = std::move(value);
    return params;
}

void send_json(httplib::Response& res, const Reply& reply) {
    res.status = reply.status;
    res.set_content(json_dump(reply.body), "application/json");
}

// The caller must have checked that fail_status is set, because it is dereferenced here. A given
// body is sent exactly as it stands, even if it is not valid JSON.
void send_fault(httplib::Response& res, const FaultAction& fault) {
    res.status = *fault.fail_status;
    if (fault.fail_body.empty())
        send_json(res, error_reply(res.status, "injected fault"));
    else
        res.set_content(fault.fail_body, "application/json");
}

}  // namespace

FakeServer::FakeServer(FakeServerOptions options)
    : options_(std::move(options)),
      api_(state_, ApiConfig{options_.api_password, options_.game_id, options_.engine_version}),
      log_(options_.request_log_capacity) {}

// The handler and the thread both use this object, and destroying a thread that is still joinable
// ends the program, so the server has to be stopped first.
FakeServer::~FakeServer() {
    stop();
}

// Works once per object: http_ stays set after stop(), so a later start returns false. A failed
// bind resets it, and another port can then be tried.
bool FakeServer::start(int port) {
    if (http_) return false;
    http_ = std::make_unique<httplib::Server>();
    http_->set_payload_max_length(kMaxBody);
    // One handler takes every path for all five methods, so requests to unknown routes are logged
    // and can have faults too.
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { serve(req, res); };
    http_->Get(".*", handler);
    http_->Post(".*", handler);
    http_->Put(".*", handler);
    http_->Delete(".*", handler);
    http_->Patch(".*", handler);
    if (port == 0)
        port_ = http_->bind_to_any_port(kHost);
    else
        port_ = http_->bind_to_port(kHost, port) ? port : -1;
    if (port_ <= 0) {
        http_.reset();
        port_ = -1;
        return false;
    }
    // Bound and listening already: connections wait in the backlog until the thread accepts.
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop before the accept loop runs would be lost and the join would hang.
    for (int i = 0; i < 5000 && !http_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

// The flag and the signal come first to wake handlers sleeping in an injected delay; otherwise the
// join could last as long as the delay. A second call is harmless, as the thread is no longer
// joinable.
void FakeServer::stop() {
    {
        std::lock_guard lock(stop_mutex_);
        stopping_ = true;
    }
    stop_signal_.notify_all();
    if (http_) http_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string FakeServer::base_url() const {
    return std::string("http://") + kHost + ":" + std::to_string(port_);
}

std::string FakeServer::api_path(const std::string& endpoint) {
    return kApiPrefix + endpoint;
}

// Turns "user/private" into "/api/v2/user/private"; "*" and full paths stay as they are.
std::string FakeServer::fault_key(const std::string& path) {
    if (path == "*" || path.starts_with("/")) return path;
    return api_path(path);
}

// Waits without holding mutex_, so other requests and the test's controls go on meanwhile. Once
// stopping_ is set it returns at once.
void FakeServer::wait_or_stop(int ms) {
    std::unique_lock lock(stop_mutex_);
    stop_signal_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

// The line is made before the entry is moved into the log. Printing happens outside the lock, so a
// callback that calls one of the server's controls does not deadlock on mutex_.
void FakeServer::record(LoggedRequest entry) {
    std::string line = options_.print ? masked_line(entry) : "";
    {
        std::lock_guard lock(mutex_);
        log_.add(std::move(entry));
    }
    if (options_.print) options_.print(line);
}

// Takes the fault for the path, waits out its delay, then drops the connection, sends the injected
// failure or dispatches the call, and logs the result. Dropped and failed calls do not reach
// dispatch, so they leave the game state unchanged.
void FakeServer::serve(const httplib::Request& req, httplib::Response& res) {
    LoggedRequest entry{req.method,
                        req.path,
                        query_of(req.target),
                        req.body,
                        {req.headers.begin(), req.headers.end()}};
    FaultAction fault;
    {
        std::lock_guard lock(mutex_);
        // The fault is copied out under the lock so the delay can run without it. The logged time
        // is therefore that of arrival, before any delay.
        fault = faults_.take(req.path);
        entry.server_time = state_.clock.now();
    }
    if (fault.delay_ms > 0) wait_or_stop(fault.delay_ms);
    if (fault.drop) {
        // Logged before the close: a client that sees the connection end finds it in the log.
        record(entry);
        if (!drop_connection(req.local_port, req.remote_port))
            send_json(res, error_reply(500, "the connection could not be dropped"));
        return;
    }
    auto params = read_params(req);
    if (params) entry.params = *params;
    // Tested before the parameters, so a malformed body still gets the injected failure rather
    // than a 400.
    if (fault.fail_status) {
        send_fault(res, fault);
    } else if (!params) {
        send_json(res, error_reply(400, "the body is not a JSON object"));
    } else {
        Reply reply = dispatch(req, *params, res);
        if (reply.status != 0) send_json(res, reply);
    }
    entry.status = res.status;
    record(std::move(entry));
}

// Status 0: the response was already filled (a zip).
Reply FakeServer::dispatch(const httplib::Request& req, const Value& params,
                           httplib::Response& res) {
    const std::string& path = req.path;
    // Held for the whole call, so requests are answered one at a time and no control changes the
    // state halfway through.
    std::lock_guard lock(mutex_);
    if (path.starts_with(kApiPrefix))
        return api_.handle(req.method, path.substr(std::string(kApiPrefix).size()), params);
    if (req.method != "GET") return error_reply(404, "no route " + path);
    // Must come before the prefix test below, which would take dlc.json for a zip name.
    if (path == std::string(kPackPrefix) + "dlc.json") return Reply{200, state_.packs.index()};
    if (path.starts_with(kPackPrefix))
        return serve_pack(path.substr(std::string(kPackPrefix).size()), res);
    if (path == "/push/relay") {
        if (!params.contains("token") || params["token"] == "")
            return error_reply(400, "missing parameter token");
        // Only GET gets this far, and its parameters come from the query alone, so the token is
        // certain to be a text.
        return Reply{200, state_.push.take(params["token"].get<std::string>())};
    }
    if (path == "/remote-config") return Reply{200, state_.remote};
    return error_reply(404, "no route " + path);
}

Reply FakeServer::serve_pack(const std::string& file, httplib::Response& res) {
    auto zip = state_.packs.zip(file);
    if (!zip) return error_reply(404, "no pack " + file.substr(0, 60));
    res.status = 200;
    // The library calls this after the function has returned, so the lambda captures zip by value;
    // a reference to the local would dangle.
    res.set_content_provider(
        zip->size(), "application/zip",
        [zip](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            return sink.write(zip->data() + offset, length);
        });
    return Reply{0, Value()};
}

}  // namespace lf
