/*
 * Replaces a file by writing a sibling temporary file, flushing it and renaming it over the
 * target.
 */
#include "platform/files/atomic_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lf {

namespace fs = std::filesystem;

fs::path temp_path_for(const fs::path& target) {
    fs::path temp = target;
    // Same folder as the target, so the rename stays within one file system.
    temp += ".tmp";
    return temp;
}

static bool fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

static bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        // A signal may interrupt the call before any byte is written; a short write just continues
        // with the rest.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool write_file_atomically(const fs::path& target, std::string_view bytes, std::string* error) {
    const fs::path temp = temp_path_for(target);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fail(error, "cannot create " + temp.string() + ": " + std::strerror(errno));
    }
    // The flush must come before the rename, or the new name could point at data not yet on disk.
    bool written = write_all(fd, bytes) && ::fsync(fd) == 0;
    // errno is saved now because close() may overwrite it.
    std::string reason = written ? "" : std::strerror(errno);
    if (::close(fd) != 0 && written) {
        written = false;
        reason = std::strerror(errno);
    }
    if (!written) {
        ::unlink(temp.c_str());
        return fail(error, "cannot write " + temp.string() + ": " + reason);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        reason = std::strerror(errno);
        ::unlink(temp.c_str());
        return fail(error, "cannot replace " + target.string() + ": " + reason);
    }
    return true;
}

}  // namespace lf
