#pragma once
// The texts of the request layer: query values, the decoded-reply wrapper, and the masking of
// secrets in every request and reply trace.
#include <string>

#include "core/print.h"
#include "platform/value.h"

namespace lf::core {

// A value's text for a query or a hash: texts as they are, whole numbers without decimals.
std::string value_text(const Value& value);

// Percent-encodes a query value. Letters, digits and ! ' ( ) * - . _ pass; other codes up to
// 255 become "%XX" of the code itself ("é" gives "%E9"); codes above 255 become their UTF-8
// bytes, each as "%XX". Bytes that are not valid UTF-8 are encoded one by one.
std::string string_url_encode(const Value& value);

// {error, type, content}: type "object" / "array" / "value" by the first character alone;
// content is missing when decoding failed (a text nested too deep fails too).
Value json_decode_ext(const std::string& text);

// mask_secrets_in (print.h, defined here) through a whole value: secret members, and the
// texts of every other member.
Value masked_value(Value data);

}  // namespace lf::core
