// Replies as the request layer receives them from the HTTP client: any status and body reach
// exactly one of the request's callbacks, and nothing escapes. The input's first line is
// "<status> <json|file>", the rest is the body.
#include <charconv>

#include "core/czoapi.h"
#include "core/print.h"
#include "core/request.h"
#include "engine/game.h"
#include "tests/fuzz/controller_phone.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace lf;

fuzz::ControllerPhone& fixture() {
    static fuzz::ControllerPhone f("fuzz-reply");
    return f;
}

struct Head {
    Value status;  // null when the line has no number
    std::string format = "json";
};

Head head_of(std::string_view line) {
    Head head;
    int status = 0;
    auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), status);
    if (error == std::errc{}) head.status = status;
    if (std::string_view(end, line.data() + line.size()).find("file") != std::string_view::npos)
        head.format = "file";
    return head;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ControllerPhone& f = fixture();
    Game& game = f.phone.game();
    const auto [line, body] = fuzz::first_line(fuzz::text_of(data, size));
    const Head head = head_of(line);
    int answers = 0;
    const std::string url = "http://127.0.0.1:8787/api/v2/user/private?api_token=fuzz-token";
    core::request_record record;
    record.callback_ok = [&answers](Instance&, const Value& reply) {
        core::print_text(reply);
        ++answers;
    };
    record.callback_error = [&answers](Instance&, int, const std::string&, const std::string&) {
        ++answers;
    };
    record.parsing_format = head.format;
    record.url = url;
    record.caller_instance = f.controller;
    constexpr int64_t kId = 1;
    game.state<core::RequestState>().records[kId] = std::move(record);
    const Value reply{{"id", kId},
                      {"status", 0},
                      {"url", url},
                      {"http_status", head.status},
                      {"result", std::string(body)}};
    core::request_system_http(*f.controller, reply);
    fuzz::require(answers == 1, "one callback answers the reply");
    fuzz::require(core::request_find(game, kId) == nullptr, "the request is done");
    return 0;
}
