#pragma once
// Whole-file writes that never leave a half-written file: the bytes go to a temporary file
// beside the target, are flushed to disk, and the temporary file is renamed over the target.
#include <filesystem>
#include <string>
#include <string_view>

namespace lf {

// The temporary file a write of `target` goes through.
std::filesystem::path temp_path_for(const std::filesystem::path& target);

// Writes `bytes` to `target`. On failure returns false, sets `error` (when given) to a message
// naming the file, and leaves any old file as it was.
bool write_file_atomically(const std::filesystem::path& target, std::string_view bytes,
                           std::string* error = nullptr);

}  // namespace lf
