/*
 * Checks a file store with two roots: reads try the save folder first and then the shipped data
 * folder, while writes and deletes act on the save folder alone. The tests put files straight on
 * disk, call SaveArea, and compare what it returns with what is really there. Paths that lead out
 * of the roots are refused before anything is read or changed. Searches merge both roots by mask,
 * and the mask matching is also tested by itself at the end.
 */
#include "platform/files/save_area.h"

#include <gtest/gtest.h>

#include "platform/files/file_mask.h"
#include "tests/unit/files/temp_folder.h"

namespace lf {
namespace {

using test::read_file;
using test::TempFolder;
using test::write_file;

class SaveAreaTest : public ::testing::Test {
  protected:
    // The folders must stay declared before files, because members are initialised in this order
    // and files takes their paths.
    TempFolder save, data;
    SaveArea files{save.path(), data.path()};
};

TEST_F(SaveAreaTest, SaveAreaTakesPrecedenceAndWritesNeverTouchShippedData) {
    write_file(data / "chart.ini", "shipped");
    EXPECT_EQ(files.read_text("chart.ini"), "shipped");

    ASSERT_TRUE(files.write_text("chart.ini", "edited"));
    EXPECT_EQ(files.read_text("chart.ini"), "edited");
    EXPECT_EQ(read_file(data / "chart.ini"), "shipped");

    // Deleting removes the edited copy and so uncovers the shipped one, which is why the file
    // still exists afterwards. The second delete finds nothing in the save folder and returns
    // false.
    ASSERT_TRUE(files.delete_file("chart.ini"));
    EXPECT_EQ(files.read_text("chart.ini"), "shipped");
    EXPECT_FALSE(files.delete_file("chart.ini")) << "a shipped file cannot be deleted";
    EXPECT_TRUE(files.file_exists("chart.ini"));
}

TEST_F(SaveAreaTest, WriteCreatesParentsAndReplacesWholeFile) {
    ASSERT_TRUE(files.write_text("dlc/pack/notes.txt", "a much longer first text"));
    // The second text is shorter on purpose: if the file were written over without being cut, the
    // tail of the first would still follow it.
    ASSERT_TRUE(files.write_text("dlc/pack/notes.txt", "short"));
    EXPECT_EQ(read_file(save / "dlc/pack/notes.txt"), "short");
    EXPECT_FALSE(std::filesystem::exists(save / "dlc/pack/notes.txt.tmp"));
}

TEST_F(SaveAreaTest, RefusesPathsOutsideTheRoots) {
    write_file(save.path().parent_path() / "outside.txt", "secret");
    // The link lies inside the save folder but points outside it. "link/outside.txt" has no ".."
    // in it, so checking the text of the path is not enough to refuse it.
    std::filesystem::create_directory_symlink(save.path().parent_path(), save / "link");
    // "a/.." does not climb out, but it names the root itself, which delete_folder would otherwise
    // remove with everything in it.
    for (const char* bad : {"", "/etc/passwd", "../outside.txt", "dlc/../../outside.txt", "a/..",
                            "link/outside.txt"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(files.read_text(bad));
        EXPECT_FALSE(files.file_exists(bad));
        EXPECT_FALSE(files.write_text(bad, "x"));
        EXPECT_FALSE(files.create_folder(bad));
        EXPECT_FALSE(files.delete_folder(bad));
    }
    EXPECT_TRUE(files.find_files("../*.txt").empty());
    EXPECT_EQ(read_file(save.path().parent_path() / "outside.txt"), "secret");
    // The file lies beside the temporary folder and not in it, so the test has to remove it
    // itself.
    std::filesystem::remove(save.path().parent_path() / "outside.txt");
}

TEST_F(SaveAreaTest, FoldersCreateAndDeleteRecursivelyInSaveAreaOnly) {
    ASSERT_TRUE(files.create_folder("dlc/_temp/deep"));
    ASSERT_TRUE(files.write_text("dlc/_temp/deep/f.zip", "z"));
    EXPECT_TRUE(files.folder_exists("dlc/_temp"));
    // The folder still holds deep/f.zip, so the delete has to be recursive. It must stop at the
    // folder named and leave its parent dlc.
    EXPECT_TRUE(files.delete_folder("dlc/_temp"));
    EXPECT_FALSE(files.folder_exists("dlc/_temp"));
    EXPECT_TRUE(files.folder_exists("dlc"));

    write_file(data / "music/a.ogg", "a");
    EXPECT_TRUE(files.folder_exists("music"));
    // A shipped folder is visible to folder_exists but cannot be deleted, just like a shipped
    // file.
    EXPECT_FALSE(files.delete_folder("music"));
    EXPECT_TRUE(std::filesystem::exists(data / "music/a.ogg"));
}

TEST_F(SaveAreaTest, FindsFilesByMaskInBothRootsOnceEachSorted) {
    write_file(data / "musica2.ogg", "");
    write_file(data / "musica10.ogg", "");
    write_file(save / "musica2.ogg", "");
    write_file(save / "enganchado1easy.ini", "");
    std::filesystem::create_directories(save / "musica_folder");
    write_file(save / "dlc/musica3_dlc/enganchado3hard.ini", "");
    write_file(save / "dlc/musica3_dlc/musica3.ogg", "");

    // musica2.ogg is in both roots but listed once, musica_folder matches but is a folder, and
    // musica3.ogg lies deeper than the search goes. The order is by character, not by number, so
    // "musica10" comes before "musica2".
    EXPECT_EQ(files.find_files("musica*"),
              (std::vector<std::string>{"musica10.ogg", "musica2.ogg"}));
    EXPECT_EQ(files.find_files("*.ini"), (std::vector<std::string>{"enganchado1easy.ini"}));
    EXPECT_EQ(files.find_files("dlc/musica3_dlc/*.ini"),
              (std::vector<std::string>{"dlc/musica3_dlc/enganchado3hard.ini"}));
    EXPECT_TRUE(files.find_files("dlc/missing/*").empty());
    // list_folder gives bare names, whereas find_files puts the folder in front of each result.
    EXPECT_EQ(files.list_folder("dlc/musica3_dlc"),
              (std::vector<std::string>{"enganchado3hard.ini", "musica3.ogg"}));
}

TEST(FileMaskTest, MatchesStarsAndQuestionMarks) {
    struct Case {
        const char* mask;
        const char* name;
        bool matches;
    };
    // The mask must cover the whole name, a star may stand for nothing, and a question mark takes
    // exactly one character. "*a*b" fails on "ab_a" because the name goes on after its last b.
    for (const Case& c : std::initializer_list<Case>{
             {"*.ini", "enganchado1easy.ini", true},
             {"*.ini", "enganchado1easy.ini.bak", false},
             {"musica*", "musica", true},
             {"musica*", "xmusica1", false},
             {"*a*b*", "xxaxxbxx", true},
             {"*a*b", "ab_a", false},
             {"song?.ogg", "song1.ogg", true},
             {"song?.ogg", "song12.ogg", false},
             {"*", "", true},
             {"", "x", false},
         }) {
        EXPECT_EQ(mask_matches(c.mask, c.name), c.matches) << c.mask << " vs " << c.name;
    }
}

}  // namespace
}  // namespace lf
