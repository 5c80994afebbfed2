#pragma once
// The game's settings: built-in defaults, then data/settings.json, then settings.json in the
// save area, then `--set key=value` overrides; a later source replaces a key of an earlier one.
// Secrets and endpoints live here and never in the source; is_secret() tells callers which
// values must not reach a log.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"

namespace lf {

class Settings {
  public:
    // The built-in defaults only (the fixed names every script and test may rely on).
    Settings();

    // Defaults, then <data_dir>/settings.json, then <save_dir>/settings.json, then overrides.
    // Files that are missing are skipped; unreadable ones and bad overrides are listed in
    // problems() and leave the earlier values in place.
    static Settings load(const std::filesystem::path& data_dir,
                         const std::filesystem::path& save_dir,
                         const std::vector<std::string>& overrides);

    // Merges the members of a JSON object file. False (and a problem) when unreadable.
    bool merge_file(const std::filesystem::path& file);
    // Applies one "key=value" text. False (and a problem) when it has no key.
    bool apply_override(std::string_view assignment);
    void set(const std::string& key, Value value);

    bool has(const std::string& key) const;
    bool get_bool(const std::string& key, bool fallback) const;
    double get_number(const std::string& key, double fallback) const;
    int get_int(const std::string& key, int fallback) const;
    std::string get_text(const std::string& key, const std::string& fallback) const;
    const Value& values() const { return values_; }

    // The value as a log line may show it: secrets read as "<hidden>".
    std::string printable(const std::string& key) const;
    const std::vector<std::string>& problems() const { return problems_; }

    static bool is_secret(std::string_view key);
    // "true"/"false" become booleans, whole numeric texts numbers, anything else stays text.
    static Value parse_value(std::string_view text);

  private:
    Value values_;
    std::vector<std::string> problems_;
};

}  // namespace lf
