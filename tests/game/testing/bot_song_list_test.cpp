// The test bot in the song list: at its start the first three songs that are not there yet
// are fetched and unlocked; then one card whose song is there or coming is played.
#include <gtest/gtest.h>

#include "core/playerprefs.h"
#include "songs/song_card_button.h"
#include "songs/song_globals.h"
#include "songs/song_state.h"
#include "tests/game/packs/pack_rig.h"
#include "tests/game/testing/testing_run.h"

namespace lf::test {
namespace {

struct BotSongList : TestingRun {
    BotSongList() {
        for (const auto& problem : server->load_pack_folder(LANEFALL_PACKS_DIR))
            ADD_FAILURE() << problem;
    }
};

TEST_F(BotSongList, TheFirstMissingSongsAreFetchedAndUnlockedAndOneCardIsPlayed) {
    played_once();
    HomeLaunch l(save, settings(true));
    Game& g = l.game;
    ASSERT_TRUE(l.run_until_room("room_menu", 2400)) << "the bot walks from the title";
    g.step();
    std::vector<int> missing;
    for (const auto& card : g.world().every<songs::obj_boton1>())
        if (!songs::song_data(g, card->cual).folder.empty()) missing.push_back(card->cual);
    ASSERT_GE(missing.size(), 3u) << "the packs 7, 8 and 9, not installed at the start";
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(songs::cancionEstaBloqueada(g, missing[i]), 1) << missing[i];

    ASSERT_TRUE(l.run_until_room("room_dificultad", 240)) << "a card was played";
    const Value& number = songs::globals(g).numero_cancion;
    ASSERT_TRUE(number.is_number());
    const int chosen = number.get<int>();
    EXPECT_EQ(songs::cancionEstaBloqueada(g, chosen), 1);
    EXPECT_TRUE(PackTest::downloads_done(g));
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(songs::song_data(g, missing[i]).music_ready) << missing[i];
    // One zip each: the unlock did not ask for a pack already coming.
    std::vector<std::string> zips;
    for (const auto& r : server->requests())
        if (r.path.ends_with(".zip")) zips.push_back(r.path);
    EXPECT_EQ(zips.size(), 3u);
}

}  // namespace
}  // namespace lf::test
