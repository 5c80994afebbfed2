// The quick duel from the online screen: the star requirement and the connection decide
// whether a search starts, Cancel ends it, an opponent is "found" after 4 to 10 s and the duel
// screen follows; the computer's score comes from the song's reference pair, a strict win pays
// the requirement once, a loss or a tie pays nothing, the stars never change, and no web-API
// request goes out. A pack the drawn song needs bounds the wait for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "compete/bot_opponent.h"
#include "compete/duel_fixture.h"
#include "compete/duel_result.h"
#include "compete/quick_duel_handles.h"
#include "core/translate.h"
#include "core/user_data.h"
#include "songs/catalogue.h"
#include "songs/song_globals.h"
#include "tests/game/quickduel/quick_duel_rig.h"
#include "ui/cloud_popup.h"

namespace lf::test {
namespace {

// Drives whole quick duels through the rig's taps and steps, then compares the game's globals,
// balances, analytics events and server requests with what the duel should have done. A duel goes
// from the online screen through the search to the duel screen, the song and back to the duel
// screen for the result. The tests impose a song where they need a known one, and set the stars
// before asking, since these decide whether a search starts. Time is counted in game steps, 60 to
// the second, so waits are written as seconds times this constant.
constexpr int kFps = 60;

// Takes the expected wording from the running game's own translations, so it can be called only
// after open_online has set g.
std::string text(Game& g, const char* key) {
    return core::getTranslate(g, key);
}

// The case that starts a search comes last because its search is left running for the Cancel part
// below. The two refused cases must leave no search and no instaplay flag behind.
TEST_F(QuickDuelTest, StarsAndTheConnectionDecideWhetherASearchStartsAndCancelEndsIt) {
    open_online();
    const struct {
        const char* what;
        int stars;
        bool network;
        bool starts;
        std::string says;
    } cases[] = {
        {"one star short of normal", 1, true, false, "You need 2 stars"},
        {"offline", 5, false, false, text(*g, "no_conexion")},
        {"as many stars as normal needs", 2, true, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        set_stars(c.stars);
        g->platform().device().set_network(c.network);
        press_quick_duel<ui::obj_aleatorio_cuadro_normal>();
        // Offline, the button says so at once instead of asking.
        if (c.network) answer_ok();
        steps(20);
        EXPECT_EQ(search().exists(), c.starts);
        if (!c.says.empty()) {
            EXPECT_TRUE(box_says(*g, c.says));
        }
        // Picking the box stores the difficulty, so the value is there even when the search is
        // refused.
        EXPECT_EQ(core::getUserValue(*g, "aleatorio_dificultad"), Value(2));
        // A box left open would satisfy the next press_quick_duel at once, before the button had
        // answered.
        if (!c.starts) {
            close_boxes();
            EXPECT_EQ(duel().instaplay, 0);
        }
    }

    // Cancel, once the popup offers it: back on the online screen, nothing left over.
    steps(30);
    ASSERT_TRUE(g->world().exists<ui::obj_boton_no>());
    tap_first<ui::obj_boton_no>();
    ASSERT_TRUE(steps_until([&] { return !search(); }, 60));
    steps(60);
    EXPECT_EQ(room(), "room_online");
    EXPECT_FALSE(g->world().exists<ui::obj_creanubes>());
    EXPECT_FALSE(g->world().exists<ui::obj_oscuro>());
    EXPECT_EQ(duel().fixture_cuantos_diamantes, 2) << "the search's globals stay until a reset";
    EXPECT_EQ(events("bsolo_gofixture"), 0);
    // The search started with exactly the two stars it requires and took none of them.
    EXPECT_EQ(stars(), 2);
}

// The song count is itself a valid draw, so the range is 0 to last and holds last + 1 songs: with
// last at 9, ten different numbers. Lowest, highest and number of distinct draws together leave no
// room for a gap.
TEST_F(QuickDuelTest, TheDrawnSongIsAnyOfTheCatalogueBothEndsIncluded) {
    open_online();
    const int last = songs::cantidad_canciones(*g);
    ASSERT_GT(last, 0);
    std::set<int> drawn;
    for (int seed = 0; seed < 400; ++seed) {
        // A fixed seed before each draw makes the 400 draws the same on every run.
        g->rng().set_seed(static_cast<std::uint64_t>(seed));
        drawn.insert(compete::draw_quick_duel_song(*g));
    }
    EXPECT_EQ(*drawn.begin(), 0);
    EXPECT_EQ(*drawn.rbegin(), last);
    EXPECT_EQ(drawn.size(), static_cast<std::size_t>(last + 1));
    // This has to follow the random draws, because from here on the driver fixes the result.
    impose_song(4);
    EXPECT_EQ(compete::draw_quick_duel_song(*g), 4) << "the developers' driver decides";
}

TEST_F(QuickDuelTest, AWinIsFoundPlayedAndPaidOnceWithoutAWebRequest) {
    open_online(true);
    set_stars(3);
    impose_song(1);
    const long long diamonds_before = diamonds();
    // Opening the online screen may already have made requests, so only the growth from here is
    // judged.
    const int api_before = api_requests();
    ask_for_duel<ui::obj_aleatorio_cuadro_hard>();
    auto s = search();
    ASSERT_TRUE(s);
    const int opened = frame;
    // Kept as a copy because the search object is gone by the time the duel screen's arrival is
    // checked.
    const int s_found_after = s->encontrarOponenteEn;
    EXPECT_GE(s->encontrarOponenteEn, 4);
    EXPECT_LE(s->encontrarOponenteEn, 10);
    EXPECT_EQ(duel().instaplay, 1);
    EXPECT_EQ(duel().dificultad_string, "hard");
    EXPECT_EQ(duel().fixture_cuantos_diamantes, 3);
    EXPECT_EQ(duel().fixture_confrontation_id, Value::array({528219}));
    EXPECT_EQ(duel().fixture_cancion_nro, Value::array({1}));
    const auto handles = compete::opponent_handles(*g, "en");
    ASSERT_TRUE(duel().fixture_amigo_nombre.is_string());
    EXPECT_NE(
        std::find(handles.begin(), handles.end(), duel().fixture_amigo_nombre.get<std::string>()),
        handles.end());
    // The pair belongs to song 1, the imposed one; its second entry is the base of the computer's
    // score below.
    const compete::ReferencePair pair = compete::botduelo_get_puntajes(*g, 1);
    EXPECT_EQ(compete::quick_duel_globals(*g).top_puntajes, pair);
    steps(2 * kFps);
    EXPECT_EQ(s->contador, 2);
    screenshot("quick-duel-search.png");

    // The limit of 11 seconds lies just above the longest possible draw of 10.
    ASSERT_TRUE(steps_until([&] { return s->animacion > 0; }, 11 * kFps));
    EXPECT_NEAR(frame - opened, s->encontrarOponenteEn * kFps, 2);
    steps(30);
    EXPECT_FALSE(g->world().exists<ui::obj_boton_no>()) << "no Cancel once found";
    // With a draw of 4, the room is due (4 + 4) * 60 + 15 = 495 frames after opening, give or take
    // 3.
    ASSERT_TRUE(steps_until([&] { return room() == "room_fixture"; }, 5 * kFps));
    // Found, 4 s of "found", then the panel's quarter-second shrink.
    EXPECT_NEAR(frame - opened, (s_found_after + 4) * kFps + kFps / 4, 3);
    EXPECT_FALSE(search());
    ASSERT_TRUE(steps_until([&] { return room() == "room_cancion"; }, 10 * kFps));
    const songs::SongGlobals& sg = songs::globals(*g);
    EXPECT_EQ(sg.texto_remix_popup, core::getTranslate(*g, "enganchado") + sg.numero_cancion.dump())
        << "the word carries its own space";

    const int own = 10'000'000;  // above any best score
    end_song(own);
    ASSERT_TRUE(
        steps_until([&] { return g->world().exists<compete::obj_elganador>(); }, 20 * kFps));
    auto panel = g->world().first<compete::obj_elganador>();
    EXPECT_TRUE(panel->gano_local_user);
    EXPECT_EQ(duel().fixture_score_yo, own);
    // The computer gets 80 to 97 percent of the pair's second score, in whole numbers: 10000 there
    // allows 8000 to 9700.
    EXPECT_GE(duel().fixture_score_enemigo, pair[1] * 80 / 100);
    EXPECT_LE(duel().fixture_score_enemigo, pair[1] * 97 / 100);
    EXPECT_FALSE(g->world().exists<compete::obj_revancha_duelo>());
    EXPECT_TRUE(g->world().exists<compete::obj_volver_inicio_fixture>());
    steps(2 * kFps);
    // The prize equals the requirement, which is 3 for hard.
    EXPECT_EQ(diamonds(), diamonds_before + 3);
    EXPECT_EQ(panel->shown_count(), 3) << "the panel shows what it paid";
    screenshot("quick-duel-result.png");
    // The panel stays up for five more seconds, long enough to show a payment that repeats.
    steps(5 * kFps);
    EXPECT_EQ(diamonds(), diamonds_before + 3) << "paid once";
    EXPECT_EQ(stars(), 3);
    EXPECT_EQ(api_requests(), api_before);
    EXPECT_EQ(events("bsolo_creado"), 1);
    EXPECT_EQ(events("bsolo_gofixture"), 1);
    EXPECT_EQ(events("bsolo_ganado"), 1);
}

TEST_F(QuickDuelTest, ALossAndATiePayNothingAndLeaveTheStars) {
    open_online();
    // One star is just what easy asks for. As it is never spent, the second round can start with
    // the same star.
    set_stars(1);
    impose_song(2);
    const long long diamonds_before = diamonds();
    const struct {
        const char* what;
        bool tie;
    } cases[] = {{"a weak score loses", false}, {"a tie", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ask_for_duel<ui::obj_aleatorio_cuadro_easy>();
        ASSERT_TRUE(steps_until([&] { return room() == "room_cancion"; }, 30 * kFps));
        end_song(5000);
        // The duel screen also appears before the song, so the room alone is not enough;
        // fixture_finalizado marks the visit after it.
        ASSERT_TRUE(steps_until(
            [&] { return room() == "room_fixture" && duel().fixture_finalizado == 1; }, 15 * kFps));
        // The tie is made by hand, once the computer's score has been set and before the winner
        // panel appears to judge it.
        if (c.tie) duel().fixture_score_enemigo = duel().fixture_score_yo;
        ASSERT_TRUE(
            steps_until([&] { return g->world().exists<compete::obj_elganador>(); }, 6 * kFps));
        EXPECT_FALSE(g->world().first<compete::obj_elganador>()->gano_local_user);
        steps(3 * kFps);
        EXPECT_EQ(diamonds(), diamonds_before);
        EXPECT_EQ(stars(), 1);
        // The button leads to the title screen, so the way back to the online screen is walked
        // again for the next round.
        tap_first<compete::obj_volver_inicio_fixture>();
        ASSERT_TRUE(launch->run_until_room("room_inicio"));
        settle(*g);
        tap(*g->world().first<ui::obj_boton_online>());
        ASSERT_TRUE(launch->run_until_room("room_online"));
        settle(*g);
        steps(80);
    }
    // A tie is reported as a loss too, which makes two.
    EXPECT_EQ(events("bsolo_perdido"), 2);
    EXPECT_EQ(events("bsolo_ganado"), 0);
}

// Three searches for the same missing song: a download that fails, a download that is never
// queued, and one that succeeds. The first two must end alike, which the shared lambda checks.
TEST_F(QuickDuelTest, APackThatFailsOrNeverComesEndsTheSearchAndOneThatComesIsPlayed) {
    open_online();
    set_stars(1);
    impose_song(7);
    ASSERT_EQ(state_of(*g, 7), songs::kNotInstalled);
    const std::string failed = text(*g, "err_descarg_canc_c");
    auto ends_on_the_online_screen = [&](int limit) {
        ASSERT_TRUE(steps_until([&] { return !search(); }, limit));
        steps(60);
        EXPECT_EQ(room(), "room_online");
        EXPECT_TRUE(box_says(*g, failed));
        EXPECT_FALSE(g->world().exists<ui::obj_creanubes>()) << "the popup closes with it";
        // The message has to be closed before the darkening can be expected to be gone.
        close_boxes();
        steps(60);
        EXPECT_FALSE(g->world().exists<ui::obj_oscuro>());
    };

    // Only the next request for this pack fails, so the last search can download it from the same
    // path.
    server->fail_next("/dlc/cdz2/musica7_dlc_v1.zip", 1, 500);
    ask_for_duel<ui::obj_aleatorio_cuadro_easy>();
    ASSERT_TRUE(search());
    ends_on_the_online_screen(11 * kFps);

    // A stale pack list queues nothing: the wait after "found" is bounded.
    ui::back_state(*g).back->canciones_actualizadas = 0;
    ask_for_duel<ui::obj_aleatorio_cuadro_easy>();
    auto s = search();
    ASSERT_TRUE(s);
    // Both references are tested before use, since the search or its popup may disappear while the
    // steps run.
    ASSERT_TRUE(steps_until(
        [&] { return s && s->menuNubes && s->menuNubes->texto_2 == text(*g, "esperand_canc"); },
        15 * kFps));
    ends_on_the_online_screen((compete::kPackWaitSeconds + 2) * kFps);
    // The one request is the failed download; the search with the stale list asked for nothing.
    EXPECT_EQ(zips_asked().size(), 1u);

    ui::back_state(*g).back->canciones_actualizadas = 1;
    ask_for_duel<ui::obj_aleatorio_cuadro_easy>();
    ASSERT_TRUE(steps_until([&] { return room() == "room_fixture"; }, 20 * kFps));
    EXPECT_EQ(state_of(*g, 7), songs::kInstalled);
    // Of the three searches only the last one reached the duel screen.
    EXPECT_EQ(events("bsolo_gofixture"), 1);
}

}  // namespace
}  // namespace lf::test
