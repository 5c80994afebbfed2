// Reading a chart file into the loaded chart, and refusing the ones play could not use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files/ini_file.h"
#include "songs/chart_loader.h"

namespace lf::songs {
namespace {

// Three green notes (the last one held), one yellow; key "0" of the position list absent.
constexpr const char* kSmall = R"([cant]
notas=4
notasverdes=3
notasrojas=0
notasazules=0
notasamarillas=1
[posicionnotas]
1=1
2=4
3=1
4=1
[notasverdes]
0=1.25
1=2.5
2=3.75
[notasverdesduracion]
1=0
2=5
3=5.4
[notasamarillas]
0=2.0
[notasamarillasduracion]
1=30
)";

// Goes from text straight to a parsed chart without touching the disk. The result has either a
// chart or a refusal text, so tests check p.chart before they dereference it.
ChartParse parse(const std::string& text) {
    return parse_chart(IniFile::parse(text));
}

TEST(ChartParse, PairsTimesFromZeroWithHoldsFromOne) {
    const ChartParse p = parse(kSmall);
    ASSERT_TRUE(p.chart) << p.refusal;
    const ChartNotes& n = p.chart->notas;
    EXPECT_EQ(n.cantTotal, 4);
    // The list has one element more than there are notes. Element 0 is filler, read as 0 from the
    // absent key, and notes 1 to 4 follow.
    EXPECT_EQ(n.posicionNotas, (std::vector<int>{0, 1, 4, 1, 1}));
    EXPECT_EQ(n.verdes.total, 3);
    EXPECT_EQ(n.verdes.creadas, 0);
    EXPECT_EQ(n.verdes.times, (std::vector<double>{1.25, 2.5, 3.75}));
    // The hold of times[i] is durations[i + 1]: the green note at 3.75 is times[2] and its hold of
    // 5.4 is durations[3].
    EXPECT_EQ(n.verdes.durations, (std::vector<double>{0, 0, 5, 5.4}));
    // A hold of 5 is a plain note, 5.4 a long one.
    EXPECT_FALSE(n.verdes.durations[2] > kLongNoteFrames);
    EXPECT_TRUE(n.verdes.durations[3] > kLongNoteFrames);
    EXPECT_EQ(n.amarillas.times, (std::vector<double>{2.0}));
    EXPECT_EQ(n.amarillas.durations, (std::vector<double>{0, 30}));
    EXPECT_EQ(n.rojas.total, 0);
    // A lane with a count of 0 gets empty lists, without even the filler element that durations
    // has in other lanes.
    EXPECT_TRUE(n.rojas.times.empty());
    EXPECT_TRUE(n.rojas.durations.empty());
}

// Changes only the first match, in a copy, so `from` must be long enough to hit the intended key.
// A missing `from` is reported, but the test does not stop there: replace then throws
// std::out_of_range.
std::string with(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(ChartParse, RefusesWhatPlayCouldNotUse) {
    struct Case {
        const char* what;
        std::string text;
        const char* says;  // part of the refusal
    };
    // Three edits keep the chart consistent: yellow goes to 0, green to 4, and position 2 turns
    // from yellow to green. The total is still 4, so the lack of a yellow note is the one reason
    // left to refuse it.
    const std::string no_yellow = with(with(with(kSmall, "notasamarillas=1", "notasamarillas=0"),
                                            "notasverdes=3", "notasverdes=4"),
                                       "2=4\n3=1", "2=1\n3=1");
    // Each text breaks kSmall in one place. In the third case the positions become 1, 4, 4, 1,
    // which name green twice against its count of 3. Removing a position key reads as 0 and is
    // refused like a written 0.
    const Case cases[] = {
        {"empty file", "", "no yellow note"},
        {"no yellow note", no_yellow, "no yellow note"},
        {"lane named more often than its count", with(kSmall, "3=1\n4=1", "3=4\n4=1"),
         "names verdes 2 times"},
        {"position outside 1-4", with(kSmall, "4=1", "4=5"), "posicionnotas/4 is 5"},
        {"position 0", with(kSmall, "4=1", "4=0"), "posicionnotas/4 is 0"},
        {"fractional position", with(kSmall, "4=1", "4=1.5"), "is 1.5"},
        {"missing position key", with(kSmall, "4=1\n", ""), "posicionnotas/4 is 0"},
        {"total disagrees with the lanes", with(kSmall, "notas=4", "notas=5"), "the lanes hold 4"},
        {"negative count", with(kSmall, "notasrojas=0", "notasrojas=-1"), "notasrojas is -1"},
        {"fractional count", with(kSmall, "notasverdes=3", "notasverdes=2.5"),
         "notasverdes is 2.5"},
        {"count beyond the cap", with(kSmall, "notas=4", "notas=99999999999"),
         "notas is 99999999999"},
        {"count not finite", with(kSmall, "notas=4", "notas=inf"), "notas is inf"},
        {"time not a number", with(kSmall, "1=2.5", "1=nan"), "note 1 is not a number"},
    };
    for (const Case& c : cases) {
        const ChartParse p = parse(c.text);
        EXPECT_FALSE(p.chart) << c.what;
        // Only a part of the refusal is compared, so the wording around it can change without
        // breaking the test.
        EXPECT_NE(p.refusal.find(c.says), std::string::npos) << c.what << ": " << p.refusal;
    }
}

// A value that is there but is no number used to read as an absent key (0): a note spawned
// at the start, or a long note turned plain. Each is refused with its key named.
TEST(ChartParse, RefusesBadlyWrittenNumbersNamingTheirKey) {
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    // The limits are tested just past their edge. Time 2.4 follows 2.5 and so goes down. A hold
    // counts frames, and at 60 a second an hour is 216000 of them, so 216001 is one too many.
    // Yellow note 0 has its hold under key 1, hence the different numbers in text and message.
    const Case cases[] = {
        {"a time in letters", with(kSmall, "1=2.5", "1=abc"), "notasverdes/1 = \"abc\""},
        {"a decimal comma", with(kSmall, "2=3.75", "2=3,75"), "notasverdes/2 = \"3,75\""},
        {"two decimal points", with(kSmall, "0=2.0", "0=2.0.5"), "notasamarillas/0 = \"2.0.5\""},
        {"a hold in letters", with(kSmall, "3=5.4", "3=long"), "notasverdesduracion/3 = \"long\""},
        {"a hold with a comma", with(kSmall, "1=30", "1=12,5"),
         "notasamarillasduracion/1 = \"12,5\""},
        {"a count in letters", with(kSmall, "notasrojas=0", "notasrojas=none"),
         "cant/notasrojas is \"none\""},
        {"a position in letters", with(kSmall, "2=4\n", "2=four\n"), "posicionnotas/2 is \"four\""},
        {"times going down", with(kSmall, "2=3.75", "2=2.4"), "notasverdes note 2 comes before"},
        {"a time beyond an hour", with(kSmall, "2=3.75", "2=3600.5"),
         "notasverdes note 2 lies beyond an hour"},
        {"a hold beyond an hour", with(kSmall, "1=30", "1=216001"),
         "notasamarillas note 0 lies beyond an hour"},
    };
    for (const Case& c : cases) {
        const ChartParse p = parse(c.text);
        EXPECT_FALSE(p.chart) << c.what;
        EXPECT_NE(p.refusal.find(c.says), std::string::npos) << c.what << ": " << p.refusal;
    }
    // Absent keys still read 0, equal times and an hour exactly are playable.
    const ChartParse p = parse(with(with(kSmall, "2=3.75", "2=2.5"), "2=5\n", ""));
    ASSERT_TRUE(p.chart) << p.refusal;
    EXPECT_EQ(p.chart->notas.verdes.times, (std::vector<double>{1.25, 2.5, 2.5}));
    // Dropping hold key 2 leaves a 0 in its place. The later 5.4 stays at index 3, so the holds do
    // not shift onto other notes.
    EXPECT_EQ(p.chart->notas.verdes.durations, (std::vector<double>{0, 0, 0, 5.4}));
    EXPECT_TRUE(parse(with(kSmall, "0=2.0", "0=3600")).chart);
}

TEST(ChartParse, LaneWithoutNotesOtherThanYellowLoads) {
    const std::string only_yellow =
        "[cant]\nnotas=1\nnotasamarillas=1\n[posicionnotas]\n1=4\n[notasamarillas]\n0=0.5\n";
    const ChartParse q = parse(only_yellow);
    ASSERT_TRUE(q.chart) << q.refusal;
    EXPECT_EQ(q.chart->notas.verdes.total, 0);
    EXPECT_EQ(q.chart->notas.amarillas.times, (std::vector<double>{0.5}));
    // The whole hold section is absent, yet the list still has its filler and one hold of 0 for
    // the single note.
    EXPECT_EQ(q.chart->notas.amarillas.durations, (std::vector<double>{0, 0}));
}

TEST(SongNumbers, OnlyWholeNumbersFromZero) {
    struct Case {
        Value in;
        // Empty means the value is refused.
        std::optional<int> out;
    };
    // A double passes when it is whole, and a text when it consists of digits alone, so a sign, a
    // space or a trailing letter refuses it. 1e12 is whole but does not fit an int, and a bool or
    // a list is no number.
    const Case cases[] = {
        {Value(3), 3},     {Value(0), 0},     {Value(3.0), 3},         {Value("12"), 12},
        {Value(-1), {}},   {Value(2.5), {}},  {Value("3/../x"), {}},   {Value(""), {}},
        {Value("-2"), {}}, {Value(" 3"), {}}, {Value("3a"), {}},       {Value(true), {}},
        {Value(), {}},     {Value(1e12), {}}, {Value::array({3}), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(whole_song_number(c.in), c.out) << c.in.dump();
}

// The whole name has to match. Pack names become folders in song paths, so a path before or after
// a good name must refuse it.
TEST(PackNames, OnlyMusicaDigitsDlc) {
    for (const char* good : {"musica7_dlc", "musica123_dlc"})
        EXPECT_TRUE(valid_pack_name(good)) << good;
    for (const char* bad :
         {"musica_dlc", "musica7", "../musica7_dlc", "musica7_dlc/..", "musicax_dlc", "", "x"})
        EXPECT_FALSE(valid_pack_name(bad)) << bad;
}

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty text, which parse refuses, so a missing chart fails the test below.
std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShippedCharts, EveryOneLoads) {
    const std::filesystem::path dir = std::filesystem::path(LANEFALL_SOURCE_DATA_DIR) / "charts";
    for (int song = 0; song < 7; ++song) {
        for (const char* difficulty : {"easy", "normal", "hard"}) {
            const std::string name = chart_file_name(song, difficulty);
            const ChartParse p = parse(read_text(dir / name));
            // Stops at the first chart that fails, since the next line dereferences it. The loops
            // cover songs 0 to 6 in three difficulties, 21 charts.
            ASSERT_TRUE(p.chart) << name << ": " << p.refusal;
            EXPECT_GT(p.chart->notas.amarillas.total, 0) << name;
        }
    }
}

}  // namespace
}  // namespace lf::songs
