#pragma once
// Where every layer sends its log lines; the game wires the hook to its logger (print).
// An empty hook drops the lines.
#include <functional>
#include <string>

namespace lf {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

using LogHook = std::function<void(LogLevel, const std::string&)>;

inline void log_to(const LogHook& hook, LogLevel level, const std::string& line) {
    if (hook) hook(level, line);
}

}  // namespace lf
