// Downloaded zips: any archive either unpacks inside its folder (regular files and folders
// only, as many files as reported) or is refused and leaves the folder empty, as it was.
#include <filesystem>

#include "platform/files/zip_extract.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace lf;
namespace fs = std::filesystem;

const fuzz::TempFolder& folder() {
    static const fuzz::TempFolder f("zip");
    return f;
}

// Regular files below `dest`; stops the run on a link or anything else.
int files_below(const fs::path& dest) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dest)) {
        fuzz::require(!entry.is_symlink(), "no links are unpacked");
        fuzz::require(entry.is_regular_file() || entry.is_directory(), "only files and folders");
        files += entry.is_regular_file() ? 1 : 0;
    }
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path zip = folder().path() / "pack.zip";
    const fs::path out = folder().path() / "out";
    const fs::path dest = out / "pack";
    fuzz::write_bytes(zip, fuzz::text_of(data, size));
    fs::create_directories(out);
    const ZipResult result =
        extract_zip(zip, dest, {.max_entries = 64, .max_total_bytes = 1 << 20});
    int outside = 0;
    for (const auto& entry : fs::directory_iterator(out))
        outside += entry.path() != dest ? 1 : 0;
    fuzz::require(outside == 0, "nothing is written beside the folder");
    int beside_zip = 0;
    for (const auto& entry : fs::directory_iterator(folder().path()))
        beside_zip += entry.path() != zip && entry.path() != out ? 1 : 0;
    fuzz::require(beside_zip == 0, "nothing is written outside the folder");
    const int files = fs::exists(dest) ? files_below(dest) : 0;
    fuzz::require(files == (result.ok() ? result.files : 0), "the files reported are unpacked");
    fs::remove_all(out);
    return 0;
}
