/*
 * Unpacks a zip in three passes: check_entries() vets names, links and declared sizes, unpack()
 * writes the files into a temporary folder, and move_into_place() renames the top-level entries
 * into the destination. The entry list built by the first pass is what the second works from, so a
 * name refused there is never written. The helpers report by string, where empty means success,
 * and the first reason given ends the run. The temporary folder is made inside the destination,
 * which makes the last pass a matter of renames within one folder tree.
 */
#include "platform/files/zip_extract.h"

#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/files/safe_path.h"

namespace lf {

namespace fs = std::filesystem;

namespace {

// The archive is only read, so it is discarded rather than closed: nothing has to be written back.
struct ZipCloser {
    void operator()(zip_t* zip) const { zip_discard(zip); }
};
struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;
using EntryHandle = std::unique_ptr<zip_file_t, EntryCloser>;

struct Entry {
    zip_uint64_t index;
    fs::path relative;
    bool folder;
};

// Unix zips keep the file mode in the upper 16 bits of the attributes. A link with mode 0120777 is
// stored as 0xA1FF0000; the shift gives 0xA1FF and the mask leaves 0xA000, which is S_IFLNK.
bool is_link(zip_t* zip, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0) return false;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Checks every entry and the declared sizes; fills `entries` or returns the reason.
std::string check_entries(zip_t* zip, const ZipLimits& limits, std::vector<Entry>& entries) {
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    if (count > limits.max_entries) return "too many entries (" + std::to_string(count) + ")";
    int64_t total = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t stat;
        if (zip_stat_index(zip, i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            return "entry " + std::to_string(i) + " cannot be read";
        }
        const std::string_view name = stat.name;
        auto relative = checked_relative(name);
        // A backslash is an ordinary character in a Unix path but a separator elsewhere, so it is
        // refused on its own.
        if (!relative || name.find('\\') != std::string_view::npos) {
            return "entry \"" + std::string(name) + "\" leaves the folder";
        }
        if (is_link(zip, i)) return "entry \"" + std::string(name) + "\" is a link";
        // The size field is optional. An entry without one adds nothing here and is left to the
        // count in write_entry().
        if (stat.valid & ZIP_STAT_SIZE) total += static_cast<int64_t>(stat.size);
        if (total > limits.max_total_bytes) return "contents too large";
        entries.push_back({i, *relative, name.ends_with('/')});
    }
    return {};
}

// Copies one entry's bytes, counting them against the size cap (declared sizes may lie).
std::string write_entry(zip_t* zip, const Entry& entry, const fs::path& target,
                        const ZipLimits& limits, int64_t& total) {
    EntryHandle in(zip_fopen_index(zip, entry.index, 0));
    if (!in) return "entry \"" + entry.relative.string() + "\": " + zip_strerror(zip);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot create " + target.string();
    char buffer[1 << 15];
    zip_int64_t n = 0;
    while ((n = zip_fread(in.get(), buffer, sizeof buffer)) > 0) {
        // The caller passes the same total for every entry, so the cap covers the whole archive.
        // Counting before the write keeps the chunk that crosses the cap off the disk.
        total += n;
        if (total > limits.max_total_bytes) return "contents too large";
        out.write(buffer, n);
    }
    // The loop ends on 0 at the end of the entry and on a negative value when reading or
    // decompressing fails.
    if (n < 0) return "entry \"" + entry.relative.string() + "\" is damaged";
    // Closing flushes what is still buffered, so a full disk may show only now; the stream is
    // tested after it for that reason.
    out.close();
    if (!out) return "cannot write " + target.string();
    return {};
}

std::string unpack(zip_t* zip, const std::vector<Entry>& entries, const fs::path& temp,
                   const ZipLimits& limits, int& files) {
    int64_t total = 0;
    for (const Entry& entry : entries) {
        const fs::path target = temp / entry.relative;
        std::error_code ec;
        // A zip need not list a folder before its files, so each file's parent is made here. A
        // folder that already exists is no error.
        fs::create_directories(entry.folder ? target : target.parent_path(), ec);
        if (ec) return "cannot create the folder for " + entry.relative.string();
        if (entry.folder) continue;
        // The temporary folder began empty, so whatever is found here came from an earlier entry.
        // On a file system that ignores case this also catches two names differing only in case.
        if (fs::exists(fs::symlink_status(target, ec))) {
            return "entry \"" + entry.relative.string() + "\" appears twice";
        }
        std::string error = write_entry(zip, entry, target, limits, total);
        if (!error.empty()) return error;
        ++files;
    }
    return {};
}

// Moves one unpacked top-level entry onto `target`; an old entry there is set aside first
// and put back if the move fails, so it is never lost to a failed install.
std::string replace_entry(const fs::path& unpacked, const fs::path& target, const fs::path& aside) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link at the target still counts as an
    // old entry.
    const bool had_old = fs::exists(fs::symlink_status(target, ec));
    // Looking up a missing target can leave a not-found code in ec, which would make the test
    // below fail a first install.
    ec.clear();
    if (had_old) fs::rename(target, aside, ec);
    if (ec) return "cannot replace " + target.string() + ": " + ec.message();
    fs::rename(unpacked, target, ec);
    if (ec) {
        // The message is built before the old entry is put back, because that rename overwrites
        // ec.
        const std::string error = "cannot move " + target.string() + " into place: " + ec.message();
        if (had_old) fs::rename(aside, target, ec);
        return error;
    }
    // The aside path is shared by all items, so it has to be free again before the next one.
    if (had_old) fs::remove_all(aside, ec);
    return {};
}

// Moves the unpacked top-level entries into the destination, replacing old ones.
std::string move_into_place(const fs::path& temp, const fs::path& dest) {
    std::error_code ec;
    // The names are collected before the first move, as renaming entries out of a folder while
    // iterating over it makes the listing unreliable.
    std::vector<fs::path> items;
    for (const auto& item : fs::directory_iterator(temp, ec))
        items.push_back(item.path());
    if (ec) return "cannot list " + temp.string();
    const fs::path aside = temp.string() + "-old";
    for (const fs::path& item : items) {
        std::string error = replace_entry(item, dest / item.filename(), aside);
        if (!error.empty()) return error;
    }
    return {};
}

// Picks a name without creating it. If an interrupted run left .unzip-0 behind, the result is
// .unzip-1.
fs::path fresh_temp_folder(const fs::path& dest) {
    std::error_code ec;
    for (int n = 0;; ++n) {
        fs::path temp = dest / (".unzip-" + std::to_string(n));
        if (!fs::exists(fs::symlink_status(temp, ec))) return temp;
    }
}

}  // namespace

ZipResult extract_zip(const fs::path& zip_path, const fs::path& dest_folder,
                      const ZipLimits& limits) {
    int code = 0;
    ZipHandle zip(zip_open(zip_path.c_str(), ZIP_RDONLY, &code));
    if (!zip)
        return {0, zip_path.string() + ": not a readable zip (code " + std::to_string(code) + ")"};
    std::vector<Entry> entries;
    std::string error = check_entries(zip.get(), limits, entries);
    if (!error.empty()) return {0, zip_path.string() + ": " + error};

    std::error_code ec;
    // The outcome is not tested here: if this folder cannot be made, creating temp inside it fails
    // as well and is reported there.
    fs::create_directories(dest_folder, ec);
    const fs::path temp = fresh_temp_folder(dest_folder);
    fs::create_directories(temp, ec);
    if (ec) return {0, "cannot create " + temp.string()};

    int files = 0;
    error = unpack(zip.get(), entries, temp, limits, files);
    if (error.empty()) error = move_into_place(temp, dest_folder);
    // Runs after success and failure alike, so a partial unpack is cleared away too.
    fs::remove_all(temp, ec);
    if (!error.empty()) return {0, zip_path.string() + ": " + error};
    return {files, {}};
}

}  // namespace lf
