#include "platform/files/ini_file.h"

#include <ini.h>

#include <cctype>
#include <charconv>
#include <string>

namespace lf {

namespace {

std::string_view trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The reader keeps names in buffers of 50 bytes with the NUL, and trims keys with isspace.
constexpr std::size_t kMaxName = 49;

bool space_edge(std::string_view name) {
    return std::isspace(static_cast<unsigned char>(name.front())) ||
           std::isspace(static_cast<unsigned char>(name.back()));
}

bool plain_name(std::string_view name) {
    return !name.empty() && name.size() <= kMaxName && !space_edge(name) &&
           name.find_first_of(std::string_view("[]=\r\n;#\0", 8)) == std::string_view::npos;
}

// A key also ends at ":", which the reader takes for "=".
bool plain_key(std::string_view key) {
    return plain_name(key) && key.find(':') == std::string_view::npos;
}

// The reader's blanks, which it trims from names and values.
bool reader_blank(char c) {
    return std::isspace(static_cast<unsigned char>(c));
}

std::string_view without_trailing_blanks(std::string_view text) {
    while (!text.empty() && reader_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Where a ";" after a blank starts a comment for the reader; npos when none does.
size_t inline_comment(std::string_view text) {
    for (size_t i = 1; i < text.size(); ++i)
        if (text[i] == ';' && reader_blank(text[i - 1])) return i;
    return std::string_view::npos;
}

// The reader cuts comments from key lines but not from a key's continuation lines; cut them
// there too, or the value would lose its tail when the file is written back and read again.
std::string_view without_comment(std::string_view value) {
    return without_trailing_blanks(value.substr(0, inline_comment(value)));
}

// A key's continuation line can give it a value too long for one written line "key=value"
// (the reader takes lines of INI_MAX_LINE - 2 bytes and a line break): keep what fits, so that
// the file reads back the same once written.
std::string_view fitting(std::string_view key, std::string_view value) {
    const size_t room = INI_MAX_LINE - 3 > key.size() ? INI_MAX_LINE - 3 - key.size() : 0;
    return value.size() <= room ? value : without_trailing_blanks(value.substr(0, room));
}

}  // namespace

int IniFile::on_entry(void* self, const char* section, const char* key, const char* value) {
    // A continuation line comes under its key cut to 49 bytes, which may end in blanks that the
    // reader would trim from the key once written.
    const std::string_view name = without_trailing_blanks(key);
    static_cast<IniFile*>(self)->put(section, name,
                                     std::string(fitting(name, without_comment(value))));
    return 1;
}

IniFile IniFile::parse(std::string_view text) {
    IniFile file;
    // inih reads a NUL-terminated string; a malformed line is skipped, the rest still read.
    const std::string copy(text);
    ini_parse_string(copy.c_str(), &IniFile::on_entry, &file);
    return file;
}

std::optional<IniFile> IniFile::load(const SaveArea& files, std::string_view relative) {
    auto text = files.read_text(relative);
    if (!text) return std::nullopt;
    return parse(*text);
}

bool IniFile::save(const SaveArea& files, std::string_view relative) const {
    return files.write_text(relative, to_text());
}

std::string IniFile::to_text() const {
    std::string text;
    for (const Section& section : sections_) {
        text += "[" + section.name + "]\n";
        for (const auto& [key, value] : section.entries)
            text += key + "=" + value + "\n";
    }
    return text;
}

const IniFile::Section* IniFile::find_section(std::string_view name) const {
    for (const Section& section : sections_) {
        if (section.name == name) return &section;
    }
    return nullptr;
}

IniFile::Section& IniFile::section_for(std::string_view name) {
    for (Section& section : sections_) {
        if (section.name == name) return section;
    }
    sections_.push_back({std::string(name), {}, {}});
    return sections_.back();
}

void IniFile::put(std::string_view section, std::string_view key, std::string value) {
    Section& target = section_for(section);
    auto [slot, added] = target.index.try_emplace(std::string(key), target.entries.size());
    if (added) {
        target.entries.emplace_back(std::string(key), std::move(value));
    } else {
        target.entries[slot->second].second = std::move(value);  // a later line wins
    }
}

const std::string* IniFile::raw(std::string_view section, std::string_view key) const {
    const Section* found = find_section(section);
    if (!found) return nullptr;
    auto slot = found->index.find(std::string(key));
    return slot == found->index.end() ? nullptr : &found->entries[slot->second].second;
}

bool IniFile::has_section(std::string_view section) const {
    return find_section(section) != nullptr;
}

bool IniFile::has_key(std::string_view section, std::string_view key) const {
    return raw(section, key) != nullptr;
}

double IniFile::read_number(std::string_view section, std::string_view key, double fallback) const {
    const std::string* value = raw(section, key);
    if (!value) return fallback;
    std::string_view digits = trim(unquoted(trim(*value)));
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    double number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{} || end != digits.data() + digits.size()) return fallback;
    return number;
}

std::string IniFile::read_text(std::string_view section, std::string_view key,
                               std::string_view fallback) const {
    const std::string* value = raw(section, key);
    return std::string(value ? unquoted(*value) : fallback);
}

bool IniFile::write_number(std::string_view section, std::string_view key, double value) {
    if (!plain_name(section) || !plain_key(key)) return false;
    char digits[64];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    if (error != std::errc{}) return false;
    put(section, key, std::string(digits, end));
    return true;
}

bool IniFile::write_text(std::string_view section, std::string_view key, std::string_view text) {
    if (!plain_name(section) || !plain_key(key)) return false;
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return false;
    if (inline_comment(text) != std::string_view::npos) return false;
    std::string value = "\"" + std::string(text) + "\"";
    if (key.size() + 1 + value.size() + 1 >= INI_MAX_LINE) return false;
    put(section, key, std::move(value));
    return true;
}

}  // namespace lf
