// The catalogue's rules as pure functions: the list order, the order merge, unlock types,
// prices, install states and song numbers from pack names.
#include "songs/catalogue.h"

#include <gtest/gtest.h>

namespace lf::test {
namespace {

using songs::ordenamientoStringToArray;

TEST(SongList, OrderEntriesFirstThenTheLowestSongsLeft) {
    struct Case {
        const char* order;
        // The highest song number, not a count: 5 lists the six songs 0 to 5.
        int cantidad;
        std::vector<int> shown;
    } cases[] = {
        {"0-1-2-3-4-5-6-9-7-8", 10, {0, 1, 2, 3, 4, 5, 6, 9, 7, 8, 10}},
        {"4-3", 5, {4, 3, 0, 1, 2, 5}},
        {"0-1-2-3-4-5-6", 6, {0, 1, 2, 3, 4, 5, 6}},
        // not numbers, repeats, beyond the catalogue, negative, fractions, empty entries
        {"x-3-3-99--1-2.5--1", 4, {3, 1, 0, 2, 4}},
        {"", 2, {0, 1, 2}},
        {"12345678901234567890-2", 3, {2, 0, 1, 3}},
    };
    // Entries are split at the dashes, so "--1" reads as an empty entry and then 1. The fourth row
    // therefore keeps 3 and 1, drops the rest, and fills up with 0, 2 and 4 in rising order. The
    // 20-digit entry in the last row does not fit an int and is dropped like any other bad one.
    for (const Case& c : cases)
        EXPECT_EQ(songs::song_list_order(ordenamientoStringToArray(c.order), c.cantidad), c.shown)
            << c.order;
}

TEST(SongOrderMerge, ServerEntriesJoinAfterTheConfiguredOnesOnce) {
    const Value server = Value::array({0, 1, 2, 9, 7, 8});
    // 0, 1 and 2 are already configured, so only 9, 7 and 8 are appended, in the server's order
    // and not sorted. The last argument is the highest number accepted, and 9 itself still passes.
    auto first = songs::merge_song_order("0-1-2-3-4-5-6", server, 9);
    EXPECT_EQ(first.result, "0-1-2-3-4-5-6-9-7-8");
    EXPECT_TRUE(first.skipped.empty());
    EXPECT_EQ(songs::merge_song_order(first.result, server, 9).result, first.result)
        << "the same index again changes nothing";
    EXPECT_EQ(songs::merge_song_order("4-3", Value::array({0, 3, 4}), 6).result, "4-3-0")
        << "the server never moves a configured entry";
    EXPECT_EQ(songs::merge_song_order("", Value::array({3, 1}), 6).result, "3-1");

    // With no server order the configured 2 and 0 stay in front and the rest of 0 to 6 follows. An
    // object in place of an array counts as no order too.
    auto none = songs::merge_song_order("2-0", Value(), 6);
    EXPECT_FALSE(none.server_had_order);
    EXPECT_EQ(none.result, "2-0-1-3-4-5-6") << "no server order counts as 0 to 6";
    EXPECT_FALSE(songs::merge_song_order("0", Value::object(), 6).server_had_order);
}

TEST(SongOrderMerge, EntriesThatAreNoNewSongNumberAreSkipped) {
    // Covers both sources: the second 1 and the y come from the configured text, the rest from the
    // server. The first 9 joins and its repeat is skipped, 10 equals the limit and joins, 12 is
    // past it. The text "8" is taken as a number, though "x" is not.
    const Value server = Value::parse(R"([9, "x", -1, 9, 1e9, 12, 2.5, "8", null, [1], 10])");
    auto m = songs::merge_song_order("0-1-1-y-2", server, 10);
    EXPECT_EQ(m.result, "0-1-2-9-8-10");
    // Skipped entries are listed as JSON, configured ones first, then the server's in their order.
    // Configured entries are texts and so carry quotes; 1e9 was parsed as a floating-point number
    // and prints as 1000000000.0.
    EXPECT_EQ(m.skipped, (std::vector<std::string>{R"("1")", R"("y")", R"("x")", "-1", "9",
                                                   "1000000000.0", "12", "2.5", "null", "[1]"}));
}

TEST(SongType, TheDescriptorsOwnTypeElseTheSlots) {
    struct Case {
        int slot;
        Value descriptor;
        int type;
    } cases[] = {
        {0, Value(), 0},
        {3, Value(), 0},
        {4, Value(), 1},  // the one star song of the first seven
        {5, Value(), 0},
        {6, Value(), 0},
        {7, Value(), 0},
        {8, Value(), 0},
        {9, Value(), 1},
        {12, Value(), 1},
        {4, Value{{"type", 2}}, 2},
        {4, Value{{"type", 0}}, 0},
        {0, Value{{"type", 1}}, 1},
        {0, Value{{"type", "1"}}, 0},  // a text is no type
        {9, Value{{"type", 1.5}}, 1},
        {8, Value{{"type", 7}}, 0},
        {8, Value{{"type", -1}}, 0},
    };
    // A descriptor's type wins only when it is a whole number in range: slot 4 turns from 1 to 0
    // or 2. A text, 1.5, 7 or -1 falls back to the slot's type, so slot 9 stays 1 and slot 8 stays
    // 0.
    for (const Case& c : cases)
        EXPECT_EQ(songs::song_type(c.slot, c.descriptor), c.type)
            << "slot " << c.slot << " " << c.descriptor.dump();
}

TEST(SongPrice, TheBaseAndMoreForLongerSongs) {
    struct Case {
        Value descriptor;
        int price;
    } cases[] = {
        {Value(), 4},  // a built-in song's length is not known: base + 1
        {Value{{"minutos", 1}}, 4},
        {Value{{"minutos", 2}}, 4},
        {Value{{"minutos", 3}, {"segundos", 30}}, 5},  // 3:30
        {Value{{"minutos", 4}}, 6},
        {Value{{"minutos", 5}}, 7},
        {Value{{"minutos", 2.5}}, 5},
        {Value{{"minutos", "9"}}, 4},  // a text is no length
    };
    // With base 3, lengths up to 2 minutes add 1, 3:30 adds 2, 4 minutes adds 3 and 5 minutes adds
    // 4. A fraction counts as well: 2.5 minutes already costs 5.
    for (const Case& c : cases)
        EXPECT_EQ(songs::song_price(3, c.descriptor), c.price) << c.descriptor.dump();
    EXPECT_EQ(songs::song_price(5, Value{{"minutos", 3}}), 7);
    // Three minutes add 2 to the base, as the line above shows, so -9 would give -7; the price is
    // raised to 1.
    EXPECT_EQ(songs::song_price(-9, Value{{"minutos", 3}}), 1) << "a purchase never pays";
}

TEST(InstallState, FromTheInstalledAndRemoteVersions) {
    struct Case {
        Value descriptor;
        int state;
    } cases[] = {
        {Value{{"version", 0}, {"remote_version", 2}}, songs::kNotInstalled},
        {Value{{"version", 1}, {"remote_version", 1}}, songs::kInstalled},
        {Value{{"version", 3}, {"remote_version", 2}}, songs::kInstalled},
        {Value{{"version", 1}, {"remote_version", 2}}, songs::kOutdated},
        {Value{{"version", "1"}, {"remote_version", 1}}, songs::kNotInstalled},
    };
    // An installed version of 0, or one that is a text, counts as not installed whatever the
    // remote one is. Otherwise only a higher remote version makes a song outdated, so 3 against 2
    // stays installed.
    for (const Case& c : cases)
        EXPECT_EQ(songs::install_state_of(c.descriptor), c.state) << c.descriptor.dump();
}

TEST(SongNumber, TheDigitsOfAPackName) {
    EXPECT_EQ(songs::song_number_of_name("musica12_dlc"), 12);
    EXPECT_EQ(songs::song_number_of_name("musica007_dlc"), 7);
    EXPECT_EQ(songs::song_number_of_name("musica_dlc"), std::nullopt);
    EXPECT_EQ(songs::song_number_of_name(""), std::nullopt);
    EXPECT_EQ(songs::song_number_of_name("musica10000_dlc"), std::nullopt)
        << "beyond what a list can show";
    // The result never drops below 6, the last of the first seven songs, even for an empty list.
    // Names without a number, such as "odd", are passed over.
    EXPECT_EQ(songs::highest_song_number({}), 6);
    EXPECT_EQ(songs::highest_song_number({"musica3_dlc", "odd"}), 6);
    EXPECT_EQ(songs::highest_song_number({"musica7_dlc", "musica9_dlc"}), 9);
}

}  // namespace
}  // namespace lf::test
