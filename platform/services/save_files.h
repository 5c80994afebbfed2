#pragma once
// Small file helpers for the stand-ins' records in the save area.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lf {

std::optional<std::string> read_text_file(const std::filesystem::path& file);
// Writes a temporary file beside the target and renames it over, so a crash mid-write never
// leaves a half file. False when the folder or file cannot be written.
bool write_text_file(const std::filesystem::path& file, std::string_view text);
bool append_line(const std::filesystem::path& file, std::string_view line);
// A name the stand-ins may use as a file name: 1-64 of letters, digits, '_', '-', '.',
// not starting with '.'.
bool is_safe_file_name(std::string_view name);

}  // namespace lf
