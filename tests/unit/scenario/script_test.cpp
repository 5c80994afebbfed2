/*
 * Tests the scenario script language in three layers: parsing text into numbered word lists,
 * comparing a value with a written one, and running whole scripts. The runner tests drive a real
 * game through Host, which steps it and keeps the printed lines. Failures are checked by their
 * full message, so its wording is part of what these tests fix.
 */
#include <gtest/gtest.h>

#include "engine/game.h"
#include "engine/scenario/input_commands.h"
#include "engine/scenario/script.h"

namespace lf {
namespace {

TEST(ScriptParse, SkipsCommentsAndBlanksAndKeepsQuotedWords) {
    // Five source lines give two commands. The frames line keeps number 3 because skipped lines
    // still count, its carriage return is dropped, and the quotes hold Ana Maria together as one
    // word.
    Script s = parse_script("s.txt", "# heading\n\n  frames 3\r\nanswer \"Ana Maria\"\n\t# x\n");
    ASSERT_EQ(s.lines.size(), 2u);
    EXPECT_EQ(s.lines[0].number, 3);
    EXPECT_EQ(s.lines[0].words, (std::vector<std::string>{"frames", "3"}));
    EXPECT_EQ(s.lines[1].words, (std::vector<std::string>{"answer", "Ana Maria"}));
}

TEST(ScriptCompare, NumbersAsNumbersElseText) {
    struct Case {
        Value actual;
        const char* op;
        const char* expected;
        bool result;
    };
    // As text, 10 would sort before 9, so the second case passes only if both sides are read as
    // numbers. Text compares with case, true equals 1, and a null value is written as none.
    for (const Case& c :
         {Case{Value(2), "==", "2.0", true}, Case{Value("10"), ">", "9", true},
          Case{Value(1.5), "<=", "1.5", true}, Case{Value(3), "!=", "3", false},
          Case{Value("b"), ">", "a", true}, Case{Value("User"), "==", "user", false},
          Case{Value(true), "==", "1", true}, Case{Value(), "==", "none", true}}) {
        auto r = compare_values(c.actual, c.op, c.expected);
        ASSERT_TRUE(r.has_value()) << c.op;
        EXPECT_EQ(*r, c.result) << c.actual.dump() << " " << c.op << " " << c.expected;
    }
    // An unknown operator gives no result at all, which keeps a mistyped script apart from a
    // comparison that is simply false.
    EXPECT_FALSE(compare_values(Value(1), "~", "1").has_value());
}

class Host : public ScriptHost {
  public:
    Game game_;
    std::vector<std::string> printed;
    Game& game() override { return game_; }
    void step() override { game_.step(); }
    void print(const std::string& line) override { printed.push_back(line); }
};

class obj_button : public Instance {
  public:
    LF_OBJECT(obj_button)
    int pressed = 0;
    void on_pointer_pressed() override { ++pressed; }
};

struct RunnerTest : ::testing::Test {
    Host host;
    ScriptRunner runner{host};
    void SetUp() override {
        // The input commands, such as tap and key, are added to the runner separately and must be
        // there before a script uses them.
        add_input_commands(runner, host);
        for (const char* name : {"room_a", "room_b"}) {
            RoomDef def;
            def.name = name;
            host.game_.rooms().add(def);
        }
        host.game_.start("room_a");
    }
    ScriptRunner::Result run(const std::string& text) {
        return runner.run(parse_script("t", text));
    }
};

TEST_F(RunnerTest, TheFirstFailureNamesItsLineAndStopsTheScript) {
    auto r = run("frames 2\nexpect room room_b\nframes 100\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "t:2: expect room room_b: was room_a");
    // Only the first command ran: the frame count stands at 2, so the 100 frames after the failed
    // line were never stepped.
    EXPECT_EQ(host.game_.frame(), 2);
    EXPECT_EQ(run("print room\n").error, "");
    EXPECT_EQ(host.printed.back(), "room = room_a");
    // Line numbers start again at 1 with each run, since every text is parsed as a script of its
    // own.
    EXPECT_EQ(run("until-room room_b 30\n").error, "t:1: until-room room_b 30: still in room_a");
}

TEST_F(RunnerTest, UntilRoomWaitsForTheChange) {
    host.game_.world().room_goto("room_b");
    EXPECT_TRUE(run("until-room room_b 5\nexpect room room_b\n").ok);
}

TEST_F(RunnerTest, TapPressesTheCentreOfAnObjectsFirstInstance) {
    // The sprite is 40 by 20 with its origin at the corner, so an instance at (100, 600) has its
    // centre at (120, 610). The view starts at y 500, which puts that centre at (120, 110) on the
    // screen.
    const int spr = host.game_.sprites().add({"spr_btn", 40, 20, 0, 0, 1, {}});
    host.game_.world().views_enabled = true;
    host.game_.world().views[0] = View{true, 0, 500, 360, 840, 0, 0, 360, 840};
    auto b = host.game_.world().create<obj_button>(100, 600);
    b->sprite_index = spr;
    EXPECT_TRUE(run("tap obj_button\n").ok);
    EXPECT_EQ(b->pressed, 1);
    // A tap on an object without instances fails with a message instead of passing silently.
    EXPECT_EQ(run("tap obj_nothing\n").error, "t:1: tap obj_nothing: no instance of obj_nothing");
    EXPECT_TRUE(run("tap 120 110\n").ok);  // screen point of the room point (120, 610)
    EXPECT_EQ(b->pressed, 2);
}

TEST_F(RunnerTest, KeyNames) {
    // Names are matched without regard to case, and a single letter gives its lower-case
    // character.
    EXPECT_EQ(key_from_name("W"), 'w');
    EXPECT_EQ(key_from_name("backspace"), key::Backspace);
    EXPECT_EQ(key_from_name("Enter"), key::Enter);
    EXPECT_FALSE(key_from_name("hyper").has_value());
    EXPECT_FALSE(run("key hyper\n").ok);
}

}  // namespace
}  // namespace lf
