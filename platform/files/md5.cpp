/*
 * Hashes the bytes with OpenSSL and returns them as hex, or an empty string when the digest call
 * fails.
 */
#include "platform/files/md5.h"

#include <openssl/evp.h>

#include "platform/files/hex.h"

namespace lf {

std::string md5_hex(std::string_view utf8_text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(utf8_text.data(), utf8_text.size(), digest, &size, EVP_md5(), nullptr) != 1) {
        return {};
    }
    return to_hex(digest, size);
}

}  // namespace lf
