#pragma once
// MD5 of the request hashes: 32 lower-case hexadecimal digits over the bytes of the text.
#include <string>
#include <string_view>

namespace lf {

std::string md5_hex(std::string_view text);

}  // namespace lf
