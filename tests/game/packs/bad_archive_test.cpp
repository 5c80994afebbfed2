// A pack zip from the server is refused whole when it could write outside its folder, is too
// large or too many, or cannot be played: a clear log line says why, the error callback gets
// the unpack error, and the packs already installed and the store stay as they were.
#include <gtest/gtest.h>

#include "platform/files/zip_extract.h"
#include "platform/files/zip_write.h"
#include "songs/pack_install.h"
#include "tests/game/packs/pack_rig.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

// Builds a zip in memory by way of a temporary file, since write_zip takes a path. The process id
// in the name keeps test processes running side by side apart, and the file is removed before
// returning, so the next call can use the same name.
std::string zip_bytes(const std::vector<ZipEntryData>& entries) {
    const fs::path file = fs::temp_directory_path() / ("lf-bad-pack-" + std::to_string(::getpid()));
    const std::string error = write_zip(file, entries);
    EXPECT_EQ(error, "");
    std::string bytes = file_bytes(file);
    fs::remove(file);
    return bytes;
}

// The music and a chart of song 7, taken from the made pack.
struct Parts {
    // Raw file bytes, ready to be used as the contents of zip entries.
    std::string music, chart;
};

using BadArchives = PackTest;

TEST_F(BadArchives, AreRefusedWithAReasonAndLeaveTheInstalledPacksAlone) {
    played_once();
    auto home = at_home();
    Game& g = home->game;
    // Song 9 is installed first so that each refusal has a real pack and a filled store that it
    // could damage.
    songs::scr_descargar_cancion(g, 9);
    ASSERT_TRUE(downloads_done(g));
    ASSERT_EQ(state_of(g, 9), songs::kInstalled);
    const std::string music9 = file_bytes(pack_folder(9) / "musica9.ogg");
    const std::string store = file_bytes(save / "dlc" / "dlc_local.json");

    // Real parts of a good pack 7, to put in bad zips.
    const fs::path good = save.parent_path() / ("lf-good-7-" + std::to_string(::getpid()));
    fs::create_directories(good);
    {
        const std::string zip = good / "p.zip";
        // The stream is a temporary that closes at the end of this statement, so the zip is fully
        // written before extract_zip opens it.
        std::ofstream(zip, std::ios::binary) << made_pack(7);
        ASSERT_TRUE(extract_zip(zip, good).ok());
    }
    const Parts p{file_bytes(good / "musica7_dlc" / "musica7.ogg"),
                  file_bytes(good / "musica7_dlc" / "enganchado7easy.ini")};
    // The parts are held in memory by now, so the folder can go.
    fs::remove_all(good);
    // Nothing creates this path in the test. If it exists after a download, an entry has escaped.
    const fs::path outside = save.parent_path() / ("lf-evil-" + std::to_string(::getpid()));
    const std::string dir = "musica7_dlc/";
    // One music file and one chart, both good. The cases that add to them are refused for the
    // added entry, not for a missing part.
    const std::vector<ZipEntryData> whole = {{dir + "musica7.ogg", p.music},
                                             {dir + "enganchado7easy.ini", p.chart}};
    // The extra entries go after the good ones, so a refusal must also leave nothing behind from
    // the entries that come before the bad one.
    auto with = [&](std::vector<ZipEntryData> extra) {
        std::vector<ZipEntryData> entries = whole;
        entries.insert(entries.end(), extra.begin(), extra.end());
        return zip_bytes(entries);
    };
    // Ends up with kPackMaxEntries plus the two good entries, so the count is over the limit by
    // two.
    std::vector<ZipEntryData> many = whole;
    for (int i = 0; i < songs::kPackMaxEntries; ++i)
        many.push_back({dir + "extra" + std::to_string(i) + ".txt", "x"});

    // The text in logged must appear in exactly one log line of its round, while what only names
    // the round in a failure message. The padding entry alone is one byte over kPackMaxBytes.
    struct Case {
        const char* what;
        std::string zip;
        const char* logged;
    } cases[] = {
        {"zip-slip", with({{dir + "../../lf-evil.txt", "evil"}}), "leaves the folder"},
        {"absolute path", with({{outside.string(), "evil"}}), "leaves the folder"},
        {"link", with({{dir + "musica7b.ogg", "/etc/passwd", true}}), "is a link"},
        {"another pack's folder", with({{"musica9_dlc/musica9.ogg", "overwritten"}}),
         "\"musica9_dlc\" is outside \"musica7_dlc/\""},
        {"the local store", with({{"dlc_local.json", "{}"}}), "\"dlc_local.json\" is outside"},
        {"too many entries", zip_bytes(many), "too many entries"},
        {"a bomb", with({{dir + "padding.bin", std::string(songs::kPackMaxBytes + 1, '\0')}}),
         "contents too large"},
        {"no music", zip_bytes({{dir + "enganchado7easy.ini", p.chart}}),
         "no music \"musica7.ogg\""},
        {"music that is no Ogg", zip_bytes({{dir + "musica7.ogg", "RIFF...."}, whole[1]}),
         "no music"},
        {"no chart that loads",
         zip_bytes({whole[0], {dir + "enganchado7hard.ini", "[cant]\nnotas=3\n"}}),
         "enganchado7hard.ini"},
        {"not a zip", "PK\x03\x04 broken", "not a readable zip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round serves its zip under the same name and version. That works because the round
        // before left the pack not installed, so song 7 can be asked for again.
        server->add_pack("musica7_dlc", 1, c.zip, Value{{"label", "Harbor Lights"}});
        // The counts below are for one round, so lines from the round before must go.
        log.clear();
        int codes = 0;
        core::set_debug_output(g, [&](const std::string& l) {
            log.push_back(l);
            if (l.find("refused") != std::string::npos) fprintf(stderr, "%s\n", l.c_str());
            // The comparison adds 0 or 1 for each line, so codes ends as the number of lines that
            // report the unpack error.
            codes += l.find("ERROR: | 0 | Error unziping zip file") != std::string::npos;
        });
        songs::scr_descargar_cancion(g, 7);
        ASSERT_TRUE(downloads_done(g));
        EXPECT_EQ(log_lines_with("dlc: pack refused, nothing installed: musica7_dlc"), 1);
        EXPECT_EQ(log_lines_with(c.logged), 1);
        EXPECT_EQ(codes, 1) << "the error callback gets the unpack result";
        EXPECT_EQ(state_of(g, 7), songs::kNotInstalled);
        EXPECT_EQ(songs::dlc_get_descriptor(g, "musica7_dlc")["version"], 0);
        EXPECT_FALSE(fs::exists(pack_folder(7)));
        // The working folder must be gone after a refusal too, not only after an install.
        EXPECT_FALSE(fs::exists(save / "dlc" / "_temp"));
        // Seen from save/dlc, the name musica7_dlc/../../lf-evil.txt leads to save/lf-evil.txt.
        // The level above is checked as well.
        EXPECT_FALSE(fs::exists(save.parent_path() / "lf-evil.txt"));
        EXPECT_FALSE(fs::exists(save / "lf-evil.txt"));
        EXPECT_FALSE(fs::exists(outside));
        // Comparing bytes catches a file that was overwritten in place, which a check for
        // existence would miss.
        EXPECT_EQ(file_bytes(pack_folder(9) / "musica9.ogg"), music9);
        EXPECT_EQ(file_bytes(save / "dlc" / "dlc_local.json"), store);
        EXPECT_EQ(state_of(g, 9), songs::kInstalled);
        // Message boxes still open are removed so that the next round starts without them.
        for (auto& box : g.world().every<ui::obj_scr_mensaje>())
            box->destroy();
    }
}

}  // namespace
}  // namespace lf::test
