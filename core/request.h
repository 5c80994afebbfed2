#pragma once
// The request layer: every HTTP request of the game that expects an answer. Each request keeps
// a record (its callbacks, format, URL and the instance that asked) until exactly one of its
// ok or error callbacks has run; downloads report progress before that. The web-API
// controller hands every HTTP reply event to request_system_http.
//
// Callbacks: ok(data) gets the decoded reply (a map or a list) of a "json" request, or the
// saved file's path of a "file" request; error(code, title, detail) gets an HTTP status, -1 or
// -2 and two English texts; progress(total, downloaded) the sizes the HTTP client reports.
// They run in the asking instance's scope, else in the controller's.
#include <cstdint>
#include <map>
#include <string>

#include "engine/callback.h"
#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::core {

class obj_czoapi;

using RequestOk = Callback<const Value&>;
using RequestError = Callback<int, const std::string&, const std::string&>;
using RequestProgress = Callback<const Value&, const Value&>;

inline constexpr int64_t kNoRequest = -1;

struct request_record {
    RequestOk callback_ok;
    RequestError callback_error;
    RequestProgress callback_progress;
    std::string parsing_format;  // "json" or "file"
    std::string url;             // as sent, query included
    Ref<Instance> caller_instance;
};

struct RequestState {
    std::map<int64_t, request_record> records;  // by request id
};

void request_system_init(Game& game);

// body_arr: a flat array name, value, name, value ...; a repeated name keeps its first value.
// GET sends the pairs as a query, other methods as one JSON object. Returns the request id.
int64_t request_send(Instance& self, const std::string& method, const std::string& url,
                     const Value& body_arr, RequestOk ok, RequestError error);
// Saves the body at dest (its folder must exist). Returns the request id.
int64_t request_download(Instance& self, const std::string& url, const std::string& dest,
                         RequestOk ok, RequestError error, RequestProgress progress);

// Handles one HTTP reply event's data, in the controller's scope.
void request_system_http(obj_czoapi& controller, const Value& data);
// Validates a "json" reply's body and dispatches it; true when ok ran, false for an error.
bool request_system_json(obj_czoapi& controller, int64_t id, int http_status, const Value& body);

bool request_dispatch_ok(obj_czoapi& controller, int64_t id, const Value& data);
// `reply_url` names the request in the trace when the layer holds no record of it.
bool request_dispatch_error(obj_czoapi& controller, int64_t id, int code, const std::string& title,
                            const std::string& detail, const std::string& reply_url = "");
void request_dispatch_progress(obj_czoapi& controller, int64_t id, const Value& total,
                               const Value& downloaded);
void request_delete(Game& game, int64_t id);
// The request still waiting for its reply, or null.
const request_record* request_find(Game& game, int64_t id);

// The device's own network-connected state.
bool scr_os_is_network_connected(Game& game);

}  // namespace lf::core
