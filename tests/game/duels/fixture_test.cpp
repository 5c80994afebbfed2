// The duel screen on one phone: which syncs set it up again, what a failed score post does
// once the song plays, and a song that waits for its pack.
#include <algorithm>

#include "compete/challenge_send.h"
#include "compete/duel_fixture.h"
#include "duel_phones.h"
#include "songs/catalogue.h"
#include "songs/play/play_driver.h"
#include "songs/play_settings.h"
#include "songs/song_state.h"
#include "tests/support/fake_server/fake_server.h"
#include "ui/loading.h"

namespace lf::test {
namespace {

TEST(DuelScreen, OnlyASentChallengeTheRivalAcceptedSetsItUpAgainAndAFailedPostEndsTheSong) {
    SoloPhone t;
    Game& g = t.game();
    const int64_t other = t.server().add_user("other", "other-token");
    t.server().add_challenge(t.rival, t.p.id, kSong);
    ASSERT_TRUE(t.sync());
    compete::enter_fixture(g);
    ASSERT_TRUE(t.step_until([&] { return t.p.room == "room_fixture"; }, 10));
    t.step_until([] { return false; }, kFps);
    auto fixture = g.world().first<compete::obj_crea_botones_fixture>();
    ASSERT_TRUE(fixture && fixture->fixtureCancion);

    // The newest challenge the sync lists is the current one.
    struct Case {
        const char* what;
        bool sent;
        const char* status;
        bool set_up_again;
    };
    const Case cases[] = {
        {"a challenge sent and not answered yet", true, "PENDING", false},
        {"a challenge received and accepted", false, "ACCEPTED", false},
        {"a challenge sent and accepted", true, "ACCEPTED", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<compete::obj_fixture_cancion> card = fixture->fixtureCancion;
        if (c.sent)
            t.server().add_challenge(t.p.id, other, kSong, 2, c.status);
        else
            t.server().add_challenge(other, t.p.id, kSong, 2, c.status);
        ASSERT_TRUE(t.sync());
        t.p.step();
        EXPECT_EQ(!(fixture->fixtureCancion == card), c.set_up_again);
        EXPECT_EQ(t.p.duel().desafioId, Value(c.set_up_again ? t.server().challenges().back().id
                                                             : t.server().challenges().front().id));
    }

    // In the song, a failed post lets the song end the first time and gives up the second,
    // each releasing one hold.
    ASSERT_TRUE(t.step_until([&] { return t.p.room == "room_cancion"; }, 9 * kFps));
    t.p.step();
    auto driver = g.world().first<songs::obj_creanotas>();
    ASSERT_TRUE(driver);
    ui::scr_cargar(g, "one");
    ui::scr_cargar(g, "two");
    ui::scr_cargar(g, "three");
    const int holds = t.holds();
    compete::scr_callback_error_fin(*t.p.g.caller(), 500, "", "");
    EXPECT_TRUE(driver->unavez_pendiente);
    EXPECT_EQ(driver->alarm[songs::kDuelFinishAlarm], 12);
    EXPECT_EQ(t.holds(), holds - 1);
    compete::scr_callback_error_fin(*t.p.g.caller(), 500, "", "");
    EXPECT_EQ(t.holds(), holds - 2);
    EXPECT_TRUE(t.logged("Mostrando Toast: " + core::getTranslate(g, "err_cannot_envi_punt")));
    t.p.step();
    EXPECT_EQ(t.p.room, "room_inicio");
}

int shown(SoloPhone& t, const std::string& text) {
    return static_cast<int>(std::count_if(
        t.p.g.lines.begin(), t.p.g.lines.end(),
        [&](const std::string& l) { return l.find("scr_mensaje: " + text) != std::string::npos; }));
}

// A duel on a song whose pack is missing waits for the download (here about 10 s of it)
// instead of starting without it; a failed download is told once and leaves the screen.
TEST(DuelScreen, TheSongWaitsForItsPackAndAFailedDownloadLeaves) {
    SoloPhone t({"http_download_bytes_per_frame=700"}, [](FakeServer& s) {
        for (const auto& problem : s.load_pack_folder(LANEFALL_PACKS_DIR))
            ADD_FAILURE() << problem;
    });
    Game& g = t.game();
    ASSERT_TRUE(
        t.step_until([&] { return songs::song_data(g, 8).descriptor.is_object(); }, 10 * kFps))
        << "the pack list knows the packs";
    ASSERT_EQ(songs::song_data(g, 7).instalado, songs::kNotInstalled);

    t.server().fail_next("/dlc/cdz2/musica8_dlc_v1.zip", 1, 500);
    t.server().add_challenge(t.rival, t.p.id, 8);
    ASSERT_TRUE(t.sync());
    compete::enter_fixture(g);
    ASSERT_TRUE(t.step_until([&] { return t.p.room == "room_online"; }, 15 * kFps));
    EXPECT_EQ(t.p.entered_song, -1);
    const std::string failed = core::getTranslate(g, "err_descarg_canc_c");
    EXPECT_EQ(shown(t, failed), 1);

    t.server().add_challenge(t.rival, t.p.id, 7);
    ASSERT_TRUE(t.sync());
    compete::enter_fixture(g);
    ASSERT_TRUE(t.step_until([&] { return t.p.room == "room_cancion"; }, 20 * kFps));
    EXPECT_GT(t.p.entered_song - t.p.entered_fixture, 9 * kFps);
    EXPECT_EQ(songs::song_data(g, 7).instalado, songs::kInstalled);
    EXPECT_NE(songs::play_settings(g).archivo.find("musica7"), std::string::npos)
        << songs::play_settings(g).archivo;
    EXPECT_EQ(t.holds(), 0);
    EXPECT_EQ(shown(t, failed), 1);
}

}  // namespace
}  // namespace lf::test
