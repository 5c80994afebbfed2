#include "platform/services/analytics.h"

#include "platform/services/save_files.h"
#include "platform/value.h"

namespace lf {

void Analytics::log_event(const std::string& name, const std::string& params_json) {
    if (!collection_) return;
    events_.push_back({name, params_json});
    Value params =
        params_json.empty() ? Value::object() : Value::parse(params_json, nullptr, false);
    // Parameters that are not JSON are kept as the text they were.
    if (params.is_discarded()) params = params_json;
    Value line{{"name", name}, {"params", params}};
    // Replacement keeps a line with broken UTF-8 writable instead of throwing.
    auto text = line.dump(-1, ' ', false, Value::error_handler_t::replace);
    if (!save_dir_.empty() && !append_line(save_dir_ / "analytics.log", text)) {
        log_to(log_, LogLevel::Warning, "analytics: cannot append to analytics.log");
    }
}

}  // namespace lf
