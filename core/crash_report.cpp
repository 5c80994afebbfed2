/*
 * Turns an error that escaped a handler into a text file, a service record and a log line, and
 * delivers the file on a later start. scr_handle_errors installs write_crash as the handler;
 * report_crash_file posts the file that was left and gives the request id to a crash_report_watch,
 * which settles the file's fate. The file is itself the mark of an undelivered crash, so it has to
 * outlive a failed post.
 */
#include "core/crash_report.h"

#include <sstream>

#include "core/core_globals.h"
#include "core/error_report.h"
#include "core/print.h"
#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::core {

namespace {

// Absent fields count as failure, since status falls back to -1 and http_status to 0. With status
// 0, a 204 passes while a 302 or 404 does not.
bool is_success(const Value& reply) {
    const Value status = reply.value("status", Value(-1));
    const Value http = reply.value("http_status", Value(0));
    if (!status.is_number() || status.get<double>() != 0 || !http.is_number()) return false;
    const double code = http.get<double>();
    return code >= 200 && code < 300;
}

}  // namespace

std::string crash_text(Game& game, const UnhandledError& error) {
    std::ostringstream out;
    out << "Unhandled error: " << error.message << '\n';
    out << "object: " << error.object << '\n';
    out << "event: " << error.event << '\n';
    out << "instance: " << error.instance << '\n';
    out << "room: " << game.world().room_name() << '\n';
    out << "frame: " << game.frame() << '\n';
    return out.str();
}

Value crash_record(Game& game, const UnhandledError& error) {
    return Value{
        {"message", error.message},   {"object", error.object},           {"event", error.event},
        {"instance", error.instance}, {"room", game.world().room_name()}, {"frame", game.frame()}};
}

void write_crash(Game& game, const UnhandledError& error) {
    // Bytes that are not valid UTF-8 are replaced; a strict dump would throw inside the error
    // handler itself.
    const std::string json =
        crash_record(game, error).dump(-1, ' ', false, Value::error_handler_t::replace);
    Platform& p = game.platform();
    // A failed write is only logged, so the service below still gets its record.
    if (!p.files().write_text(kCrashFile, crash_text(game, error)))
        scr_show_debug_message(game, "The crash file could not be written");
    p.services().crash_reports().record_crash(json);
    scr_show_debug_message(game, json);
}

void scr_handle_errors(Game& game) {
    // Read once, at this call: testing must have its value before the handler is installed.
    if (globals(game).testing) return;
    game.set_error_handler([&game](const UnhandledError& error) { write_crash(game, error); });
    CrashReports& reports = game.platform().services().crash_reports();
    if (reports.did_previous_run_crash()) reports.send_unsent_reports();
}

std::string crash_report_text(const std::string& file_text) {
    std::istringstream in(file_text);
    std::string joined, line;
    // getline drops the "\n" and the check below a trailing "\r", so "a\r\nb\n" gives "ab"
    // whichever line ending the file has.
    for (int n = 0; n < kCrashReportLines && std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        joined += line;
    }
    return joined;
}

void report_crash_file(Game& game) {
    if (!game.platform().device().network()) return;
    const auto text = game.platform().files().read_text(kCrashFile);
    if (!text) return;
    const auto id = scr_slack_notification(game, crash_report_text(*text), kErrorChannel);
    if (!id) return;  // no webhook to take it: the file waits
    game.world().create<crash_report_watch>(0, 0, 0,
                                            [&](crash_report_watch& w) { w.request = *id; });
}

void crash_report_watch::on_create() {
    // Persistent, so that a room change while the post is under way does not remove the watch
    // before the reply comes.
    persistent = true;
    visible = false;
}

void crash_report_watch::on_async(const AsyncEvent& event) {
    if (event.kind != AsyncKind::Http) return;
    // Replies to other requests arrive here too; only the id tells them apart.
    if (event.data.value("id", Value(-1)) != Value(request)) return;
    const Value status = event.data.value("status", Value(0));
    if (status.is_number() && status.get<double>() > 0) return;  // a progress report
    Game& g = game();
    if (is_success(event.data)) {
        g.platform().files().delete_file(kCrashFile);
    } else {
        print(g, 2, "The crash report was not received; crash.txt stays for the next start");
    }
    destroy();
}

}  // namespace lf::core
