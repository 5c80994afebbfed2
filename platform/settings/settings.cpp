/*
 * Keeps one table of values, starting from the built-in defaults, and lays files and overrides
 * over it key by key. Merging records a problem and carries on when a source is malformed. The
 * typed getters convert at read time and return the caller's fallback when the key is absent or
 * the value does not fit. printable() tests the key before it looks up the value, so a secret that
 * is not set reads as hidden too.
 */
#include "platform/settings/settings.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <system_error>

namespace lf {

namespace {

// Defaults that are neither secrets nor endpoints; those come from the shipped file only.
Value builtin_defaults() {
    // The braces make a JSON object only because each entry is a pair that starts with a text; a
    // single entry of another shape would turn the whole into an array, and lookups by key would
    // fail.
    return Value{
        {"network", true},
        {"language", ""},  // empty: from LANG, else "en"
        {"hardware_keyboard_attached", false},
        {"window_scale", 0},  // 0: fits the display
        {"os_version", ""},   // empty: from the system
        {"display_width", 0},
        {"display_height", 0},
        {"dialog_auto_answer", "no"},
        {"dialog_auto_answer_seconds", 10},
        {"notification_permission", "not_applicable"},
        {"notification_permission_grant", true},
        {"service_reply_seconds", 0.1},
        {"remote_config_file", ""},
        {"remote_config_fail", false},
        {"push_relay_poll_seconds", 5},
        {"push_token_fail", false},
        {"ads_fill", true},
        {"ads_fail_loads", 0},
        {"ads_init_seconds", 0.5},
        {"ads_load_seconds", 1.0},
        {"ads_video_seconds", 5},
        {"ads_show_fails", false},
        {"ads_revenue_micros", 1500},
        {"review_answer", "success"},
        {"games_service_enabled", false},
        {"games_service_signed_in", false},
        {"games_service_sign_in_ok", true},
        {"games_service_player_name", "Player"},
    };
}

bool ends_with(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::optional<Value> parse_number(std::string_view text) {
    if (text.empty()) return std::nullopt;
    long long whole = 0;
    // Whole numbers are tried first, so "12" stays an integer. "1.5" stops at the point and is
    // read again as a double, as is a whole number too long for long long. "12abc" fails both
    // reads, and "inf" is turned away by the finite test, so both stay texts.
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), whole);
    if (err == std::errc() && end == text.data() + text.size()) return Value(whole);
    double real = 0;
    auto [rend, rerr] = std::from_chars(text.data(), text.data() + text.size(), real);
    bool whole_text = rerr == std::errc() && rend == text.data() + text.size();
    if (whole_text && std::isfinite(real)) return Value(real);
    return std::nullopt;
}

}  // namespace

Settings::Settings() : values_(builtin_defaults()) {}

Settings Settings::load(const std::filesystem::path& data_dir,
                        const std::filesystem::path& save_dir,
                        const std::vector<std::string>& overrides) {
    Settings settings;
    // The save area comes second, so its keys win. A missing file, or one whose existence cannot
    // be checked, is skipped without a problem entry.
    for (const auto& dir : {data_dir, save_dir}) {
        std::error_code ec;
        auto file = dir / "settings.json";
        if (!dir.empty() && std::filesystem::exists(file, ec)) settings.merge_file(file);
    }
    for (const auto& assignment : overrides)
        settings.apply_override(assignment);
    return settings;
}

bool Settings::merge_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // With exceptions off, bad JSON parses to a discarded value; a file that will not open is
    // given the same value, so one test covers both.
    Value doc = in ? Value::parse(in, nullptr, false) : Value(Value::value_t::discarded);
    if (!doc.is_object()) {
        problems_.push_back("settings file " + file.string() + " is not a JSON object; skipped");
        return false;
    }
    // Only top-level keys merge: a nested object replaces the earlier one whole, and a null
    // replaces a value too.
    for (auto& [key, value] : doc.items())
        values_[key] = value;
    return true;
}

bool Settings::apply_override(std::string_view assignment) {
    // Splits at the first '=': "a=b=c" sets a to "b=c", and "a=" sets it to an empty text.
    auto eq = assignment.find('=');
    if (eq == std::string_view::npos || eq == 0) {
        problems_.push_back("--set needs key=value, got \"" + std::string(assignment) + "\"");
        return false;
    }
    set(std::string(assignment.substr(0, eq)), parse_value(assignment.substr(eq + 1)));
    return true;
}

void Settings::set(const std::string& key, Value value) {
    values_[key] = std::move(value);
}

bool Settings::has(const std::string& key) const {
    return values_.contains(key);
}

bool Settings::get_bool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (it->is_boolean()) return it->get<bool>();
    // Any number but zero is true; a text such as "yes" gives the fallback.
    if (it->is_number()) return it->get<double>() != 0;
    return fallback;
}

double Settings::get_number(const std::string& key, double fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_number() ? it->get<double>() : fallback;
}

int Settings::get_int(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number()) return fallback;
    double v = it->get<double>();
    // Checked before the cast, which is undefined for values outside the int range. Inside it
    // fractions are cut: 2.9 gives 2.
    if (v < -2147483648.0 || v > 2147483647.0) return fallback;
    return static_cast<int>(v);
}

std::string Settings::get_text(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->is_null()) return fallback;
    return it->is_string() ? it->get<std::string>() : it->dump();
}

std::string Settings::printable(const std::string& key) const {
    if (is_secret(key)) return "<hidden>";
    return get_text(key, "<unset>");
}

// Matches parts of the key, so push_token_fail counts as secret as well, while ads_fill does not:
// it starts with "ads", not "ad_".
bool Settings::is_secret(std::string_view key) {
    if (key == "server_base") return true;
    for (auto part : {"password", "token", "secret", "webhook"}) {
        if (contains(key, part)) return true;
    }
    if (ends_with(key, "_url") || ends_with(key, "_link")) return true;
    // Advertising account and unit ids.
    return key.substr(0, 3) == "ad_" && (ends_with(key, "_id") || ends_with(key, "_unit"));
}

Value Settings::parse_value(std::string_view text) {
    // Only these exact lower-case words are booleans. Below, "007" becomes the number 7 and loses
    // its zeros.
    if (text == "true") return true;
    if (text == "false") return false;
    if (auto number = parse_number(text)) return *number;
    return std::string(text);
}

}  // namespace lf
