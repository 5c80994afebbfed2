#include "core/request_encoding.h"

#include <regex>

#include "core/print.h"

namespace lf::core {

namespace {

bool passes_unencoded(unsigned code) {
    if (code >= 'a' && code <= 'z') return true;
    if (code >= 'A' && code <= 'Z') return true;
    if (code >= '0' && code <= '9') return true;
    switch (code) {
        case '!':
        case '\'':
        case '(':
        case ')':
        case '*':
        case '-':
        case '.':
        case '_':
            return true;
        default:
            return false;
    }
}

void append_percent(std::string& out, unsigned byte) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[(byte >> 4) & 0xF];
    out += kHex[byte & 0xF];
}

// Length of the UTF-8 sequence starting at s[i] and its code point; 0 when it is not valid.
size_t utf8_sequence(const std::string& s, size_t i, unsigned& code) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    size_t len = 0;
    if (b0 >= 0xC2 && b0 < 0xE0) len = 2;
    if (b0 >= 0xE0 && b0 < 0xF0) len = 3;
    if (b0 >= 0xF0 && b0 < 0xF5) len = 4;
    if (len == 0 || i + len > s.size()) return 0;
    code = b0 & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        code = (code << 6) | (b & 0x3F);
    }
    const bool overlong = (len == 3 && code < 0x800) || (len == 4 && code < 0x10000);
    return overlong || code > 0x10FFFF ? 0 : len;
}

}  // namespace

std::string value_text(const Value& value) {
    return print_text(value);
}

std::string string_url_encode(const Value& value) {
    const std::string text = value_text(value);
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if (passes_unencoded(byte))
                out += static_cast<char>(byte);
            else
                append_percent(out, byte);
            ++i;
            continue;
        }
        unsigned code = 0;
        const size_t len = utf8_sequence(text, i, code);
        if (len == 0) {
            append_percent(out, byte);
            ++i;
        } else if (code <= 0xFF) {
            append_percent(out, code);
            i += len;
        } else {
            for (size_t k = 0; k < len; ++k)
                append_percent(out, static_cast<unsigned char>(text[i + k]));
            i += len;
        }
    }
    return out;
}

Value json_decode_ext(const std::string& text) {
    const char first = text.empty() ? '\0' : text.front();
    Value wrapper = Value::object();
    wrapper["type"] = first == '{' ? "object" : first == '[' ? "array" : "value";
    Value decoded = Value::parse(text, nullptr, false);
    wrapper["error"] = decoded.is_discarded();
    if (!decoded.is_discarded()) wrapper["content"] = std::move(decoded);
    return wrapper;
}

std::string mask_secrets_in(const std::string& text) {
    static const std::regex kQuery(R"re(((?:^|[?&])(?:api_token|gcm_token)=)[^&#\s"]*)re");
    static const std::regex kJson(
        R"re(("(?:api_token|gcm_token)"\s*:\s*)("(?:[^"\\]|\\.)*"|[^,}\]\s]+))re");
    std::string masked = std::regex_replace(text, kQuery, "$1***");
    return std::regex_replace(masked, kJson, "$1\"***\"");
}

Value masked_value(Value data) {
    if (data.is_string()) return mask_secrets_in(data.get<std::string>());
    if (data.is_object())
        for (auto& [name, value] : data.items())
            value = name == "api_token" || name == "gcm_token" ? Value("***")
                                                               : masked_value(std::move(value));
    if (data.is_array())
        for (auto& value : data)
            value = masked_value(std::move(value));
    return data;
}

}  // namespace lf::core
