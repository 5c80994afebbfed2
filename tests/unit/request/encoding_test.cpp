// The request layer's texts: query values, the decoded-reply wrapper, masked traces.
#include <gtest/gtest.h>

#include "core/request_encoding.h"

namespace lf::core {
namespace {

TEST(UrlEncode, PassesTheSafeSetAndEncodesTheRest) {
    // A space becomes %20, not a plus, and "~" is encoded although many encoders leave it alone.
    // Numbers are turned into text first, and 12.0 loses its fraction. The "\xff" literal is split
    // from "a" because a hex escape would otherwise take in the letter.
    struct Case {
        Value in;
        const char* out;
    } cases[] = {
        {"a b&c=d", "a%20b%26c%3Dd"},
        {"x~y", "x%7Ey"},
        {"it's(ok)!", "it's(ok)!"},
        {"1|2", "1%7C2"},
        {"-._*", "-._*"},
        {"#$%+,/:;<>?@[\\]^`{}\"", "%23%24%25%2B%2C%2F%3A%3B%3C%3E%3F%40%5B%5C%5D%5E%60%7B%7D%22"},
        {"\t\n\x7f", "%09%0A%7F"},
        {"\xc3\xa9", "%E9"},            // é: its own code, as the server reads it
        {"\xe2\x82\xac", "%E2%82%AC"},  // €: above 255, its UTF-8 bytes
        {"\xf0\x9f\x8e\xb5", "%F0%9F%8E%B5"},
        {"\xff"
         "a",
         "%FFa"},  // not UTF-8: byte by byte
        {12, "12"},
        {12.0, "12"},
        {2.5, "2.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(string_url_encode(c.in), c.out) << c.in.dump();
}

// The type is reported even when parsing fails: "{" is an error of type "object". A leading space
// is enough to change it, so " {}" decodes to an object but has type "value".
TEST(JsonDecodeExt, TypeComesFromTheFirstCharacter) {
    struct Case {
        const char* text;
        bool error;
        const char* type;
        Value content;  // null: no content member
    } cases[] = {
        {"{}", false, "object", Value::object()},
        {"[]", false, "array", Value::array()},
        {R"({"a":[1,2]})", false, "object", Value{{"a", {1, 2}}}},
        {"42", false, "value", 42},
        {"true", false, "value", true},
        {" {}", false, "value", Value::object()},
        {"{", true, "object", Value()},
        {"", true, "value", Value()},
        {"[1,", true, "array", Value()},
    };
    for (const auto& c : cases) {
        const Value w = json_decode_ext(c.text);
        EXPECT_EQ(w["error"], c.error) << c.text;
        EXPECT_EQ(w["type"], c.type) << c.text;
        // After an error the content key must be missing altogether, not present with a null.
        EXPECT_EQ(w.contains("content"), !c.content.is_null()) << c.text;
        if (!c.content.is_null()) {
            EXPECT_EQ(w["content"], c.content) << c.text;
        }
    }
}

TEST(MaskSecrets, HidesTokenValuesInQueriesAndJson) {
    // A name must match whole, so my_api_token keeps its value. An escaped quote does not end a
    // JSON value, and a null is replaced by the mask as well. Text cut off right after the colon
    // still gets a mask, while a bare "api_token" with no value after it stays as it is.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"http://h/api/v2/user/private?a=1&api_token=s3cr3t",
         "http://h/api/v2/user/private?a=1&api_token=***"},
        {"http://h/x?api_token=s3cr3t&b=2", "http://h/x?api_token=***&b=2"},
        {R"({"username":"u","gcm_token":"g-1","api_token":"s3"})",
         R"({"username":"u","gcm_token":"***","api_token":"***"})"},
        {R"({"api_token" : "a\"b"})", R"({"api_token" : "***"})"},
        {R"({"api_token":null})", R"({"api_token":"***"})"},
        {"my_api_token=keep&x=1", "my_api_token=keep&x=1"},
        {"nothing secret", "nothing secret"},
        {"Reply 5 api_token=abc&x=1", "Reply 5 api_token=***&x=1"},
        {R"(["api_token","gcm_token=x"])", R"(["api_token","gcm_token=***"])"},
        {"api_token", "api_token"},
        {"\"api_token\":", "\"api_token\":\"***\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mask_secrets_in(std::string(c.in)), c.out) << c.in;

    // Covers three places a token can sit in a structured value: a URL inside a string, JSON text
    // inside a string, and a real key nested in a list.
    const Value data = {{"url", "http://h/?api_token=abc"},
                        {"result", R"({"id":1,"api_token":"abc"})"},
                        {"list", {{{"gcm_token", "g"}}}}};
    const std::string dumped = masked_value(data).dump();
    EXPECT_EQ(dumped.find("abc"), std::string::npos) << dumped;
    // The quotes are part of the search, since a bare g also occurs in the key gcm_token.
    EXPECT_EQ(dumped.find("\"g\""), std::string::npos) << dumped;
}

}  // namespace
}  // namespace lf::core
