/*
 * Builds a zip from entries in memory: each is registered with libzip in order, and zip_close()
 * then reads the contents and writes the archive. The entries are not copied, so they must stay
 * unchanged until that call returns.
 */
#include "platform/files/zip_write.h"

#include <sys/stat.h>
#include <zip.h>

namespace lf {

namespace {

zip_int64_t add_entry(zip_t* zip, const ZipEntryData& e) {
    if (e.name.ends_with('/')) return zip_dir_add(zip, e.name.c_str(), ZIP_FL_ENC_UTF_8);
    zip_source_t* source = zip_source_buffer(zip, e.content.data(), e.content.size(), 0);
    if (!source) return -1;
    const zip_int64_t index = zip_file_add(zip, e.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // libzip takes over the source only when the add succeeds; after a failure it is still ours to
    // free.
    if (index < 0) zip_source_free(source);
    return index;
}

}  // namespace

std::string write_zip(const std::filesystem::path& path, const std::vector<ZipEntryData>& entries) {
    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) return path.string() + ": cannot be made (code " + std::to_string(code) + ")";
    for (const ZipEntryData& e : entries) {
        const zip_int64_t index = add_entry(zip, e);
        if (index < 0) {
            // Copied before the discard, which frees the archive that owns the message.
            const std::string error = e.name + ": " + zip_strerror(zip);
            zip_discard(zip);
            return error;
        }
        if (e.link)
            zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0,
                                             ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
    }
    // A failed close leaves the archive open, so it still has to be discarded.
    if (zip_close(zip) != 0) {
        const std::string error = path.string() + ": " + zip_strerror(zip);
        zip_discard(zip);
        return error;
    }
    return "";
}

}  // namespace lf
