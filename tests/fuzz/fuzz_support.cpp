/*
 * Splits inputs, checks properties and puts inputs on disk. A failed setup step and a broken
 * property both end in require, which aborts the process. The text saved_map_file builds is meant
 * to be written out by a call such as write_bytes.
 */
#include "tests/fuzz/fuzz_support.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/files/hex.h"

namespace lf::fuzz {

namespace fs = std::filesystem;

// Both parts are views into the caller's bytes, which must outlive them. Only the first break
// splits: "a\nb\nc" gives "a" and "b\nc".
std::pair<std::string_view, std::string_view> first_line(std::string_view text) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return {text, {}};
    return {text.substr(0, end), text.substr(end + 1)};
}

void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

TempFolder::TempFolder(const std::string& name) {
    std::string pattern = (fs::temp_directory_path() / ("lf-fuzz-" + name + "-XXXXXX")).string();
    // mkdtemp fills in the X's in place, so the pattern is the folder's real name only after this
    // call.
    require(::mkdtemp(pattern.data()) != nullptr, "a temp folder can be made");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error-code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ec);
}

void write_bytes(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    require(static_cast<bool>(out), "an input file can be written");
}

std::string saved_map_file(std::string_view input, std::string_view key) {
    constexpr std::string_view magic = "lanefall-map 1 ";
    if (input.starts_with(magic)) return std::string(input);
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // The signature covers the content alone: "{}" becomes the magic, 64 hex digits, a line break
    // and "{}".
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(input.data()), input.size(), mac, &size);
    return std::string(magic) + to_hex(mac, size) + "\n" + std::string(input);
}

}  // namespace lf::fuzz
