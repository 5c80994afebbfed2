/*
 * Sends HTTP requests and downloads, and brings each reply back to the callbacks of the instance
 * that asked. Sending files a record under the id that the platform returns; request_system_http
 * later looks at a reply's status and passes it on as progress, as a network error or as a
 * completed reply. A completed reply is checked for its HTTP code and decoded by the record's
 * parsing_format. Both endings, request_dispatch_ok and request_dispatch_error, take the record
 * out first, so a request gets at most one final callback. The records are shared through the
 * game's RequestState.
 */
#include "core/request.h"

#include <algorithm>
#include <cctype>

#include "core/controllers.h"
#include "core/czoapi_object.h"
#include "core/game_controller.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/request_encoding.h"
#include "engine/game.h"
#include "platform/json_text.h"
#include "platform/root/platform.h"

namespace lf::core {

namespace {

RequestState& state(Game& game) {
    return game.state<RequestState>();
}

// The pairs as one map in their order; a name given again keeps its first value.
Value pairs_to_map(const Value& body_arr) {
    Value map = Value::object();
    if (!body_arr.is_array()) return map;
    // Stepping by two with i + 1 in range drops a last name that has no value: ["a", 1, "b", 2,
    // "a", 3, "c"] gives a = 1 and b = 2.
    for (size_t i = 0; i + 1 < body_arr.size(); i += 2) {
        const std::string name = value_text(body_arr[i]);
        if (!map.contains(name)) map[name] = body_arr[i + 1];
    }
    return map;
}

// The "?" is added whenever there are pairs, so url has to come without a query of its own. Values
// are encoded but names go in as they are: a = 1 and b = 2 give "?a=1&b=2".
std::string with_query(const std::string& url, const Value& map) {
    if (map.empty()) return url;
    std::string out = url + "?";
    bool first = true;
    for (const auto& [name, value] : map.items()) {
        if (!first) out += "&";
        out += name + "=" + string_url_encode(value);
        first = false;
    }
    return out;
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void write_record(Game& game, int64_t id, request_record record) {
    state(game).records[id] = std::move(record);
}

void adjust_reintentos(Game& game, bool success) {
    auto controller = held_controller<obj_gameController>(game);
    if (!controller) return;
    // A 2xx reply sets the count back to 2 and another code takes one off, so two refusals in a
    // row after a success leave 0. Network errors and replies without a numeric HTTP status do not
    // touch it.
    controller->reintentos = success ? 2 : controller->reintentos - 1;
}

bool is_webhook_reply(Game& game, const std::string& url) {
    // Checked first so that a reply without a url cannot match a setting that has no text.
    if (url.empty()) return false;
    const Settings& s = game.platform().settings();
    for (const char* key : {"error_webhook_url", "support_webhook_url"})
        if (s.get_text(key, "") == url) return true;
    return false;
}

std::string reply_url_of(const Value& data) {
    const Value url = member_of(data, "url");
    return url.is_string() ? url.get<std::string>() : "";
}

// Takes the record out before its callback runs: a callback may send new requests.
std::optional<request_record> take_record(Game& game, int64_t id) {
    auto& records = state(game).records;
    auto it = records.find(id);
    if (it == records.end()) return std::nullopt;
    // Moved out before the erase, which destroys the map's entry; a second reply with the same id
    // then finds no record.
    request_record record = std::move(it->second);
    records.erase(it);
    return record;
}

void handle_completion(obj_czoapi& controller, int64_t id, const Value& data) {
    Game& game = controller.game();
    const Value status = data.value("http_status", Value());
    // Codes below zero are set on this side, not by the server: -2 for a missing HTTP status, -1
    // for a network error or an unknown format.
    if (!status.is_number()) {
        request_dispatch_error(controller, id, -2, "Unknown HTTP status error",
                               "The HTTP status was undefined", reply_url_of(data));
        return;
    }
    const int code = status.get<int>();
    // Integer division keeps the hundreds: 204 gives 2 and passes, 304 gives 3 and is an error.
    if (code / 100 != 2) {
        // Done before the dispatch, so the error callback already sees the lowered count.
        adjust_reintentos(game, false);
        if (print_writes(game, 0)) print(game, 0, "Reply data:", masked_value(data));
        request_dispatch_error(controller, id, code, "Non 2xx status code",
                               "The response status code was NOT 2xx", reply_url_of(data));
        return;
    }
    adjust_reintentos(game, true);
    // This pointer is good only until a dispatch takes the record out, so it is read just to
    // choose the branch. An id without a record falls to the last branch, which then logs but has
    // no callback to run.
    const request_record* record = request_find(game, id);
    const Value result = data.value("result", Value());
    if (record && record->parsing_format == "file") {
        request_dispatch_ok(controller, id, result);
    } else if (record && record->parsing_format == "json") {
        request_system_json(controller, id, code, result);
    } else {
        request_dispatch_error(controller, id, -1, "Unknown format",
                               "The response was in an unknown format", reply_url_of(data));
    }
}

}  // namespace

void request_system_init(Game& game) {
    // Replies to requests sent before this find no record, so their callbacks do not run.
    state(game).records.clear();
}

int64_t request_send(Instance& self, const std::string& method, const std::string& url,
                     const Value& body_arr, RequestOk ok, RequestError error) {
    Game& game = self.game();
    const std::string verb = upper(method);
    const Value map = pairs_to_map(body_arr);
    const HttpHeaders headers{{"Accept", "application/json"}, {"Content-Type", "application/json"}};
    // GET carries the pairs in the address and sends an empty body; other verbs leave the address
    // alone and send the pairs as a JSON object.
    const std::string final_url = verb == "GET" ? with_query(url, map) : url;
    const std::string body = verb == "GET" ? "" : json_dump(map);
    const int64_t id = game.platform().http().request(verb, final_url, headers, body);
    print(game, 0, "Request", id, verb, final_url, body);
    // The id is known only after the request has started, so the record is filed here; the reply
    // has to be handled after this line to find its callbacks. The empty member is the progress
    // callback, which plain requests do not have.
    write_record(game, id, {std::move(ok), std::move(error), {}, "json", final_url, self.ref()});
    return id;
}

int64_t request_download(Instance& self, const std::string& url, const std::string& dest,
                         RequestOk ok, RequestError error, RequestProgress progress) {
    Game& game = self.game();
    const int64_t id = game.platform().http().download(url, dest);
    print(game, 0, "Download", id, url);
    // The "file" format hands the reply's result to the ok callback as it is, without decoding it
    // as JSON.
    write_record(game, id,
                 {std::move(ok), std::move(error), std::move(progress), "file", url, self.ref()});
    return id;
}

void request_system_http(obj_czoapi& controller, const Value& data) {
    Game& game = controller.game();
    if (!data.is_object()) return;
    // Webhook replies leave before the id is read, so they neither reach a callback nor change
    // reintentos.
    if (is_webhook_reply(game, reply_url_of(data))) {
        print(game, 1, "Webhook reply, status", data.value("http_status", Value()));
        return;
    }
    if (!data.contains("id") || !data["id"].is_number()) return;
    const int64_t id = data["id"].get<int64_t>();
    // Above zero means still downloading, below zero a failed connection; zero, or a status that
    // is missing or not a number, goes on as a completed reply.
    const double status = number_or_zero(member_of(data, "status"));
    if (status > 0) {
        // Missing sizes only cause a warning; the progress callback still runs and gets null for
        // them.
        if (!data.contains("contentLength") || !data.contains("sizeDownloaded"))
            print(game, 2, "no existe la key contentLength o sizeDownloaded");
        controller.actualIdDownloading = id;
        request_dispatch_progress(controller, id, data.value("contentLength", Value()),
                                  data.value("sizeDownloaded", Value()));
        return;
    }
    if (status < 0) {
        controller.actualIdDownloading = Value();
        request_dispatch_error(controller, id, -1, "Network Error", "Unknown network error",
                               reply_url_of(data));
        return;
    }
    // The test comes first so that a large result is not turned into text for a line that would be
    // dropped.
    if (print_writes(game, 0))
        print(game, 0, "Reply", id, data.value("http_status", Value()),
              value_text(data.value("result", Value(""))));
    handle_completion(controller, id, data);
}

// Failures here pass on the HTTP status, so an error callback can receive code 200: the reply
// arrived, but its body was of no use. Returns whether the ok path was taken.
bool request_system_json(obj_czoapi& controller, int64_t id, int http_status, const Value& body) {
    if (!body.is_string() || body.get<std::string>().empty())
        return request_dispatch_error(controller, id, http_status, "Empty response error",
                                      "The response body was empty");
    const Value wrapper = json_decode_ext(body.get<std::string>());
    // The wrapper is const, so error, type and content must be present in what json_decode_ext
    // returns; reading an absent member this way is undefined. A body decoded as type "value" is
    // refused like broken JSON.
    if (wrapper["error"].get<bool>() || wrapper["type"] == "value")
        return request_dispatch_error(controller, id, http_status, "Invalid response error",
                                      "The response body was not a valid JSON");
    return request_dispatch_ok(controller, id, wrapper["content"]);
}

bool request_dispatch_ok(obj_czoapi& controller, int64_t id, const Value& data) {
    auto record = take_record(controller.game(), id);
    if (record) run_callback(record->callback_ok, record->caller_instance, controller.ref(), data);
    // True even when no record was found: it tells that the reply was good, not that a callback
    // ran.
    return true;
}

bool request_dispatch_error(obj_czoapi& controller, int64_t id, int code, const std::string& title,
                            const std::string& detail, const std::string& reply_url) {
    Game& game = controller.game();
    auto record = take_record(game, id);
    print(game, 0, "=== REQUEST ERROR ===");
    // The record's url is preferred because it is the address that was asked for; the reply's own
    // serves when the record is gone.
    print(game, 0, " - URL: " + (record ? record->url : reply_url));
    print(game, 0, " - Code: ", code);
    print(game, 0, " - Title: " + title);
    print(game, 0, " - Detail: " + detail);
    if (record)
        run_callback(record->callback_error, record->caller_instance, controller.ref(), code, title,
                     detail);
    return false;
}

void request_dispatch_progress(obj_czoapi& controller, int64_t id, const Value& total,
                               const Value& downloaded) {
    // Looked up, not taken out: more progress reports and the final reply still need the record.
    const request_record* record = request_find(controller.game(), id);
    if (!record) return;
    // A copy: the callback may start or end other requests, which moves the records.
    const request_record copy = *record;
    run_callback(copy.callback_progress, copy.caller_instance, controller.ref(), total, downloaded);
}

// Forgets the callbacks but does not stop the transfer; a late reply is still handled, just
// without a record.
void request_delete(Game& game, int64_t id) {
    state(game).records.erase(id);
}

// Null for an unknown id. The pointer must not be kept across a call that can end or delete the
// request, as that destroys the record.
const request_record* request_find(Game& game, int64_t id) {
    auto& records = state(game).records;
    auto it = records.find(id);
    return it == records.end() ? nullptr : &it->second;
}

bool scr_os_is_network_connected(Game& game) {
    return game.platform().device().network();
}

}  // namespace lf::core
