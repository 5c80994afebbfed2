#pragma once
// Every request the server received, kept for tests, and its one-line form for printing with
// the secrets (api_token, gcm_token, the relay's token) masked.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/value.h"

namespace lf {

struct LoggedRequest {
    std::string method;
    std::string path;
    std::string query;  // the raw query text after "?", "" when none
    std::string body;
    std::multimap<std::string, std::string> headers;
    Value params = Value::object();  // the pairs as the API read them (query or JSON body)
    int status = 0;                  // the reply's status; 0 when the connection was dropped
    std::int64_t server_time = 0;
};

// The value of every member named like a secret replaced by "***", at any depth.
Value mask_secrets(Value value);
// The same for the pairs of a raw query text.
std::string mask_query(const std::string& query);
// "METHOD /path?query -> status body", secrets masked, the body cut to a few hundred bytes.
std::string masked_line(const LoggedRequest& request);

class RequestLog {
  public:
    explicit RequestLog(std::size_t capacity) : capacity_(capacity) {}
    void add(LoggedRequest request);
    std::vector<LoggedRequest> all() const { return {entries_.begin(), entries_.end()}; }
    void clear() { entries_.clear(); }

  private:
    std::size_t capacity_;
    std::deque<LoggedRequest> entries_;  // oldest dropped beyond the capacity
};

}  // namespace lf
