#pragma once
// MD5 of text as the web API's hashes need it: over the UTF-8 bytes, 32 lower-case hex digits.
#include <string>
#include <string_view>

namespace lf {

std::string md5_hex(std::string_view utf8_text);

}  // namespace lf
