#pragma once
// The game's one logger: print(game, level, values...) with levels 0 DEBUG, 1 INFO,
// 2 WARNING, 3 ERROR. Every value is written as text followed by one blank; an ERROR line is
// framed by two rows of "$" and handed to the error-report hook first. The values of api_token
// and gcm_token in a line are written as "***".
#include <functional>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::core {

// A value as a log line shows it: texts as they are, whole numbers without decimals.
std::string print_text(const Value& v);
// A trace line's text with the value of every api_token and gcm_token replaced by "***":
// query pairs (api_token=...) and JSON members ("api_token": "..."). Linear in the text.
// Defined with the request layer's other text scanners (request_encoding.cpp).
std::string mask_secrets_in(const std::string& text);
// The line that print writes for a level (a number 0-3, or any other value as a label).
std::string print_format(const Value& level, const std::vector<Value>& values);

void print_values(Game& game, const Value& level, const std::vector<Value>& values);
// Lines of a level below `lowest` are dropped (ERROR lines never are); 0 writes every line.
void set_print_level(Game& game, int lowest);
// Whether a line of `level` is written: callers skip building a costly trace that is not.
bool print_writes(Game& game, int level);
// Whether print drops a line of `level` (a number below the lowest written, never ERROR).
bool print_drops(Game& game, const Value& level);

template <class... Args>
void print(Game& game, const Value& level, const Args&... values) {
    if (print_drops(game, level)) return;  // before its values are copied into a line
    print_values(game, level, std::vector<Value>{Value(values)...});
}

// Writes one line to the debug output.
void scr_show_debug_message(Game& game, const std::string& text);
// Where debug lines go; standard error until someone sets it.
void set_debug_output(Game& game, std::function<void(const std::string&)> output);
// Sends the engine's and the platform's log lines through print.
void install_print(Game& game);

inline int level_number(LogLevel level) {
    return static_cast<int>(level);
}

}  // namespace lf::core
