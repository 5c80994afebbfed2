/*
 * Turns crashes into JSON files that outlive the process. record_crash writes a report and then a
 * marker; the next object built on the same save directory reads the marker and removes it, so the
 * crash flag speaks of one run only. Sending is a rename from one folder to another, with no
 * network involved.
 */
#include "platform/services/crash_reports.h"

#include <chrono>
#include <vector>

#include "platform/services/save_files.h"
#include "platform/value.h"

namespace lf {

namespace {

constexpr const char* kMarker = "crash_reports/crashed.marker";

}  // namespace

CrashReports::CrashReports(std::filesystem::path save_dir, LogHook log)
    : save_dir_(std::move(save_dir)), log_(std::move(log)) {
    std::error_code ec;
    auto marker = save_dir_ / kMarker;
    previous_run_crashed_ = std::filesystem::exists(marker, ec);
    if (previous_run_crashed_) std::filesystem::remove(marker, ec);
}

std::filesystem::path CrashReports::dir(const char* name) const {
    return save_dir_ / "crash_reports" / name;
}

std::filesystem::path CrashReports::record_crash(const std::string& error_json) {
    if (!collection_ || save_dir_.empty()) return {};
    Value error = Value::parse(error_json, nullptr, false);
    // Text that is not JSON is stored as a plain string, so a malformed error still leaves a
    // report.
    if (error.is_discarded()) error = error_json;
    auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    Value report{{"time_ms", stamp}, {"user_id", user_id_}, {"keys", keys_}, {"error", error}};
    // The pending count separates crashes within one millisecond: starting from an empty folder,
    // their names end in _0 and _1.
    auto file = dir("pending") / ("crash_" + std::to_string(stamp) + "_" +
                                  std::to_string(pending_count()) + ".json");
    bool ok = write_text_file(file, report.dump(2, ' ', false, Value::error_handler_t::replace));
    // The write stands left of && so that the marker is attempted even when the report failed; the
    // next run then still learns of the crash.
    ok = write_text_file(save_dir_ / kMarker, "1") && ok;
    if (!ok) log_to(log_, LogLevel::Error, "crash reports: cannot write " + file.string());
    return ok ? file : std::filesystem::path{};
}

int CrashReports::pending_count() const {
    std::error_code ec;
    int count = 0;
    // A missing folder sets ec, so the loop body never runs and the count is 0.
    for (auto it = std::filesystem::directory_iterator(dir("pending"), ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (it->path().extension() == ".json") ++count;
    }
    return count;
}

int CrashReports::send_unsent_reports() {
    std::error_code ec;
    std::vector<std::filesystem::path> pending;
    for (auto it = std::filesystem::directory_iterator(dir("pending"), ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        // Paths are gathered first, because it is unspecified what a directory iterator sees when
        // files are moved out during the walk.
        pending.push_back(it->path());
    }
    std::filesystem::create_directories(dir("sent"), ec);
    int sent = 0;
    for (const auto& file : pending) {
        std::error_code move_ec;
        std::filesystem::rename(file, dir("sent") / file.filename(), move_ec);
        // A file that cannot be moved stays pending for a later call and is not counted.
        if (!move_ec) ++sent;
    }
    if (sent > 0) log_to(log_, LogLevel::Info, "crash reports: sent " + std::to_string(sent));
    return sent;
}

}  // namespace lf
