#pragma once
// What the harnesses share: the input as text, a check that stops the run when a property
// fails, a temp folder, and saved-map files signed as the game signs them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace lf::fuzz {

inline std::string_view text_of(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The first line (without its "\n") and the rest; the whole text and "" without a line break.
std::pair<std::string_view, std::string_view> first_line(std::string_view text);

// Stops the run (the engine keeps the input as a crash) when `holds` is false.
void require(bool holds, const char* what);

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempFolder {
  public:
    explicit TempFolder(const std::string& name);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

void write_bytes(const std::filesystem::path& path, std::string_view bytes);

// A saved-map file: an input that already starts with the file's first line is taken as the
// whole file; any other input is the content, signed with `key` so that it gets parsed.
std::string saved_map_file(std::string_view input, std::string_view key);

}  // namespace lf::fuzz
