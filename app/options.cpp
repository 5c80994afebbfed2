/*
 * Turns the argument list into an AppOptions in one pass from left to right, stopping at the first
 * error. Nothing is printed and the program is not ended here: the error comes back as text, and
 * the caller must look at it before using the options, since those read before the error stay set.
 * A repeated option overwrites its earlier value, except --set, which collects. usage_text is kept
 * by hand, so a new option needs a branch and a line there.
 */
#include "app/options.h"

#include <charconv>

namespace lf {

namespace {

// The whole text must be the number: "12x" fails because parsing stops at the x, and an empty
// text, a leading space or a plus sign fails too.
template <class T>
bool parse_number(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

std::string usage_text() {
    return "usage: lanefall [options]\n"
           "  --headless            run without a window, on the virtual clock\n"
           "  --frames N            stop after N frames\n"
           "  --screenshot FILE     write the last frame as PNG\n"
           "  --script FILE         run a scenario script; exits non-zero on a failure\n"
           "  --save-dir DIR        the save area (default under the XDG data home)\n"
           "  --data-dir DIR        the shipped data folder\n"
           "  --set KEY=VALUE       override a setting (repeatable)\n"
           "  --seed N              seed the random numbers\n"
           "  --log FILE            also write the log to FILE\n"
           "  --help                this text\n";
}

ParsedOptions parse_options(const std::vector<std::string>& args) {
    ParsedOptions r;
    AppOptions& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i past the value so that the loop does not read it as an option. The value is
        // taken whatever it looks like: "--log --headless" logs to a file named --headless.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            int64_t n = 0;
            if (!value(v)) break;
            // The signed type parses -1 without complaint, so negatives are refused separately.
            if (!parse_number(v, n) || n < 0) r.error = "--frames needs a whole number";
            o.frames = n;
        } else if (a == "--seed") {
            uint64_t n = 0;
            if (!value(v)) break;
            if (!parse_number(v, n)) r.error = "--seed needs a whole number";
            o.seed = n;
        } else if (a == "--set") {
            if (!value(v)) break;
            // The first equals sign splits: "a=b=c" gives key a with value b=c, and "a=" gives an
            // empty value, but "=b" is refused.
            auto eq = v.find('=');
            if (eq == std::string::npos || eq == 0)
                r.error = "--set needs KEY=VALUE";
            else
                o.settings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else if (a == "--screenshot") {
            // The result can be ignored here and in the branches below, because a missing value
            // sets the error that ends the loop.
            value(o.screenshot);
        } else if (a == "--save-dir") {
            value(o.save_dir);
        } else if (a == "--data-dir") {
            value(o.data_dir);
        } else if (a == "--log") {
            value(o.log_file);
        } else if (a == "--script") {
            value(o.script);
        } else {
            r.error = "unknown option " + a;
        }
        if (!r.error.empty()) break;
    }
    return r;
}

}  // namespace lf
