// The server's small parts: the hash, parameter reading, masking of printed requests.
#include <gtest/gtest.h>

#include "tests/support/fake_server/md5.h"
#include "tests/support/fake_server/params.h"
#include "tests/support/fake_server/request_log.h"

namespace lf {
namespace {

// Calls the hash, the parameter readers, the masking functions and the request log directly, with
// no server or network between. Results are compared as values, and refused parameters are seen as
// a thrown ApiError carrying a status.
TEST(Md5, KnownDigests) {
    EXPECT_EQ(md5_hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5_hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5_hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

// An empty `expected` means refused. The number 8.0 passes because its value is whole, but the
// text "8.0" does not, as a text may hold digits only. Leading zeros are dropped, and a text of 16
// digits is turned down.
TEST(Params, WholeNumbersFromNumbersAndDigitTexts) {
    struct Case {
        Value value;
        std::optional<std::int64_t> expected;
    } cases[] = {
        {8, 8},
        {"8", 8},
        {8.0, 8},
        {"007", 7},
        {-1, {}},
        {"-1", {}},
        {"8.0", {}},
        {8.5, {}},
        {"", {}},
        {"12a", {}},
        {true, {}},
        {Value(), {}},
        {"1234567890123456", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(whole_from(c.value), c.expected) << c.value.dump();
}

TEST(Params, MissingOrWrongParametersAre400) {
    Params p(Value{{"n", "x"}, {"flag", "2"}, {"list", Value::array()}});
    // Gives the status of the thrown error, or 0 when the read succeeds, so a read that wrongly
    // passes shows up as 0 against 400.
    auto status_of = [](auto&& read) {
        try {
            read();
        } catch (const ApiError& e) {
            return e.status;
        }
        return 0;
    };
    EXPECT_EQ(status_of([&] { p.whole("n"); }), 400);
    EXPECT_EQ(status_of([&] { p.whole("absent"); }), 400);
    EXPECT_EQ(status_of([&] { p.flag("flag"); }), 400);
    EXPECT_EQ(status_of([&] { p.text("list"); }), 400);
    EXPECT_EQ(p.text_or("absent", "d"), "d");
    // A whole number stored as floating point becomes text without a fraction.
    EXPECT_EQ(Params(Value{{"score", 1200.0}}).text("score"), "1200");
}

TEST(RequestLog, MasksSecretsInQueriesAndBodies) {
    // Masking goes by the parameter's name: in the last pair `api_token` is the value, so it
    // stays.
    EXPECT_EQ(mask_query("a=1&api_token=abc&token=t&b=api_token"),
              "a=1&api_token=***&token=***&b=api_token");
    // The secret sits in an object inside an array, so masking has to go down through both.
    Value masked = mask_secrets(
        Value{{"api_token", "abc"}, {"list", Value::array({Value{{"gcm_token", "g"}}})}});
    EXPECT_EQ(masked,
              (Value{{"api_token", "***"}, {"list", Value::array({{{"gcm_token", "***"}}})}}));
    LoggedRequest r;
    r.method = "POST";
    r.path = "/api/v2/user";
    r.body = R"({"username":"x","gcm_token":"g-secret"})";
    r.status = 422;
    EXPECT_EQ(masked_line(r), R"(POST /api/v2/user -> 422 {"username":"x","gcm_token":"***"})");
}

TEST(RequestLog, KeepsTheNewestWithinItsCapacity) {
    // Three entries into room for two: "/a" is dropped and the rest stay oldest first.
    RequestLog log(2);
    for (const char* path : {"/a", "/b", "/c"}) {
        LoggedRequest r;
        r.path = path;
        log.add(r);
    }
    auto all = log.all();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].path, "/b");
    EXPECT_EQ(all[1].path, "/c");
}

}  // namespace
}  // namespace lf
