/*
 * Saves a JSON object behind a keyed HMAC-SHA256 line and hands it back only while that line still
 * matches. Saving serialises the map, computes the checksum over those exact bytes and writes
 * header and payload together. Loading tests the header, then the checksum, and parses last, so
 * the parser sees only bytes that passed the check.
 */
#include "platform/files/secured_map.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <fstream>
#include <sstream>

#include "platform/files/atomic_write.h"
#include "platform/files/hex.h"
#include "platform/json_text.h"

namespace lf {

namespace fs = std::filesystem;

namespace {

// The trailing space counts: the loader takes the checksum to start right after this prefix.
constexpr std::string_view kMagic = "lanefall-map 1 ";

std::optional<std::string> checksum(std::string_view payload, std::string_view key) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(payload.data()), payload.size(), mac, &size)) {
        return std::nullopt;
    }
    return to_hex(mac, size);
}

bool same_text(std::string_view a, std::string_view b) {
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // sides.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

SecuredMapLoad refused(const fs::path& path, const std::string& why) {
    return {std::nullopt, path.string() + ": " + why};
}

std::optional<std::string> read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file sets only the failbit of text, so it comes back as an empty string and is
    // refused later for its missing header.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

}  // namespace

bool save_secured_map(const fs::path& path, const Value& map, std::string_view key,
                      std::string* error) {
    if (!map.is_object() || key.empty()) {
        if (error) *error = path.string() + ": nothing saved (the map or the key is missing)";
        return false;
    }
    const std::string payload = json_dump(map);  // stored texts may hold bytes that are not UTF-8
    auto mac = checksum(payload, key);
    if (!mac) {
        if (error) *error = path.string() + ": checksum failed";
        return false;
    }
    std::string file = std::string(kMagic) + *mac + "\n" + payload;
    return write_file_atomically(path, file, error);
}

SecuredMapLoad load_secured_map(const fs::path& path, std::string_view key) {
    if (key.empty()) return refused(path, "no key to check the file with");
    auto file = read_all(path);
    if (!file) return refused(path, "cannot be read");
    // The views below all point into file, which must stay unchanged until parsing is done.
    const std::string_view text = *file;
    const size_t newline = text.find('\n');
    if (!text.starts_with(kMagic) || newline == std::string_view::npos) {
        return refused(path, "not a saved map");
    }
    // The prefix holds no newline, so newline is at least 15 and the subtraction cannot wrap. With
    // 64 hex digits the newline sits at 79, and 79 - 15 gives the 64.
    const std::string_view stored = text.substr(kMagic.size(), newline - kMagic.size());
    const std::string_view payload = text.substr(newline + 1);
    auto expected = checksum(payload, key);
    if (!expected || !same_text(stored, *expected)) {
        return refused(path, "checksum does not match (altered or damaged)");
    }
    Value map = Value::parse(payload, nullptr, false);
    if (map.is_discarded() || !map.is_object()) return refused(path, "content is not a map");
    return {std::move(map), {}};
}

}  // namespace lf
