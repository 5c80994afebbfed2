/*
 * Turns script text into lines of words and runs them one after another against a ScriptHost.
 * ScriptRunner looks up the first word of a line in commands_ and calls the handler with the rest;
 * print and expect go on to look up their target in queries_. Errors travel back as optional
 * texts, and run puts the script name and line number in front of the first one and stops there.
 * Commands and queries must be registered before the script that uses them runs.
 */
#include "engine/scenario/script.h"

#include <charconv>
#include <sstream>

#include "engine/game.h"

namespace lf {

namespace {

// `have` records that a word has begun even if it holds no characters, so "" yields an empty word
// while a run of blanks yields none. Quotes are dropped and may sit inside a word: a"b c"d becomes
// the single word ab cd.
std::vector<std::string> split_words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, have = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
            have = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (have) words.push_back(std::exchange(word, {}));
            have = false;
        } else {
            word += c;
            have = true;
        }
    }
    if (have) words.push_back(word);
    return words;
}

std::optional<double> as_number(const std::string& s) {
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must fill the whole word: "-3.5" passes, while "12px" and the empty string give
    // nullopt and are then treated as text.
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

std::string join(const std::vector<std::string>& words, size_t from) {
    std::string out;
    for (size_t i = from; i < words.size(); ++i)
        out += (i > from ? " " : "") + words[i];
    return out;
}

}  // namespace

Script parse_script(const std::string& name, const std::string& text) {
    Script script{name, {}};
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines are counted too, so error messages point at the real line of the
        // file.
        ++number;
        // getline leaves the '\r' of a CRLF ending in place, where it would become part of the
        // last word and spoil comparisons.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const auto first = raw.find_first_not_of(" \t");
        // A '#' starts a comment only as the first non-blank character; further along the line it
        // belongs to a word.
        if (first == std::string::npos || raw[first] == '#') continue;
        ScriptLine line{number, raw.substr(first), {}};
        line.words = split_words(line.text);
        // Stored lines have at least one word; script_uses and run_line read words[0] without
        // checking.
        if (!line.words.empty()) script.lines.push_back(std::move(line));
    }
    return script;
}

bool script_uses(const Script& script, const std::string& command) {
    for (const ScriptLine& line : script.lines)
        if (line.words[0] == command) return true;
    return false;
}

std::string script_text(const Value& v) {
    if (v.is_null()) return "none";
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_float()) {
        double d = v.get<double>();
        // Whole floats lose their fraction, so 12.0 shows as "12" and matches what a script would
        // write; 2.5 goes to dump.
        if (d == static_cast<double>(static_cast<int64_t>(d))) return std::to_string(int64_t(d));
    }
    return v.dump();
}

namespace {
template <class T>
std::optional<bool> compare(const T& a, const std::string& op, const T& b) {
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    if (op == ">=") return a >= b;
    // An unknown operator gives nullopt, which expect reports differently from a comparison that
    // is false.
    return std::nullopt;
}
}  // namespace

std::optional<bool> compare_values(const Value& actual, const std::string& op,
                                   const std::string& expected) {
    std::optional<double> have;
    if (actual.is_boolean())
        have = actual.get<bool>();
    else if (actual.is_number())
        have = actual.get<double>();
    else if (actual.is_string())
        have = as_number(actual.get<std::string>());
    // Numbers are compared only if both sides have one; booleans count as 1 and 0. A stored "10"
    // is thus greater than 9, although as text "10" sorts before "9". A true matches 1 here and
    // matches the word true through the text comparison below.
    if (auto want = as_number(expected); want && have) return compare(*have, op, *want);
    return compare(script_text(actual), op, expected);
}

ScriptRunner::ScriptRunner(ScriptHost& host) : host_(host) {
    // The built-in handlers capture this, so a runner has to stay at the address where it was
    // constructed.
    add_builtin_commands();
}

void ScriptRunner::add_command(const std::string& name, Command command) {
    // Adding a name again replaces the earlier handler, built-ins included.
    commands_[name] = std::move(command);
}

void ScriptRunner::add_query(const std::string& target, Query query) {
    queries_[target] = std::move(query);
}

