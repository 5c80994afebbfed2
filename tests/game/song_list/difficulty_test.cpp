// The difficulty screen reached from a song card: normal selected whatever was played last,
// the three best scores, Play starting the song once after 155 frames with the difficulty in
// `cual`, two players, and presses that close the screen or do not.
#include "core/core_globals.h"
#include "core/playerprefs.h"
#include "songs/catalogue.h"
#include "songs/difficulty_screen.h"
#include "songs/dlc.h"
#include "songs/play_settings.h"
#include "songs/song_globals.h"
#include "songs/song_state.h"
#include "tests/game/song_list/song_list_rig.h"
#include "ui/radio_option.h"

namespace lf::test {
namespace {

struct DifficultyTest : SongListTest {
    // The difficulty screen of `song`, through its card.
    void open(int song) {
        at_home();
        songs::store_song_unlocked(*g, song);
        go("room_menu");
        auto* card = card_of(song);
        ASSERT_NE(card, nullptr);
        scroll_to(*card);
        tap(card->botonplay);
        g->run_frames(30);
        ASSERT_EQ(g->world().room_name(), "room_dificultad");
    }
    template <class T>
    Ref<T> option() {
        return g->world().first<T>();
    }
    auto play_button() { return g->world().first<songs::obj_jugar_popup>(); }
};

TEST_F(DifficultyTest, OpensOnNormalWithTheThreeBestScores) {
    at_home(true);
    core::playerprefs_set(*g, songs::best_score_key(2, 1), 1111);
    core::playerprefs_set(*g, songs::best_score_key(2, 3), 3333);
    core::globals(*g).duel.dificultad_string = "hard";  // the last song was played on hard
    songs::store_song_unlocked(*g, 2);
    go("room_menu");
    tap(card_of(2)->botonplay);
    g->run_frames(30);
    ASSERT_EQ(g->world().room_name(), "room_dificultad");
    EXPECT_EQ(option<ui::obj_botoneasy>()->cuanto, 1111);
    EXPECT_EQ(option<ui::obj_botonnormal>()->cuanto, 0);
    EXPECT_EQ(option<ui::obj_botonhard>()->cuanto, 3333);
    EXPECT_EQ(option<ui::obj_botonnormal>()->image_index, 1);
    EXPECT_EQ(option<ui::obj_botonhard>()->image_index, 0);
    EXPECT_EQ(core::globals(*g).duel.dificultad_string, "normal");
    EXPECT_EQ(option<ui::obj_player1>()->image_index, 1);
    g->run_frames(20);  // the Play button has grown into place
    shot("difficulty-screen");
}

TEST_F(DifficultyTest, PlayStartsTheSongOnce155FramesLaterWithItsDifficulty) {
    open(3);
    tap(option<ui::obj_botonhard>());
    tap(option<ui::obj_botonhard>());  // a second press on an option leaves the screen open
    EXPECT_EQ(core::globals(*g).duel.dificultad_string, "hard");
    ASSERT_EQ(g->world().room_name(), "room_dificultad");
    auto play = play_button();
    ASSERT_TRUE(play);
    const double px = play->x, py = play->y;
    tap_room(px, py);  // the click is on this release frame
    g->run_frames(20);
    tap_room(px, py);  // pressing Play twice starts the song once: where Play was is empty now
    g->run_frames(songs::kStartFrames - 20 - 2 - 1);  // the frames since the click, but one
    EXPECT_EQ(g->world().room_name(), "room_dificultad");
    g->step();
    EXPECT_EQ(g->world().room_name(), "room_cancion");
    EXPECT_EQ(songs::play_settings(*g).cual, "cancion33");
    EXPECT_FALSE(songs::play_settings(*g).archivo.empty());
}

TEST_F(DifficultyTest, TheTwoPlayerOptionOpensTheTwoPlayerRoom) {
    open(0);
    tap(option<ui::obj_player2>());
    EXPECT_EQ(option<ui::obj_player1>()->image_index, 0);
    EXPECT_TRUE(songs::two_players_chosen(g->world()));
    tap(play_button());
    g->run_frames(songs::kStartFrames + 5);
    EXPECT_EQ(g->world().room_name(), "room_dosjugadores");
    EXPECT_EQ(songs::play_settings(*g).cual, "cancion02");
}

TEST_F(DifficultyTest, AnOutdatedPackPlaysItsInstalledFilesWithoutWaiting) {
    at_home();
    Value& store = songs::dlc_state(*g)._dlc_json;
    ASSERT_TRUE(store["dlc"].contains("musica7_dlc"));
    store["dlc"]["musica7_dlc"]["version"] = 1;  // the server's is 2
    songs::rebuild_catalogue(*g);
    ASSERT_EQ(songs::song_data(*g, 7).instalado, songs::kOutdated);
    songs::store_song_unlocked(*g, 7);
    go("room_menu");
    auto* card = card_of(7);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->instalado, 1);
    scroll_to(*card);
    tap(card->botonplay);
    g->run_frames(30);
    ASSERT_EQ(g->world().room_name(), "room_dificultad");
    EXPECT_EQ(songs::globals(*g).cancion_instalada, 1);
    tap(play_button());
    EXPECT_EQ(play_button()->alarm[songs::kStartAlarm], songs::kStartFrames) << "no waiting";
}

TEST_F(DifficultyTest, APressOutsideThePopupGoesBackToTheList) {
    open(0);
    tap_screen(180, 780);
    g->run_frames(5);
    EXPECT_EQ(g->world().room_name(), "room_menu");
}

}  // namespace
}  // namespace lf::test
