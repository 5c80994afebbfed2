// The song list as a returning player sees it: cards in the song order with their ticks,
// unlock buttons and play buttons, the free song of the day on the home room, and screenshots
// of the list, a locked card and the unlock question.
#include "core/czoapi_transport.h"
#include "core/playerprefs.h"
#include "songs/catalogue.h"
#include "songs/play_settings.h"
#include "songs/song_globals.h"
#include "songs/song_list_daily.h"
#include "songs/song_state.h"
#include "songs/unlock.h"
#include "tests/game/song_list/song_list_rig.h"
#include "ui/back_controller.h"
#include "ui/message_box.h"

namespace lf::test {
namespace {

// Gives the song numbers in the builder's own card order. An empty slot becomes -1 instead of
// being left out, so a lost card shows up as a mismatch at its position; without a builder the
// list is empty.
std::vector<int> shown_songs(Game& g) {
    auto builder = g.world().first<songs::obj_creabotones>();
    std::vector<int> out;
    if (!builder) return out;
    for (const auto& card : builder->cards)
        out.push_back(card ? card->cual : -1);
    return out;
}

TEST(ProgressTicks, EachSetOfDoneDifficultiesHasItsFrame) {
    struct Case {
        bool easy, normal, hard;
        int frame;
    };
    // The frame is not a sum of bits: easy alone is 2, easy with hard is 4, and all three give 1.
    // That is why all eight combinations are written out.
    for (const Case& c :
         {Case{false, false, false, 0}, Case{true, true, true, 1}, Case{true, false, false, 2},
          Case{true, true, false, 3}, Case{true, false, true, 4}, Case{false, true, false, 5},
          Case{false, true, true, 6}, Case{false, false, true, 7}})
        EXPECT_EQ(songs::progress_tick_frame(c.easy, c.normal, c.hard), c.frame)
            << c.easy << c.normal << c.hard;
}

TEST(SongOfTheDay, ALockedSongIsKeptWhenADrawFindsOne) {
    struct Case {
        const char* name;
        std::vector<int> draws;  // indexes the draws give, in turn
        std::vector<int> unlocked;
        std::optional<int> expected;
    };
    const std::vector<int> songs = {0, 1, 2, 3};
    for (const Case& c : {
             // The song list is 0 to 3 in order, so a drawn index is also the song's number. In
             // the second case 0 and 1 are unlocked and skipped, and 3 is the answer. In the third
             // nothing locked ever turns up, so the fourth draw, 1, stands.
             Case{"the first draw locked", {2}, {}, 2},
             Case{"unlocked draws are passed over", {0, 1, 3}, {0, 1}, 3},
             Case{"every draw unlocked keeps the last", {0, 1, 0, 1}, {0, 1}, 1},
         }) {
        SCOPED_TRACE(c.name);
        size_t next = 0;
        // The index wraps around, so asking for more draws than a case lists repeats them instead
        // of reading past the end.
        auto draw = [&](int) { return c.draws[next++ % c.draws.size()]; };
        auto unlocked = [&](int s) {
            return std::find(c.unlocked.begin(), c.unlocked.end(), s) != c.unlocked.end();
        };
        EXPECT_EQ(songs::draw_song_of_the_day(songs, 4, draw, unlocked), c.expected);
    }
    // With no songs there is no answer, even though the draw would still give index 0.
    EXPECT_EQ(songs::draw_song_of_the_day(
                  {}, 4, [](int) { return 0; }, [](int) { return false; }),
              std::nullopt);
}

TEST_F(SongListTest, CardsFollowTheSongOrderWithEverySongOnce) {
    struct Case {
        std::vector<std::string> order;
        int cantidad;
        std::vector<int> shown;
    };
    at_home();
    // Ordered songs come first, then the ones left out, ascending. Order 4, 3 with cantidad 6
    // gives 4, 3, 0, 1, 2, 5, 6: seven cards, so cantidad is the highest song number and not the
    // count. The second case adds a repeat, a word and a number out of range, and all three are
    // dropped.
    for (const Case& c : {Case{{"4", "3"}, 6, {4, 3, 0, 1, 2, 5, 6}},
                          Case{{"4", "4", "x", "99", "3"}, 6, {4, 3, 0, 1, 2, 5, 6}},
                          Case{{"0", "1", "2", "3", "4", "5", "6", "9", "7", "8"},
                               10,
                               {0, 1, 2, 3, 4, 5, 6, 9, 7, 8, 10}}}) {
        SCOPED_TRACE(c.cantidad);
        ui::back_state(*g).back->ordenamiento_array = c.order;
        core::czoapi_globals(*g).cantidad_canciones = c.cantidad;
        // Going by way of the home room makes each case a new visit to the list, which builds its
        // cards from the order just set.
        go("room_inicio", 5);
        go("room_menu");
        EXPECT_EQ(shown_songs(*g), c.shown);
    }
    // Song 9 has neither a pack nor a built-in sound.
    auto* nine = card_of(9);
    // The last case's list, which runs up to song 10, is still open here; the shorter ones have no
    // card for song 9.
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->spr, "----------");
    EXPECT_EQ(nine->minutos, -1);
    EXPECT_FALSE(nine->botonplay);
}

TEST_F(SongListTest, EachCardOffersWhatItsTypeAndStateAllow) {
    at_home();
    go("room_menu");
    auto* free_song = card_of(0);
    auto* stars = card_of(4);
    auto* diamonds = card_of(1);
    ASSERT_TRUE(free_song && stars && diamonds);
    EXPECT_EQ(free_song->desbloqueada, 1);
    EXPECT_TRUE(free_song->botonplay);
    EXPECT_FALSE(free_song->boton_comprar);
    EXPECT_EQ(stars->desbloqueada, 0);
    EXPECT_FALSE(stars->botonplay);
    // The cast checks which kind of unlock button the card carries, not just that it has one.
    EXPECT_TRUE(stars->boton_comprar.as<songs::obj_comprar_estrellas>());
    EXPECT_FALSE(stars->boton_video);
    EXPECT_TRUE(diamonds->boton_video.as<songs::obj_comprar_video>());
    auto buy = diamonds->boton_comprar.as<songs::obj_comprar_diamantes>();
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->cual, 1);
    EXPECT_EQ(buy->cantidad, songs::song_diamond_price(*g, 1));
    EXPECT_GT(free_song->minutos * 60 + free_song->segundos, 0) << "a built-in song's length";
    // Scores at easy and hard tick those two; a later visit reads them again.
    core::playerprefs_set(*g, songs::best_score_key(0, 1), 1200);
    core::playerprefs_set(*g, songs::best_score_key(0, 3), 900);
    go("room_inicio", 5);
    go("room_menu");
    EXPECT_EQ(card_of(0)->index_tilde, 4);
    EXPECT_EQ(card_of(0)->todos_niveles_complet, 0);
}

