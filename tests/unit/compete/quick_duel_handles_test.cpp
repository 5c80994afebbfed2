// The quick duel's opponent handles: the shipped lists, one for Spanish and one for every
// other language, and a list file whose entries are not all handles.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "compete/quick_duel_handles.h"
#include "core/print.h"
#include "tests/support/phone/phone.h"

namespace lf::test {
namespace {

// Comparing each list with a set of its own entries finds repeats: a set drops duplicates, so the
// two sizes match only when every handle is distinct.
TEST(QuickDuelHandles, TheShippedListsHold32SpanishHandlesAnd33ForTheOtherLanguages) {
    Phone phone("qd-handles");
    Game& g = phone.game();
    const auto es = compete::opponent_handles(g, "es");
    const auto en = compete::opponent_handles(g, "en");
    EXPECT_EQ(es.size(), 32u);
    EXPECT_EQ(en.size(), 33u);
    // The whole lists are compared, order included, so "pt" must get the very list that "en" gets,
    // not one of equal length.
    EXPECT_EQ(compete::opponent_handles(g, "pt"), en);
    EXPECT_EQ(std::set<std::string>(es.begin(), es.end()).size(), es.size()) << "no repeats";
    EXPECT_EQ(std::set<std::string>(en.begin(), en.end()).size(), en.size()) << "no repeats";
}

TEST(QuickDuelHandles, EntriesThatAreNoHandleAreLeftOutAndNoListStillNamesTheOpponent) {
    PhoneOptions options;
    // draw_opponent_handle takes no language, so this setting is what makes it draw from the "es"
    // list.
    options.overrides = {"language=es"};
    Phone phone("qd-handles-bad", options);
    Game& g = phone.game();
    core::install_print(g);
    ASSERT_TRUE(phone.platform().files().write_text(
        compete::kHandlesFile,
        R"({"es": ["Zorro", 7, "abc", "Abcdefghij", "Ab1de", "Ab de", {"n": 1}, null, "Lince"],
            "other": "Skyfox"})"));
    // Of the nine entries only two pass; numbers, null, the object, and texts such as "abc",
    // "Ab1de" and "Ab de" are dropped, and the order is kept.
    EXPECT_EQ(compete::opponent_handles(g, "es"), (std::vector<std::string>{"Zorro", "Lince"}));
    const std::string drawn = compete::draw_opponent_handle(g);
    EXPECT_TRUE(drawn == "Zorro" || drawn == "Lince") << drawn;
    // "other" holds a text instead of a list, so English gets an empty list, not an error.
    EXPECT_TRUE(compete::opponent_handles(g, "en").empty());

    // The unclosed brackets cannot be parsed, yet a draw must still return a name.
    ASSERT_TRUE(phone.platform().files().write_text(compete::kHandlesFile, "[[[[[[[[[[[["));
    EXPECT_FALSE(compete::draw_opponent_handle(g).empty());
}

}  // namespace
}  // namespace lf::test
