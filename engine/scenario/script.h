#pragma once
// Scenario scripts: one command a line, '#' comments. A script drives a game the way a player
// would (taps, holds, keys) and checks what it sees; the first failure names its line.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/value.h"

namespace lf {

class Game;

struct ScriptLine {
    int number = 0;  // 1-based line in the file
    std::string text;
    std::vector<std::string> words;
};

struct Script {
    std::string name;  // file name, for messages
    std::vector<ScriptLine> lines;
};

// Whether any line of the script runs the command.
bool script_uses(const Script& script, const std::string& command);

// Splits a script into commands; words are separated by blanks, a "quoted text" is one word.
Script parse_script(const std::string& name, const std::string& text);

// What a script needs of the running program.
class ScriptHost {
  public:
    virtual ~ScriptHost() = default;
    virtual Game& game() = 0;
    // Runs one whole frame of the program (platform work included).
    virtual void step() = 0;
    virtual void print(const std::string& line) = 0;
};

class ScriptRunner {
  public:
    struct Result {
        bool ok = true;
        std::string error;  // "script.txt:12: expect room room_inicio: was room_intro"
    };
    // A command runs with the words after its name; it returns an error text, or nothing.
    using Command = std::function<std::optional<std::string>(const std::vector<std::string>&)>;
    // A value that `print` and `expect` can read: room, store KEY, global NAME, ...
    using Query = std::function<std::optional<Value>(const std::string& key)>;

    explicit ScriptRunner(ScriptHost& host);
    void add_command(const std::string& name, Command command);
    void add_query(const std::string& target, Query query);
    Result run(const Script& script);

    // Steps n frames, or fewer if the game ends.
    void frames(int64_t n);

  private:
    std::optional<std::string> run_line(const ScriptLine& line);
    std::optional<std::string> print(const std::vector<std::string>& args);
    std::optional<std::string> expect(const std::vector<std::string>& args);
    void add_builtin_commands();

    ScriptHost& host_;
    std::map<std::string, Command> commands_;
    std::map<std::string, Query> queries_;
};

// Compares two values with one of == != < <= > >=; numbers compare as numbers, else as text.
std::optional<bool> compare_values(const Value& actual, const std::string& op,
                                   const std::string& expected);
// The text a script shows for a value ("12", "hello", "true", "none").
std::string script_text(const Value& v);

}  // namespace lf
