#pragma once
// Unpacking a downloaded zip into a folder. Every entry is checked before anything is written:
// only relative paths inside the folder (no absolute paths, no "..", no links), at most
// `max_entries` entries and `max_total_bytes` uncompressed bytes. The files are unpacked into a
// temporary folder beside the target and moved into place only when all of them succeeded, so
// a refused or broken zip leaves the target as it was.
#include <cstdint>
#include <filesystem>
#include <string>

namespace lf {

struct ZipLimits {
    int64_t max_entries = 4096;
    int64_t max_total_bytes = int64_t{512} << 20;
};

struct ZipResult {
    int files = 0;      // files written (folders not counted)
    std::string error;  // empty on success; otherwise what went wrong, naming the entry
    bool ok() const { return error.empty(); }
};

// Unpacks `zip_path` into `dest_folder` (created when missing). Top-level entries of the zip
// replace same-named entries of the folder.
ZipResult extract_zip(const std::filesystem::path& zip_path,
                      const std::filesystem::path& dest_folder, const ZipLimits& limits = {});

}  // namespace lf
