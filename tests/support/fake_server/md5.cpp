/*
 * Hashes text with OpenSSL's one-call digest and spells the result in hexadecimal, throwing when
 * the digest fails.
 */
#include "tests/support/fake_server/md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace lf {

std::string md5_hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("md5: digest failed");
    constexpr const char* kHex = "0123456789abcdef";
    std::string out;
    // MD5 gives 16 bytes, each written high half first: the byte 0x0a becomes "0a", so leading
    // zeros are kept.
    for (unsigned int i = 0; i < length; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0x0f];
    }
    return out;
}

}  // namespace lf
