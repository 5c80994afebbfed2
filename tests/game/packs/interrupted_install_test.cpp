// A program killed in the middle of a pack install leaves the installed state readable at the
// next start: the store still names the version it had, the pack folder is whole (the old
// copy is put back when the kill came after it was set aside) and the download folder is gone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/zip_extract.h"
#include "platform/files/zip_write.h"
#include "songs/dlc_download.h"
#include "songs/pack_install.h"
#include "songs/song_state.h"
#include "tests/game/packs/pack_rig.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

using InterruptedInstall = PackTest;

// Pack 7 again as version 2, told apart by a file of its own.
std::string second_version(const fs::path& work) {
    fs::create_directories(work);
    const fs::path zip = work / "v1.zip";
    std::ofstream(zip, std::ios::binary) << made_pack(7);
    EXPECT_TRUE(extract_zip(zip, work / "x").ok());
    std::vector<ZipEntryData> entries;
    for (const auto& f : fs::directory_iterator(work / "x" / "musica7_dlc"))
        entries.push_back({"musica7_dlc/" + f.path().filename().string(), file_bytes(f.path())});
    entries.push_back({"musica7_dlc/version.txt", "2"});
    EXPECT_EQ(write_zip(work / "v2.zip", entries), "");
    std::string bytes = file_bytes(work / "v2.zip");
    fs::remove_all(work);
    return bytes;
}

TEST_F(InterruptedInstall, LeavesThePreviousInstalledStateReadableAtTheNextStart) {
    played_once();
    {
        auto home = at_home();
        songs::scr_descargar_cancion(home->game, 7);
        ASSERT_TRUE(downloads_done(home->game));
    }
    server->add_pack("musica7_dlc", 2, second_version(save.parent_path() / "lf-v2-work"),
                     Value{{"label", "Harbor Lights"}});
    for (const char* step : {"unpacked", "set aside", "moved"}) {
        SCOPED_TRACE(step);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The program updates pack 7 and is killed at the step.
            auto home = at_home();
            Game& g = home->game;
            g.state<songs::PackInstallSteps>().reached = [step](std::string_view at) {
                if (at == step) ::kill(::getpid(), SIGKILL);
            };
            auto back = ui::back_state(g).back;
            songs::dlc_download(*back, songs::dlc_get_descriptor(g, "musica7_dlc"), {}, {}, {});
            for (int i = 0; i < 600; ++i)
                g.step();
            ::_exit(3);  // never killed: the step was not reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

        auto next = at_home();
        Game& g = next->game;
        const Value d = songs::dlc_get_descriptor(g, "musica7_dlc");
        EXPECT_EQ(d["version"], 1) << "the store read at the start names the old version";
        EXPECT_EQ(state_of(g, 7), songs::kOutdated);
        EXPECT_FALSE(fs::exists(save / "dlc" / "_temp"));
        EXPECT_TRUE(fs::is_regular_file(pack_folder(7) / "musica7.ogg"));
        EXPECT_TRUE(fs::is_regular_file(pack_folder(7) / "enganchado7hard.ini"));
        EXPECT_EQ(fs::exists(pack_folder(7) / "version.txt"), std::string(step) == "moved")
            << "the old copy until the new one was in place";
        EXPECT_TRUE(songs::song_data(g, 7).music_ready);
    }
}

}  // namespace
}  // namespace lf::test
