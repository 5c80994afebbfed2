/*
 * Turns a level and a list of values into one line of text, drops it when the level is too low,
 * and sends the rest to a single output with secrets masked. Error lines also go, without their
 * frame, to the error-report hook when one is set. The lowest level and the output live in the
 * game's PrintState, which the functions here share. Log lines of the engine take the same path
 * once install_print has run.
 */
#include "core/print.h"

#include <cmath>
#include <iostream>

#include "core/hooks.h"
#include "engine/game.h"
#include "platform/json_text.h"

namespace lf::core {

namespace {

struct PrintState {
    std::function<void(const std::string&)> output;
    int lowest_level = 0;
};

std::string number_text(double d) {
    // The bound keeps the cast inside long long's range: 3.0 becomes "3", while 2.5 and 1e15 keep
    // the form that dump gives them.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
        return std::to_string(static_cast<long long>(d));
    return Value(d).dump();
}

std::string joined(const std::vector<Value>& values) {
    std::string text;
    for (const Value& v : values)
        text += print_text(v) + " ";
    return text;
}

const std::string kDollars(21, '$');

}  // namespace

std::string print_text(const Value& v) {
    // Texts leave first, because JSON form would put quotes around them.
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return v.dump();
    if (v.is_number()) return number_text(v.get<double>());
    if (v.is_null()) return "undefined";
    return json_dump(v);
}

std::string print_format(const Value& level, const std::vector<Value>& values) {
    const std::string text = joined(values);
    // Just the exact numbers 0 to 3 have a name; 7 is written as the label "7".
    if (level.is_number()) {
        const double n = level.get<double>();
        if (n == 0) return "DEBUG: " + text;
        if (n == 1) return "INFO: " + text;
        if (n == 2) return "WARNING: " + text;
        if (n == 3) return kDollars + "\nERROR: " + text + "\n" + kDollars;
    }
    return print_text(level) + " " + text;
}

bool print_writes(Game& game, int level) {
    return level >= game.state<PrintState>().lowest_level;
}

void set_print_level(Game& game, int lowest) {
    game.state<PrintState>().lowest_level = lowest;
}

bool print_drops(Game& game, const Value& level) {
    // A text label has no rank to compare, so its line is always written.
    if (!level.is_number()) return false;
    const double n = level.get<double>();
    return n != 3 && !print_writes(game, static_cast<int>(n));
}

// Masked here, on the lines that are written, so that no caller needs to.
void print_values(Game& game, const Value& level, const std::vector<Value>& values) {
    if (print_drops(game, level)) return;
    const bool error = level.is_number() && level.get<double>() == 3;
    if (error) {
        if (auto& post = hooks(game).post_error_report)
            post(game, mask_secrets_in("ERROR: " + joined(values)));
    }
    scr_show_debug_message(game, mask_secrets_in(print_format(level, values)));
}

void scr_show_debug_message(Game& game, const std::string& text) {
    auto& out = game.state<PrintState>().output;
    // Calling an empty function would throw, so setting one brings back standard error.
    if (out) {
        out(text);
        return;
    }
    std::cerr << text << '\n';
}

void set_debug_output(Game& game, std::function<void(const std::string&)> output) {
    game.state<PrintState>().output = std::move(output);
}

void install_print(Game& game) {
    game.set_log_sink([&game](LogLevel level, const std::string& line) {
        print(game, level_number(level), line);
    });
}

}  // namespace lf::core