TEST_F(SongListTest, PlayOpensTheDifficultyScreenUnlessTheRewardWaits) {
    at_home();
    core::playerprefs_set(*g, songs::best_score_key(0, 1), 1200);
    core::playerprefs_set(*g, songs::best_score_key(0, 2), 1300);
    core::playerprefs_set(*g, songs::best_score_key(0, 3), 900);
    go("room_menu");
    auto* card = card_of(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->index_tilde, 1);
    EXPECT_EQ(card->todos_niveles_complet, 1);
    auto reward = g->world().first<songs::obj_recompensa_cancion>();
    ASSERT_TRUE(reward);
    tap(card->botonplay);
    g->run_frames(10);
    EXPECT_EQ(g->world().room_name(), "room_menu") << "the reward is claimed first";
    tap(reward);
    g->run_frames(10);
    EXPECT_EQ(card->todos_niveles_complet, 2);
    tap(card->botonplay);
    g->run_frames(2);
    ASSERT_EQ(g->world().room_name(), "room_dificultad");
    // Play leaves the choice in two places, play_settings and the song globals, and both have to
    // name the same song.
    EXPECT_EQ(songs::play_settings(*g).cual, "cancion0");
    EXPECT_EQ(songs::globals(*g).numero_cancion, 0);
    EXPECT_EQ(songs::globals(*g).texto_band, songs::builtin_song_titles()[0]);
    EXPECT_EQ(songs::globals(*g).texto_remix_popup, "Medley 0") << "one space, from the translation";
    EXPECT_EQ(songs::globals(*g).cancion_instalada, 1);
    EXPECT_EQ(songs::play_settings(*g).soundfile_musica.name, "musica0");
}

TEST_F(SongListTest, TheFreeSongOfTheDayIsALockedSongShownUnlocked) {
    at_home();
    auto maker = g->world().first<songs::obj_crea_cancion_random>();
    ASSERT_TRUE(maker);
    ASSERT_TRUE(maker->card);
    const int song = maker->cancion;
    // Read the result against the name: 1 means unlocked, so anything else is a locked song.
    EXPECT_NE(songs::cancionEstaBloqueada(*g, song), 1) << "song 0 is the only one unlocked";
    EXPECT_TRUE(songs::song_music_installed(*g, song));
    EXPECT_EQ(maker->card->desbloqueada, 1);
    EXPECT_TRUE(maker->card->botonplay);
    EXPECT_EQ(g->world().count<songs::obj_boton1>(), 1);
    go("room_menu");
    // Only the home card was marked as unlocked. In the list the same song's card goes by the
    // stored state and is locked again.
    EXPECT_EQ(card_of(song)->desbloqueada, song == 0 ? 1 : 0) << "nothing is stored";
}

TEST_F(SongListTest, ATapFarFromTheLastTouchLeavesTheListWhereItIs) {
    at_home();
    go("room_menu");
    tap_screen(180, 760);
    g->run_frames(30);
    // The second tap lands 560 pixels above the first. Were it measured from the old touch point,
    // it would count as a drag and move the camera away from 0.
    tap_screen(180, 200);
    g->run_frames(30);
    EXPECT_DOUBLE_EQ(g->world().views[0].camera_y, 0);
}

TEST_F(SongListTest, ScreensOfTheListALockedCardAndTheUnlockQuestion) {
    at_home(true);
    go("room_menu", 60);
    shot("song-list");
    auto* locked = card_of(4);
    ASSERT_NE(locked, nullptr);
    scroll_to(*locked);
    shot("song-list-locked-card");
    auto* video = card_of(5);
    ASSERT_NE(video, nullptr);
    // The tap goes through view 0, so the card has to be scrolled into view before its button can
    // be hit.
    scroll_to(*video);
    tap(video->boton_video);
    g->run_frames(30);
    ASSERT_TRUE(g->world().exists<ui::obj_scr_mensaje>());
    shot("unlock-question");
}

}  // namespace
}  // namespace lf::test
