/*
 * Converts loosely typed call parameters into checked values. whole_from and text_from do the
 * conversion and report a mismatch as nullopt; the Params getters build on them and turn a missing
 * or unfit value into an ApiError with status 400, so handlers can use the results without further
 * type checks.
 */
#include "tests/support/fake_server/params.h"

#include <cmath>

namespace lf {

namespace {

constexpr std::size_t kMaxDigits = 15;  // far below the int64 limit

std::optional<std::int64_t> whole_from_text(const std::string& text) {
    // The length check keeps stoll from overflowing, and the digit check refuses signs, spaces and
    // points; "007" is accepted as 7.
    if (text.empty() || text.size() > kMaxDigits) return std::nullopt;
    if (text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoll(text);
}

}  // namespace

Reply error_reply(int status, const std::string& message) {
    return Reply{status, Value{{"error", message}}};
}

std::optional<std::int64_t> whole_from(const Value& value) {
    if (value.is_number_unsigned()) return static_cast<std::int64_t>(value.get<std::uint64_t>());
    // Also true for unsigned values, which were handled above; what arrives here is a signed
    // number and may be negative.
    if (value.is_number_integer()) {
        auto n = value.get<std::int64_t>();
        return n >= 0 ? std::optional(n) : std::nullopt;
    }
    if (value.is_number_float()) {
        double d = value.get<double>();
        // A float counts only without a fraction: 3.0 gives 3, while 3.5 gives nullopt. The limit
        // keeps the cast within the int64 range.
        if (d < 0 || d > 1e15 || std::floor(d) != d) return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    if (value.is_string()) return whole_from_text(value.get<std::string>());
    return std::nullopt;
}

std::optional<std::string> text_from(const Value& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) {
        if (auto n = whole_from(value)) return std::to_string(*n);
        // Reached by numbers that are not whole or are negative, such as 2.5 or -3; they keep
        // their JSON spelling.
        return value.dump();
    }
    return std::nullopt;
}

bool Params::has(const std::string& name) const {
    return values_.is_object() && values_.contains(name);
}

std::string Params::text(const std::string& name) const {
    if (!has(name)) throw ApiError(400, "missing parameter " + name);
    auto text = text_from(values_.at(name));
    if (!text) throw ApiError(400, "parameter " + name + " must be a text");
    return *text;
}

std::string Params::text_or(const std::string& name, const std::string& fallback) const {
    return has(name) ? text(name) : fallback;
}

std::int64_t Params::whole(const std::string& name) const {
    if (!has(name)) throw ApiError(400, "missing parameter " + name);
    auto n = whole_from(values_.at(name));
    if (!n) throw ApiError(400, "parameter " + name + " must be a whole number");
    return *n;
}

// The fallback stands in only for an absent parameter; one that is present but malformed still
// throws.
std::int64_t Params::whole_or(const std::string& name, std::int64_t fallback) const {
    return has(name) ? whole(name) : fallback;
}

bool Params::flag(const std::string& name) const {
    // A missing flag becomes null, which is neither boolean nor number, so it is refused with 400
    // and not read as false.
    const Value& v = has(name) ? values_.at(name) : Value();
    if (v.is_boolean()) return v.get<bool>();
    auto n = whole_from(v);
    if (!n || *n > 1) throw ApiError(400, "parameter " + name + " must be 1 or 0");
    return *n == 1;
}

}  // namespace lf
