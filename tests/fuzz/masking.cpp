// Secrets in log text: masking and decoding any reply body or URL text never fails, and what
// the log shows of a decoded reply holds no secret member's value.
#include "core/print.h"
#include "core/request_encoding.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace lf;

// Every api_token / gcm_token member, at any depth, reads "***".
bool secrets_hidden(const Value& v) {
    if (v.is_object()) {
        for (const auto& [name, member] : v.items()) {
            if ((name == "api_token" || name == "gcm_token") && member != "***") return false;
            if (!secrets_hidden(member)) return false;
        }
    }
    if (v.is_array())
        for (const Value& element : v)
            if (!secrets_hidden(element)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::text_of(data, size));
    core::mask_secrets_in(text);
    core::string_url_encode(Value(text));
    const Value wrapper = core::json_decode_ext(text);
    if (wrapper.contains("content")) {
        const Value masked = core::masked_value(wrapper["content"]);
        fuzz::require(secrets_hidden(masked), "secret members are masked");
        core::print_text(masked);
    }
    return 0;
}
