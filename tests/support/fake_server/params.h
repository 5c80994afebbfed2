#pragma once
// The name/value pairs of one API call (a GET query or a JSON body) and its reply.
// Numeric parameters arrive as JSON numbers or as texts of digits; both are accepted.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/value.h"

namespace lf {

struct Reply {
    int status = 200;
    Value body = Value::object();
};

// A refused call: the status and the message of the JSON error body {"error": message}.
struct ApiError : std::runtime_error {
    ApiError(int status, const std::string& message)
        : std::runtime_error(message), status(status) {}
    int status;
};

Reply error_reply(int status, const std::string& message);

class Params {
  public:
    explicit Params(Value object) : values_(std::move(object)) {}

    bool has(const std::string& name) const;
    // A text or a number (as its decimal text); 400 when missing or of another type.
    std::string text(const std::string& name) const;
    std::string text_or(const std::string& name, const std::string& fallback) const;
    // A whole number >= 0, as a JSON number or a text of digits; 400 otherwise.
    std::int64_t whole(const std::string& name) const;
    std::int64_t whole_or(const std::string& name, std::int64_t fallback) const;
    // "1"/"0", true/false or 1/0.
    bool flag(const std::string& name) const;
    const Value& values() const { return values_; }

  private:
    Value values_;
};

// A whole number >= 0 read from a value, or nullopt.
std::optional<std::int64_t> whole_from(const Value& value);
// The decimal text of a whole number, the text itself, or nullopt for other values.
std::optional<std::string> text_from(const Value& value);

}  // namespace lf
