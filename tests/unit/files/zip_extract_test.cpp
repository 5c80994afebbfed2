/*
 * Builds small archives with libzip, unpacks them into a folder that already holds one file, and
 * checks both the reported result and what is on disk. A good archive must replace the folder of
 * the same name and leave its neighbours alone. A refused one, whether for an entry's path, a
 * link, a limit or not being a zip, must leave the destination as it was. The fixture's untouched
 * check covers the destination and also its parent, where an escaping entry would land.
 */
#include "platform/files/zip_extract.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <vector>

#include "tests/unit/files/temp_folder.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

struct ZipEntry {
    std::string name;
    std::string content;
    bool link = false;  // stored as a Unix symbolic link whose target is `content`
};

void make_zip(const fs::path& path, const std::vector<ZipEntry>& entries) {
    int code = 0;
    // Truncating lets one test write several archives to the same path without entries of the last
    // one staying in.
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(zip, nullptr);
    for (const ZipEntry& e : entries) {
        zip_int64_t index = 0;
        if (e.name.ends_with('/')) {
            index = zip_dir_add(zip, e.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // libzip reads this buffer only when the archive is closed, so the entries must stay
            // alive until then. The final 0 keeps libzip from freeing memory that the string owns.
            zip_source_t* source = zip_source_buffer(zip, e.content.data(), e.content.size(), 0);
            index = zip_file_add(zip, e.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        }
        ASSERT_GE(index, 0) << e.name << ": " << zip_strerror(zip);
        if (e.link) {
            // For Unix entries the file mode sits in the upper 16 bits of the attributes: S_IFLNK
            // | 0777 is 0xA1FF, stored as 0xA1FF0000.
            zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX,
                                             (S_IFLNK | 0777u) << 16);
        }
    }
    // Closing is what writes the archive, so a bad source shows up here.
    ASSERT_EQ(zip_close(zip), 0);
}

class ZipExtractTest : public ::testing::Test {
  protected:
    void SetUp() override { test::write_file(dest / "kept.txt", "kept"); }
    // The destination holds exactly its old file and no leftover temporary folder.
    void expect_untouched() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dest.path())) {
            names.push_back(e.path().filename().string());
        }
        EXPECT_EQ(names, std::vector<std::string>{"kept.txt"});
        EXPECT_FALSE(fs::exists(dest.path().parent_path() / escape));
    }

    test::TempFolder work, dest;
    // Where an escaping entry would land, named for this run so that no other file there
    // can be taken for one.
    std::string escape = "lf-zip-escape-" + std::to_string(::getpid());
    // Declared after the work folder because members are initialised in declaration order and this
    // one uses it.
    fs::path zip_path = work / "pack.zip";
};

TEST_F(ZipExtractTest, ExtractsFoldersAndFilesAndReplacesAnOldCopy) {
    test::write_file(dest / "musica3_dlc/stale.ini", "old version");
    make_zip(zip_path, {{"musica3_dlc/", ""},
                        {"musica3_dlc/musica3.ogg", std::string(100000, 'o')},
                        {"musica3_dlc/enganchado3hard.ini", "[cant]\nnotas=1\n"}});

    ZipResult result = extract_zip(zip_path, dest.path());
    ASSERT_TRUE(result.ok()) << result.error;
    // The archive has three entries, but the folder entry is not counted as a file.
    EXPECT_EQ(result.files, 2);
    EXPECT_EQ(test::read_file(dest / "musica3_dlc/enganchado3hard.ini"), "[cant]\nnotas=1\n");
    EXPECT_EQ(fs::file_size(dest / "musica3_dlc/musica3.ogg"), 100000u);
    // The old folder is replaced, not merged into: a file that the new archive lacks must be gone.
    EXPECT_FALSE(fs::exists(dest / "musica3_dlc/stale.ini"));
    EXPECT_EQ(test::read_file(dest / "kept.txt"), "kept");
    EXPECT_EQ(std::distance(fs::directory_iterator(dest.path()), fs::directory_iterator()), 2);
}

TEST_F(ZipExtractTest, RefusesEntriesLeavingTheFolderOrLinksAndWritesNothing) {
    struct Case {
        const char* why;
        ZipEntry bad;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"parent", {"../" + escape, "escape"}},
             {"nested parent", {"pack/../../" + escape, "escape"}},
             {"absolute", {(dest.path().parent_path() / escape).string(), "escape"}},
             {"backslash", {"..\\x", "escape"}},
             {"link", {"pack/link", "/etc/passwd", true}},
         }) {
        SCOPED_TRACE(c.why);
        // A harmless entry comes first, so an extractor that wrote entries as it met them would
        // leave pack/first.ini behind and fail the untouched check.
        make_zip(zip_path, {{"pack/first.ini", "fine"}, c.bad});
        ZipResult result = extract_zip(zip_path, dest.path());
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.files, 0);
        EXPECT_NE(result.error.find(c.bad.name), std::string::npos) << result.error;
        expect_untouched();
    }
}

TEST_F(ZipExtractTest, CapsEntryCountAndTotalSize) {
    // The two files add up to 1200 bytes: over a cap of 1000, but within one of exactly 1200. Both
    // limits are inclusive, as two entries also pass a maximum of 2.
    make_zip(zip_path, {{"pack/a", std::string(600, 'a')}, {"pack/b", std::string(600, 'b')}});

    EXPECT_FALSE(extract_zip(zip_path, dest.path(), {.max_entries = 1}).ok());
    expect_untouched();
    EXPECT_FALSE(extract_zip(zip_path, dest.path(), {.max_total_bytes = 1000}).ok());
    expect_untouched();
    ZipResult at_limits =
        extract_zip(zip_path, dest.path(), {.max_entries = 2, .max_total_bytes = 1200});
    EXPECT_TRUE(at_limits.ok()) << at_limits.error;
    EXPECT_EQ(at_limits.files, 2);
}

TEST_F(ZipExtractTest, ReportsFilesThatAreNotZips) {
    test::write_file(zip_path, "<html>not found</html>");
    ZipResult result = extract_zip(zip_path, dest.path());
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("pack.zip"), std::string::npos);
    EXPECT_FALSE(extract_zip(work / "missing.zip", dest.path()).ok());
    expect_untouched();
}

}  // namespace
}  // namespace lf
