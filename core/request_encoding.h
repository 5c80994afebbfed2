#pragma once
// The texts of the request layer: query values, the decoded-reply wrapper, and the masking of
// secrets in every request and reply trace.
#include <string>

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

// A trace line's text with the value of every api_token and gcm_token replaced by "***":
// query pairs (api_token=...) and JSON members ("api_token": "..."). Linear in the text.
std::string mask_secrets_in(const std::string& text);
// The same through a whole value: secret members, and the texts of every other member.
Value masked_value(Value data);

}  // namespace lf::core
