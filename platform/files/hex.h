#pragma once
// Bytes as lower-case hexadecimal text.
#include <cstddef>
#include <string>

namespace lf {

std::string to_hex(const unsigned char* bytes, size_t size);

}  // namespace lf
