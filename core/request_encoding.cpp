/*
 * Prepares the text that requests send and traces show. string_url_encode turns a value into query
 * text by way of value_text, and json_decode_ext wraps a reply's text with its kind and an error
 * mark. For masking, mask_secrets_in walks the text once: next_secret_name finds a candidate,
 * query_secret_at or json_secret_at confirms it and tells where its value begins, and the value is
 * replaced. masked_value applies the same masking through nested values. No state is kept between
 * calls.
 */
#include "core/request_encoding.h"

#include <cctype>
#include <string_view>

#include "core/print.h"
#include "platform/json_text.h"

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

// Writes the low eight bits only, so callers must pass a byte or a code no higher than 255.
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
    // C0 and C1 could only start an overlong pair and F5 upward would pass 10FFFF, so these leads,
    // like a stray continuation byte, keep length 0.
    if (b0 >= 0xC2 && b0 < 0xE0) len = 2;
    if (b0 >= 0xE0 && b0 < 0xF0) len = 3;
    if (b0 >= 0xF0 && b0 < 0xF5) len = 4;
    if (len == 0 || i + len > s.size()) return 0;
    // Keeps the lead byte's payload bits. For "é" (C3 A9), 0x7F >> 2 is 0x1F, which leaves 3; the
    // loop then makes (3 << 6) | 0x29 = 0xE9.
    code = b0 & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        code = (code << 6) | (b & 0x3F);
    }
    const bool overlong = (len == 3 && code < 0x800) || (len == 4 && code < 0x10000);
    return overlong || code > 0x10FFFF ? 0 : len;
}

// The masked names, and the places a trace can hold one: a query pair (api_token=...) not
// inside a longer name, and a JSON member ("api_token": ...). One pass, no backtracking.
constexpr std::string_view kSecretNames[] = {"api_token", "gcm_token"};

// Gives 9 for a bare name and 11 for a quoted one, both quotes counted, or 0 for no match. The
// closing quote is not checked here; next_secret_name does that before it returns a quoted start.
size_t secret_name_length(const std::string& s, size_t at) {
    const size_t quote = s[at] == '"' ? 1 : 0;
    for (std::string_view name : kSecretNames)
        if (s.compare(at + quote, name.size(), name) == 0) return quote * 2 + name.size();
    return 0;
}

// The next place from `from` where a secret's name starts (at its quote for JSON).
size_t next_secret_name(const std::string& s, size_t from) {
    for (size_t at = s.find("_token", from); at != std::string::npos;
         at = s.find("_token", at + 1)) {
        // Both names have three characters before "_token", hence the 3. A hit nearer to `from`
        // would start in text already copied, or before the string itself.
        if (at < from + 3) continue;
        const size_t start = at - 3;
        if (start > from && s[start - 1] == '"' && secret_name_length(s, start - 1) > 0 &&
            s.compare(at + 6, 1, "\"") == 0)
            return start - 1;
        if (secret_name_length(s, start) > 0) return start;
    }
    return std::string::npos;
}

bool query_secret_at(const std::string& s, size_t name) {
    if (s[name] == '"') return false;
    const size_t after = name + secret_name_length(s, name);
    // The preceding character decides whether this is a whole name: "?api_token=" counts,
    // "my_api_token=" does not. A name at the very start of the text counts too.
    const auto c = static_cast<unsigned char>(name == 0 ? ' ' : s[name - 1]);
    const bool starts_pair = !std::isalnum(c) && c != '_';
    return starts_pair && after < s.size() && s[after] == '=';
}

bool is_json_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A quoted name followed by ":"; `value` is where the member's value starts.
bool json_secret_at(const std::string& s, size_t name, size_t after, size_t& value) {
    if (s[name] != '"') return false;
    size_t i = after;
    while (i < s.size() && is_json_blank(s[i]))
        ++i;
    if (i >= s.size() || s[i] != ':') return false;
    ++i;
    while (i < s.size() && is_json_blank(s[i]))
        ++i;
    value = i;
    return true;
}

// Where a JSON value starting at `at` ends: past its closing quote for a text (escapes
// skipped), else at the next "," "}" "]" or blank.
size_t json_value_end(const std::string& s, size_t at) {
    if (at < s.size() && s[at] == '"') {
        for (size_t i = at + 1; i < s.size(); ++i) {
            if (s[i] == '\\') {
                ++i;
            } else if (s[i] == '"') {
                return i + 1;
            }
        }
        // A text that never closes, as in a trace cut short, is taken as the value up to the end,
        // so its tail is masked as well.
        return s.size();
    }
    const size_t end = s.find_first_of(",}] \t\r\n", at);
    return end == std::string::npos ? s.size() : end;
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
            // Codes 128 to 255 shrink to one escape, while the branch below keeps the sequence's
            // bytes: "€" (E2 82 AC) becomes "%E2%82%AC".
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
    // Only the first character counts, so a leading blank gives "value" even before an object.
    // Empty text gives "value" too, and then fails to parse.
    const char first = text.empty() ? '\0' : text.front();
    Value wrapper = Value::object();
    wrapper["type"] = first == '{' ? "object" : first == '[' ? "array" : "value";
    // Too deep for any reply of ours: refused before a decoder or a later copy walks it.
    Value decoded = json_nesting_within(text) ? Value::parse(text, nullptr, false)
                                              : Value(Value::value_t::discarded);
    // Parsing runs with exceptions off, so malformed text and text nested too deep both arrive
    // here as a discarded value. Callers need to look at "error" before "content".
    wrapper["error"] = decoded.is_discarded();
    if (!decoded.is_discarded()) wrapper["content"] = std::move(decoded);
    return wrapper;
}

std::string mask_secrets_in(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t name = next_secret_name(text, i);
        if (name == std::string::npos) break;
        // npos stays in `value` when neither form matches, which tells a plain mention of the name
        // from a secret.
        size_t value = std::string::npos, end = 0;
        const size_t after = name + secret_name_length(text, name);
        if (query_secret_at(text, name)) {
            value = after + 1;
            end = text.find_first_of("&# \t\r\n\"", value);
            if (end == std::string::npos) end = text.size();
        } else if (json_secret_at(text, name, after, value)) {
            end = json_value_end(text, value);
        }
        if (value == std::string::npos) {
            // Copies the name unchanged and resumes behind it, so the same name is not found again
            // and the loop moves on.
            out.append(text, i, after - i);
            i = after;
            continue;
        }
        out.append(text, i, value - i);
        // The JSON mask brings its own quotes, so a masked number still leaves valid JSON. In
        // "?api_token=abc&x=1" the name is at 1, the value runs from 11 to 14, and the result is
        // "?api_token=***&x=1".
        out += text[name] == '"' ? "\"***\"" : "***";
        i = end;
    }
    out.append(text, i, std::string::npos);
    return out;
}

// A secret member is replaced whole, whatever its type; numbers and other plain values come back
// unchanged.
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
