#pragma once
// Ini files: sections in square brackets, one "key = value" a line. Charts and the keyboard
// layout are read with it; the chart tools change single values and write the file back into
// the save area. Sections and keys keep their file order when written again.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/files/save_area.h"

namespace lf {

class IniFile {
  public:
    static IniFile parse(std::string_view text);
    // The file at `relative` (save area first, then shipped data); nothing when it is missing.
    static std::optional<IniFile> load(const SaveArea& files, std::string_view relative);
    bool save(const SaveArea& files, std::string_view relative) const;
    std::string to_text() const;

    bool has_section(std::string_view section) const;
    bool has_key(std::string_view section, std::string_view key) const;
    // A number; `fallback` when the key is missing or its value is not a number.
    double read_number(std::string_view section, std::string_view key, double fallback = 0) const;
    // A text without the double quotes around it; `fallback` when the key is missing.
    std::string read_text(std::string_view section, std::string_view key,
                          std::string_view fallback = {}) const;

    // Setters refuse (false) what the reader could not give back: names over 49 bytes, with
    // brackets, "=", ";", "#" or line breaks, blank edges (form feeds too), keys with ":", and
    // texts with line breaks, NULs, a blank before ";" (a comment to the reader) or too long.
    bool write_number(std::string_view section, std::string_view key, double value);
    bool write_text(std::string_view section, std::string_view key, std::string_view text);

  private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
        std::unordered_map<std::string, size_t> index;
    };

    const std::string* raw(std::string_view section, std::string_view key) const;
    const Section* find_section(std::string_view name) const;
    Section& section_for(std::string_view name);
    void put(std::string_view section, std::string_view key, std::string value);
    static int on_entry(void* self, const char* section, const char* key, const char* value);

    std::vector<Section> sections_;
};

}  // namespace lf
