// The log line forms, and ERROR lines handed to the error-report hook before they are framed.
#include "core/print.h"

#include <gtest/gtest.h>

#include "core/hooks.h"
#include "engine/game.h"

namespace lf::test {
namespace {

using core::print_format;

TEST(Print, LineForms) {
    const std::string dollars(21, '$');
    struct Case {
        Value level;
        std::vector<Value> values;
        std::string line;
    };
    // Levels 0 to 3 choose the prefix, while a text in the level's place is printed as the first
    // word. Every value is followed by a space, which is why the lines end in one. An error is
    // framed by two rows of 21 dollar signs, a missing value reads "undefined", and 3.0 loses its
    // decimals.
    const std::vector<Case> cases = {
        {1, {"a", 5}, "INFO: a 5 "},
        {0, {}, "DEBUG: "},
        {2, {"x", 1.5, true}, "WARNING: x 1.5 true "},
        {"hola", {}, "hola "},
        {"label", {"v"}, "label v "},
        {3, {"boom"}, dollars + "\nERROR: boom \n" + dollars},
        {0, {Value(), 3.0}, "DEBUG: undefined 3 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(print_format(c.level, c.values), c.line) << c.level.dump();
}

TEST(Print, EngineLinesAndErrorReportsGoThroughPrint) {
    Game game;
    std::vector<std::string> out, posted;
    core::set_debug_output(game, [&](const std::string& l) { out.push_back(l); });
    core::hooks(game).post_error_report = [&](Game&, const std::string& t) { posted.push_back(t); };
    core::install_print(game);
    // The engine's own log call must come out in the same form, which it does because
    // install_print has been called.
    game.log(LogLevel::Info, "from the engine");
    core::print(game, 3, "broken", 7);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], "INFO: from the engine ");
    // The report gets the bare line, without the rows of dollar signs that the output has around
    // it.
    EXPECT_EQ(posted, std::vector<std::string>{"ERROR: broken 7 "});
    core::print(game, 1, "quiet");
    EXPECT_EQ(posted.size(), 1u);
}

TEST(Print, TokensAreMaskedAndLowLevelsCanBeDropped) {
    Game game;
    std::vector<std::string> out, posted;
    core::set_debug_output(game, [&](const std::string& l) { out.push_back(l); });
    core::hooks(game).post_error_report = [&](Game&, const std::string& t) { posted.push_back(t); };
    // Two forms of token are masked here, a URL parameter and an object member. The member's value
    // also holds a byte that is not UTF-8, which must not break the line.
    core::print(game, 0, "GET", "http://h/x?api_token=abc", Value{{"gcm_token", "g\xff"}});
    core::print(game, 3, "failed", "{\"api_token\":\"abc\"}");
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], "DEBUG: GET http://h/x?api_token=*** {\"gcm_token\":\"***\"} ");
    EXPECT_EQ(posted, std::vector<std::string>{"ERROR: failed {\"api_token\":\"***\"} "});
    core::set_print_level(game, 2);
    core::print(game, 0, "dropped");
    core::print(game, 1, "dropped");
    core::print(game, 3, "kept");
    // Only the error is added to the two earlier lines. The limit is inclusive: at 2, warnings are
    // still written and level 1 is not.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_TRUE(core::print_writes(game, 2));
    EXPECT_FALSE(core::print_writes(game, 1));
}

}  // namespace
}  // namespace lf::test
