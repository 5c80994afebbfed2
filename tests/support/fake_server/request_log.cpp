/*
 * Keeps the latest requests and formats a request as one line with secret values hidden.
 * masked_line joins the parts, sending the query through mask_query and the body through
 * printable_body, which parses it and applies mask_secrets.
 */
#include "tests/support/fake_server/request_log.h"

#include <array>
#include <string_view>

#include "platform/json_text.h"

namespace lf {

namespace {

constexpr std::size_t kPrintedBody = 400;
constexpr std::array<std::string_view, 3> kSecretNames = {"api_token", "gcm_token", "token"};

bool is_secret(std::string_view name) {
    for (auto secret : kSecretNames)
        if (name == secret) return true;
    return false;
}

std::string printable_body(const std::string& body) {
    if (body.empty()) return "";
    // Too deep a nesting is treated like bad JSON, which also bounds the recursion of
    // mask_secrets. Names cannot be looked up in such a body, so only its size is printed.
    Value parsed = json_nesting_within(body) ? Value::parse(body, nullptr, false)
                                             : Value(Value::value_t::discarded);
    std::string text = parsed.is_discarded() ? "<" + std::to_string(body.size()) + " bytes>"
                                             : json_dump(mask_secrets(std::move(parsed)));
    // Cut only after masking, since a shortened JSON text would no longer parse.
    if (text.size() > kPrintedBody) text = text.substr(0, kPrintedBody) + "...";
    return text;
}

}  // namespace

Value mask_secrets(Value value) {
    if (value.is_object()) {
        // A secret member is replaced whole, whatever its type; others are searched at every
        // depth.
        for (auto& [key, member] : value.items())
            member = is_secret(key) ? Value("***") : mask_secrets(std::move(member));
    } else if (value.is_array()) {
        for (auto& element : value)
            element = mask_secrets(std::move(element));
    }
    return value;
}

std::string mask_query(const std::string& query) {
    std::string out;
    std::size_t start = 0;
    // The <= lets a trailing "&" yield one last empty pair, so "a=1&" comes out unchanged.
    // "id=5&token=abc" becomes "id=5&token=***".
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string_view pair(query.data() + start, end - start);
        std::size_t eq = pair.find('=');
        // The test on start keeps the separator when the first pair was empty, as in "&a=1".
        if (!out.empty() || start > 0) out += '&';
        if (eq != std::string_view::npos && is_secret(pair.substr(0, eq)))
            out += std::string(pair.substr(0, eq)) + "=***";
        else
            out += pair;
        start = end + 1;
    }
    return out;
}

std::string masked_line(const LoggedRequest& request) {
    std::string line = request.method + " " + request.path;
    if (!request.query.empty()) line += "?" + mask_query(request.query);
    // Status 0 stands for a request that got no reply.
    line += request.status == 0 ? " -> dropped" : " -> " + std::to_string(request.status);
    std::string body = printable_body(request.body);
    if (!body.empty()) line += " " + body;
    return line;
}

void RequestLog::add(LoggedRequest request) {
    entries_.push_back(std::move(request));
    // The oldest entries go first; a capacity of 0 keeps none.
    while (entries_.size() > capacity_)
        entries_.pop_front();
}

}  // namespace lf
