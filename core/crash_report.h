#pragma once
// The crash file: an error that escapes a handler is written to "crash.txt" in the save area
// and recorded by the crash-report service; the next start with network posts the file's
// first 30 lines to the error webhook and deletes it once the webhook answered 2xx.
#include <cstdint>
#include <string>

#include "engine/instance.h"
#include "platform/value.h"

namespace lf {
class Game;
struct UnhandledError;
}  // namespace lf

namespace lf::core {

inline constexpr const char* kCrashFile = "crash.txt";
inline constexpr int kCrashReportLines = 30;

// The error as the crash file holds it, one detail a line.
std::string crash_text(Game& game, const UnhandledError& error);
// The error as the crash-report service records it.
Value crash_record(Game& game, const UnhandledError& error);
// Writes the crash file, records the crash and logs the record.
void write_crash(Game& game, const UnhandledError& error);
// Installs the handler of unhandled errors; nothing in test mode.
void scr_handle_errors(Game& game);

// The first 30 lines of a file's text joined with nothing between them.
std::string crash_report_text(const std::string& file_text);
// With network, posts a crash file left by an earlier run; the file goes once it was received.
void report_crash_file(Game& game);

// Waits for the webhook's answer to a crash file post and deletes the file on a 2xx reply.
class crash_report_watch : public Instance {
  public:
    LF_OBJECT(crash_report_watch)
    void on_create() override;
    void on_async(const AsyncEvent& event) override;
    void on_draw() override {}

    int64_t request = -1;
};

}  // namespace lf::core
