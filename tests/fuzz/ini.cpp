// Ini files: reading never fails, a file written back reads the same, and a value that the
// setters accept reads back as it was set. The input's first line is "section|key|value" for
// the setters; the whole input is also read as a file.
#include "platform/files/ini_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace lf;

void check_written_back(std::string_view text) {
    const std::string once = IniFile::parse(text).to_text();
    const std::string twice = IniFile::parse(once).to_text();
    fuzz::require(once == twice, "a file written back reads the same");
}

void check_setters(std::string_view line) {
    const size_t a = line.find('|');
    const size_t b = a == std::string_view::npos ? a : line.find('|', a + 1);
    if (b == std::string_view::npos) return;
    const std::string_view section = line.substr(0, a), key = line.substr(a + 1, b - a - 1);
    const std::string_view value = line.substr(b + 1);
    IniFile file;
    if (file.write_text(section, key, value)) {
        const IniFile read = IniFile::parse(file.to_text());
        fuzz::require(read.has_key(section, key), "a set key reads back");
        fuzz::require(read.read_text(section, key) == value, "a set text reads back");
    }
    if (file.write_number(section, key, static_cast<double>(value.size()) / 8)) {
        const IniFile read = IniFile::parse(file.to_text());
        fuzz::require(read.read_number(section, key, -1) == static_cast<double>(value.size()) / 8,
                      "a set number reads back");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::text_of(data, size);
    check_written_back(text);
    check_setters(fuzz::first_line(text).first);
    return 0;
}
