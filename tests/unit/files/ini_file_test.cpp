/*
 * Checks that ini text is read leniently and that whatever is accepted for writing reads back the
 * same. Text enters through parse, is queried with read_number and read_text, and leaves through
 * to_text; load and save move it through a SaveArea. The write calls return false and add nothing
 * when a section, key or value would be cut, split or trimmed on the next parse. Many checks
 * therefore go round twice, parsing the output of to_text again.
 */
#include "platform/files/ini_file.h"

#include <gtest/gtest.h>
#include <ini.h>

#include "tests/unit/files/temp_folder.h"

namespace lf {
namespace {

TEST(IniFileTest, ReadsNumbersAndTextsWithQuotesBlanksAndMissingKeys) {
    // The sample mixes both line endings and uses notasverdes as a key in one section and as a
    // section of its own, so the two must not be confused.
    const IniFile ini = IniFile::parse(
        "[cant]\n"
        "notas = 12\n"
        "notasverdes=\"3\"\n"
        "notasrojas = not a number\n"
        "\r\n"
        "[notasverdes]\n"
        "0 = 1.25\r\n"
        "1=-0.5\n"
        "; a comment line\n"
        "[teclado]\n"
        "quoted = \"  two blanks  \"\n"
        "bare =   spaced words   \n"
        "empty =\n");

    EXPECT_EQ(ini.read_number("cant", "notas"), 12);
    EXPECT_EQ(ini.read_number("cant", "notasverdes"), 3);
    // Text that is no number reads as 0, the same result as for a missing key, section or both
    // when no default is passed.
    EXPECT_EQ(ini.read_number("cant", "notasrojas"), 0);
    EXPECT_EQ(ini.read_number("cant", "notasazules"), 0);
    EXPECT_EQ(ini.read_number("cant", "notasazules", -1), -1);
    EXPECT_EQ(ini.read_number("nosuch", "notas"), 0);
    EXPECT_EQ(ini.read_number("notasverdes", "0"), 1.25);
    EXPECT_EQ(ini.read_number("notasverdes", "1"), -0.5);

    EXPECT_EQ(ini.read_text("teclado", "quoted"), "  two blanks  ");
    EXPECT_EQ(ini.read_text("teclado", "bare"), "spaced words");
    // A key that is present but empty gives the empty text. The default is used only when the key
    // is missing.
    EXPECT_EQ(ini.read_text("teclado", "empty", "default"), "");
    EXPECT_EQ(ini.read_text("teclado", "missing", "default"), "default");
    EXPECT_TRUE(ini.has_section("cant"));
    EXPECT_FALSE(ini.has_section("posicionnotas"));
}

TEST(IniFileTest, AContinuationLineLosesItsCommentAsAKeyLineDoes) {
    // An indented line continues the key above it and its value replaces the earlier one, so
    // "second" is what remains, with the comment cut off.
    const IniFile ini = IniFile::parse("[s]\nk = first ; a comment\n  second ; a comment\n");
    EXPECT_EQ(ini.read_text("s", "k"), "second");
    EXPECT_EQ(IniFile::parse(ini.to_text()).read_text("s", "k"), "second");

    // A continuation can bring a value longer than a line; what is kept still fits one.
    const std::string key(40, 'k'), tail(190, 'v');
    // The continuation line fits the reader's limit by itself, but the key and value joined on one
    // line might not. The value is therefore shortened: with INI_MAX_LINE at 200 and a key of 40
    // bytes, 157 of the 190 characters are kept.
    const IniFile wide = IniFile::parse("[s]\n" + key + "=x\n  " + tail + "\n");
    const std::string kept = wide.read_text("s", key);
    EXPECT_EQ(kept, std::string(INI_MAX_LINE - 3 - key.size(), 'v'));
    EXPECT_EQ(IniFile::parse(wide.to_text()).read_text("s", key), kept);

    // A continuation comes under its key cut to 49 bytes; blanks at the cut are not kept.
    const std::string cut = std::string(45, 'k') + "\f\f\f\f";
    const IniFile blanks = IniFile::parse("[s]\n" + cut + "more=1\n  2\n");
    EXPECT_EQ(blanks.read_text("s", std::string(45, 'k')), "2");
    EXPECT_EQ(IniFile::parse(blanks.to_text()).to_text(), blanks.to_text());
}

TEST(IniFileTest, WritesIntoSaveAreaAndReadsBackExactly) {
    test::TempFolder save, data;
    test::write_file(data / "enganchado3hard.ini", "[notasazules]\n4=30\n[cant]\nnotas=1\n");
    SaveArea files(save.path(), data.path());

    auto ini = IniFile::load(files, "enganchado3hard.ini");
    ASSERT_TRUE(ini);
    ASSERT_TRUE(ini->write_number("notasazules", "4", 31.5));
    ASSERT_TRUE(ini->write_number("notasazulesduracion", "5", 12));
    // The sum is not exactly 0.3 in binary floating point. It compares equal after reading only if
    // enough digits are written, 17 in the general case.
    ASSERT_TRUE(ini->write_number("notasazules", "7", 0.1 + 0.2));
    // Outer blanks survive only inside quotes, and the value has quotes of its own, so this checks
    // that the two do not get mixed up.
    ASSERT_TRUE(ini->write_text("meta", "title", " Song \"one\" "));
    ASSERT_TRUE(ini->save(files, "enganchado3hard.ini"));

    EXPECT_EQ(test::read_file(data / "enganchado3hard.ini"),
              "[notasazules]\n4=30\n[cant]\nnotas=1\n");
    auto back = IniFile::load(files, "enganchado3hard.ini");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->read_number("notasazules", "4"), 31.5);
    EXPECT_EQ(back->read_number("notasazulesduracion", "5"), 12);
    EXPECT_EQ(back->read_number("notasazules", "7"), 0.1 + 0.2);
    EXPECT_EQ(back->read_number("cant", "notas"), 1);
    EXPECT_EQ(back->read_text("meta", "title"), " Song \"one\" ");
    // Writing an existing key changes it in place: the section is still first, with 4 going from
    // 30 to 31.5.
    EXPECT_EQ(back->to_text().find("[notasazules]\n4=31.5\n"), 0u) << "file order is kept";
}

TEST(IniFileTest, RefusesWritesTheReaderCouldNotGiveBack) {
    IniFile ini;
    // Each refusal matches a way the reader would lose data: a line break ends the value, a
    // semicolon after a blank starts a comment, and 300 bytes exceed a line. In names, "]" and "="
    // end the section or key early.
    EXPECT_FALSE(ini.write_text("s", "k", "two\nlines"));
    EXPECT_FALSE(ini.write_text("s", "k", "cut ; here"));
    EXPECT_FALSE(ini.write_text("s", "k", std::string(300, 'x')));
    EXPECT_FALSE(ini.write_number("s]", "k", 1));
    EXPECT_FALSE(ini.write_number("s", "k=1", 1));
    EXPECT_FALSE(ini.write_number("s", "", 1));
    EXPECT_FALSE(ini.write_text("s", "k", "cut\v; here"));
    EXPECT_FALSE(ini.write_text("s", "k", std::string("a\0b", 3)));
    EXPECT_EQ(ini.to_text(), "");

    // A semicolon with no blank before it is ordinary text, so it must be accepted and come back.
    ASSERT_TRUE(ini.write_text("s", "k", "v;w"));
    EXPECT_EQ(IniFile::parse(ini.to_text()).read_text("s", "k"), "v;w");
}

// Names the reader would cut, split or trim: each is refused, and a name at the limit is
// written and read back whole.
TEST(IniFileTest, RefusesNamesTheReaderCouldNotGiveBack) {
    // 49 bytes is the longest name that comes back whole; the cases below add one byte to it.
    const std::string longest(49, 's');
    struct Case {
        const char* what;
        std::string section, key;
    } cases[] = {
        {"section over 49 bytes", longest + "s", "k"},
        {"key over 49 bytes", "s", longest + "k"},
        {"key with a colon", "s", "a:b"},
        {"key with a form-feed edge", "s", "k\f"},
        {"key with a vertical-tab edge", "s", "\vk"},
        {"section with a form-feed edge", "\fs", "k"},
        {"key with a NUL", "s", std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        // A fresh object for each case, so the empty text afterwards shows that neither refused
        // write left even a section header behind.
        IniFile ini;
        EXPECT_FALSE(ini.write_number(c.section, c.key, 1)) << c.what;
        EXPECT_FALSE(ini.write_text(c.section, c.key, "v")) << c.what;
        EXPECT_EQ(ini.to_text(), "") << c.what;
    }
    IniFile ini;
    ASSERT_TRUE(ini.write_number(longest, longest, 2.5));
    // A colon splits a key but not a section name, so it is refused in one and allowed in the
    // other.
    ASSERT_TRUE(ini.write_text("time:s", "k", "v"));
    const IniFile back = IniFile::parse(ini.to_text());
    EXPECT_EQ(back.read_number(longest, longest), 2.5);
    EXPECT_EQ(back.read_text("time:s", "k"), "v");
}

TEST(IniFileTest, MissingFileLoadsNothing) {
    test::TempFolder save, data;
    SaveArea files(save.path(), data.path());
    EXPECT_FALSE(IniFile::load(files, "enganchado9easy.ini"));
    // A path that climbs out of the folders gives the same empty result as a file that does not
    // exist.
    EXPECT_FALSE(IniFile::load(files, "../enganchado9easy.ini"));
}

}  // namespace
}  // namespace lf