void ScriptRunner::frames(int64_t n) {
    for (int64_t i = 0; i < n && host_.game().running(); ++i)
        host_.step();
}

ScriptRunner::Result ScriptRunner::run(const Script& script) {
    for (const ScriptLine& line : script.lines) {
        // Tested before each line, so a game that ends during the last line does not fail the
        // script.
        if (!host_.game().running())
            return {false, script.name + ":" + std::to_string(line.number) +
                               ": the game ended before this line"};
        if (auto error = run_line(line))
            return {false, script.name + ":" + std::to_string(line.number) + ": " + line.text +
                               ": " + *error};
    }
    return {};
}

std::optional<std::string> ScriptRunner::run_line(const ScriptLine& line) {
    auto it = commands_.find(line.words[0]);
    if (it == commands_.end()) return "unknown command \"" + line.words[0] + "\"";
    return it->second(std::vector<std::string>(line.words.begin() + 1, line.words.end()));
}

std::optional<std::string> ScriptRunner::print(const std::vector<std::string>& args) {
    if (args.empty()) return "print what?";
    auto q = queries_.find(args[0]);
    if (q == queries_.end()) return "nothing called \"" + args[0] + "\" to print";
    // All remaining words form the key here, whereas expect takes a key of one word and needs
    // quotes around a longer one.
    const std::string key = join(args, 1);
    auto value = q->second(key);
    if (!value) return "no " + args[0] + (key.empty() ? "" : " " + key);
    host_.print(args[0] + (key.empty() ? "" : " " + key) + " = " + script_text(*value));
    return std::nullopt;
}

// expect TARGET [KEY] OP VALUE, or expect TARGET VALUE for a target without keys.
std::optional<std::string> ScriptRunner::expect(const std::vector<std::string>& args) {
    if (args.size() < 2) return "expect needs a target and a value";
    auto q = queries_.find(args[0]);
    if (q == queries_.end()) return "nothing called \"" + args[0] + "\" to check";
    std::string key, op = "==", expected;
    // The word count decides the form: "room intro" is target and value with ==, "room != intro"
    // adds the operator, and from four words on the second is the key and everything after the
    // operator is joined into the value.
    if (args.size() == 2) {
        expected = args[1];
    } else if (args.size() == 3) {
        op = args[1], expected = args[2];
    } else {
        key = args[1], op = args[2], expected = join(args, 3);
    }
    auto value = q->second(key);
    // A query without a value fails the line whatever the operator, != included.
    if (!value) return "no " + args[0] + (key.empty() ? "" : " " + key);
    auto result = compare_values(*value, op, expected);
    if (!result) return "unknown comparison \"" + op + "\"";
    if (!*result) return "was " + script_text(*value);
    return std::nullopt;
}

void ScriptRunner::add_builtin_commands() {
    add_command("frames", [this](const std::vector<std::string>& a) -> std::optional<std::string> {
        auto n = a.size() == 1 ? as_number(a[0]) : std::nullopt;
        if (!n || *n < 0) return "frames needs a count";
        // The cast drops a fraction: frames 2.7 steps twice.
        frames(static_cast<int64_t>(*n));
        return std::nullopt;
    });
    add_command("until-room",
                [this](const std::vector<std::string>& a) -> std::optional<std::string> {
                    if (a.empty() || a.size() > 2) return "until-room needs a room name";
                    auto max = a.size() == 2 ? as_number(a[1]) : std::optional<double>(3600);
                    if (!max) return "bad frame limit";
                    for (int64_t i = 0; i <= *max; ++i) {
                        // The room is looked at before stepping, so being there already costs no
                        // frame, and before the running test, so arriving in the frame that ends
                        // the game still counts.
                        if (host_.game().world().room_name() == a[0]) return std::nullopt;
                        if (!host_.game().running()) break;
                        host_.step();
                    }
                    return "still in " + host_.game().world().room_name();
                });
    add_command("print", [this](const std::vector<std::string>& a) { return print(a); });
    add_command("expect", [this](const std::vector<std::string>& a) { return expect(a); });
    // The key is ignored, since there is one current room.
    add_query("room", [this](const std::string&) -> std::optional<Value> {
        return Value(host_.game().world().room_name());
    });
}

}  // namespace lf
