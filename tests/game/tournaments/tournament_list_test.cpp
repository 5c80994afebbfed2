// The tournaments screen against the fake server: running and finished cards with their
// countdowns and buttons, the layout of both lists, the welcome, and the pending-prize dot.
#include <filesystem>

#include "compete/tournament_room.h"
#include "compete/tournament_values.h"
#include "core/core_globals.h"
#include "core/playerprefs.h"
#include "core/user_data.h"
#include "platform/root/platform.h"
#include "tests/game/tournaments/tournament_screen.h"
#include "ui/message_box.h"
#include "ui/move_view.h"

namespace lf::test {
namespace {

using compete::obj_torneo;

// Unlike TournamentGame, this fixture leaves the welcome unseen, because one test is about that
// first visit. The tests that want the list without it set kWelcomeShownKey themselves, before
// opening the room.
struct TournamentList : ::testing::Test {
    // Must stay the first member: `game` and `server` are references into it, and members are
    // initialised in declaration order.
    OnlineGame g{"", {}, true};
    Game& game = g.game();
    FakeServer& server = g.server();
    std::int64_t me = -1;

    void SetUp() override {
        ASSERT_TRUE(wait_for_account(g));
        me = own_id(game);
    }
    // Starts the tournament 60 s in the past and adds those 60 s to its length, so it ends
    // `seconds_left` from now: 210 gives a length of 270.
    std::int64_t running(std::int64_t seconds_left, const std::string& name = "HOUR",
                         std::int64_t song = 2) {
        TournamentSeed seed;
        seed.name = name;
        seed.started_at = server.now() - 60;
        seed.seconds = seconds_left + 60;
        seed.song = song;
        seed.prize_1 = 50;
        seed.prize_2 = 30;
        seed.prize_3 = 10;
        return server.add_tournament(seed);
    }
    // A tournament that ended an hour ago, in which the player placed `place` of 5.
    std::int64_t finished(int place) {
        TournamentSeed seed;
        seed.started_at = server.now() - 7200;
        seed.seconds = 3600;
        seed.song = 4;
        seed.prize_1 = 50;
        seed.prize_2 = 30;
        seed.prize_3 = 10;
        const std::int64_t t = server.add_tournament(seed);
        // Scores fall as i grows (999, 998, ...), so i is also the rank and the player takes the
        // slot `place`.
        for (int i = 1; i <= 5; ++i) {
            // With i below 10, t * 10 + i differs for each pair, so rivals of two tournaments
            // never share a name.
            const std::int64_t who =
                i == place ? me : server.add_user("rival" + std::to_string(t * 10 + i), "");
            server.add_tournament_score(t, who, 1000 - i);
        }
        return t;
    }
    // A failed ASSERT leaves only this helper; the calling test is marked failed but runs on.
    void shot(const char* name) {
        std::filesystem::create_directories(ARTEFACT_DIR);
        std::string error;
        ASSERT_TRUE(game.platform().screenshot(std::string(ARTEFACT_DIR) + "/" + name, error))
            << error;
    }
};

// Covers three kinds of card: running without a score (Play), running with a score (View
// positions) and ended with a prize to claim.
TEST_F(TournamentList, RunningAndFinishedCardsWithTheirCountdownsAndButtons) {
    core::setUserValue(game, compete::kWelcomeShownKey, 1);
    const auto hourly = running(210);
    const auto daily = running(2 * 86400 + 5 * 3600 + 40 * 60, "DAILY", 5);
    server.add_tournament_score(daily, me, 4321);
    const auto won = finished(1);
    ASSERT_TRUE(open_tournaments(g, 3));

    auto h = card_of(game, hourly), d = card_of(game, daily), w = card_of(game, won);
    ASSERT_TRUE(h && d && w);
    // 210 s is 03:30, and the first tick, which open_tournaments waits for, has already taken one
    // second.
    EXPECT_EQ(h->tiempo_restante, "03:29 Hs");
    EXPECT_TRUE(dynamic_cast<compete::obj_jugar_torneo*>(h->boton.get()));
    EXPECT_EQ(h->premio_1, 50);
    EXPECT_EQ(d->tiempo_restante, "2 D : 5 Hs");
    EXPECT_EQ(d->mi_score, 4321);
    EXPECT_TRUE(dynamic_cast<compete::obj_boton_rank_torneo*>(d->boton.get()));
    EXPECT_EQ(d->num_participantes, 1);
    EXPECT_EQ(w->torneo_finalizado, 1);
    EXPECT_EQ(w->premio, 50);
    EXPECT_EQ(w->recompensa, 1);
    EXPECT_TRUE(w->boton_recompensa.exists());
    // An ended card has no countdown text at all, rather than one at zero.
    EXPECT_FALSE(w->tiempo_restante.has_value());
    // Running cards from the loader down, the finished list two card pitches below it.
    const double top = compete::kLoaderY;
    EXPECT_EQ(h->y, top);
    EXPECT_EQ(d->y, top + compete::kCardPitch);
    EXPECT_EQ(w->y, top + 2 * compete::kCardPitch);

    // 60 frames are one second. The hourly card drops to 03:28, while the daily text shows only
    // days and hours and so stays the same.
    game.run_frames(60);
    EXPECT_EQ(h->tiempo_restante, "03:28 Hs");
    EXPECT_EQ(d->tiempo_restante, "2 D : 5 Hs");
    shot("tournaments-list.png");
    // Scrolled down to the finished card with its claim.
    game.world().first<ui::obj_move_view>()->y = 300;
    game.run_frames(2);
    shot("tournaments-list-finished.png");
}

// The finished list has no fixed place: it starts one pitch below the last running card, at 3
// pitches here against 2 in the test above.
TEST_F(TournamentList, ThreeRunningCardsPushTheFinishedListDown) {
    core::setUserValue(game, compete::kWelcomeShownKey, 1);
    // Braced initialisers run left to right, so ids[i] is the i-th tournament created, which the
    // loop below relies on.
    const std::int64_t ids[] = {running(3000), running(4000), running(5000)};
    const auto done = finished(5);
    ASSERT_TRUE(open_tournaments(g, 4));
    auto f = card_of(game, done);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(card_of(game, ids[i])->y, compete::kLoaderY + i * compete::kCardPitch);
    EXPECT_EQ(f->y, compete::kLoaderY + 3 * compete::kCardPitch);
    // Fifth place: a claim of no diamonds, its button at the card's button spot.
    EXPECT_EQ(f->premio, 0);
    ASSERT_TRUE(f->boton_recompensa.exists());
    EXPECT_EQ(f->boton_recompensa->y, f->button_y());
}

// With 45 s left the card is calculating from its first tick, so it gets neither a button nor a
// date for a reminder.
TEST_F(TournamentList, ACardThatOpensInItsLastStretchHasNoButtonAndStopsAtZero) {
    core::setUserValue(game, compete::kWelcomeShownKey, 1);
    const auto short_one = running(45);
    ASSERT_TRUE(open_tournaments(g, 1));
    auto s = card_of(game, short_one);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->calculando());
    EXPECT_FALSE(s->boton.exists());
    EXPECT_EQ(s->tiempo_restante, "00::44");
    EXPECT_FALSE(s->fecha_notificacion.has_value());
    // 50 seconds for the 44 that are left, so the count would go below zero if it did not stop.
    game.run_frames(60 * 50);
    EXPECT_EQ(s->tiempo_restante, "00::00");
    // Reaching zero does not end the calculating state for a card opened this late.
    EXPECT_TRUE(s->calculando());
}

TEST_F(TournamentList, WelcomeOnTheFirstVisitOnly) {
    // With no cards to wait for, this can return as soon as the room name matches, hence the extra
    // frames before looking for the message.
    ASSERT_TRUE(open_tournaments(g, 0));
    game.run_frames(5);
    auto box = game.world().first<ui::obj_scr_mensaje>();
    ASSERT_TRUE(box);
    EXPECT_NE(box->txt.find("Welcome to the Tournaments"), std::string::npos) << box->txt;
    // Already stored while the message is still open, so the visit counts as seen without closing
    // it.
    EXPECT_EQ(core::getUserValue(game, compete::kWelcomeShownKey), Value(1));
    // Removed by hand so that the last check can only find a newly created message.
    box->destroy();
    ASSERT_TRUE(open_tournaments(g, 0));
    game.run_frames(5);
    EXPECT_FALSE(game.world().exists<ui::obj_scr_mensaje>());
}

TEST_F(TournamentList, OfflineGoesHomeWithAToast) {
    game.platform().device().set_network(false);
    // Goes to the room directly, since open_tournaments would wait for the game to stay in
    // room_torneos.
    game.world().room_goto("room_torneos");
    ASSERT_TRUE(g.step_until([&] { return game.world().room_name() == "room_inicio"; }, 120));
    // The game must turn back before asking the server for the list.
    EXPECT_TRUE(g.server().requests_to(FakeServer::api_path("tournament")).empty());
}

}  // namespace
}  // namespace lf::test

namespace lf::test {
namespace {

// The testers' Z key shortens hours and minutes countdowns, and only in a testing run.
TEST(TournamentKeys, ZShortensCountdownsOnlyInATestingRun) {
    // Each pass builds its own game and server, so the shortened countdown of one cannot reach the
    // other.
    for (const bool testing : {false, true}) {
        SCOPED_TRACE(testing);
        OnlineGame g{"", {"hardware_keyboard_attached=true"}};
        Game& game = g.game();
        ASSERT_TRUE(wait_for_account(g));
        core::setUserValue(game, compete::kWelcomeShownKey, 1);
        core::globals(game).testing = testing;
        TournamentSeed seed;
        seed.started_at = g.server().now() - 60;
        // The first 60 s have passed already, which leaves 5:07:30.
        seed.seconds = 60 + 5 * 3600 + 7 * 60 + 30;
        const auto t = g.server().add_tournament(seed);
        ASSERT_TRUE(open_tournaments(g, 1));
        // The key is held for one step, so a frame runs while it is down.
        game.input().key_down(key::of_char('z'));
        game.step();
        game.input().key_up(key::of_char('z'));
        game.run_frames(61);
        // Two seconds have been counted by now, giving 5:07:28. In a testing run the same moment
        // reads 5:04:09, which is 3 min 19 s less.
        EXPECT_EQ(card_of(game, t)->tiempo_restante, testing ? "5:04:09 Hs" : "5:07:28 Hs");
    }
}

// A pending prize lights the history control's dot; the finished list clears the counter.
TEST(TournamentKeys, PendingPrizesLightTheHistoryDot) {
    OnlineGame g{};
    Game& game = g.game();
    ASSERT_TRUE(wait_for_account(g));
    core::setUserValue(game, compete::kWelcomeShownKey, 1);
    // "sumar" adds one and returns the new count; "chequear" returns it without clearing it;
    // another word gives no value.
    EXPECT_EQ(compete::scr_check_notificaciones(game, "sumar"), 1);
    EXPECT_EQ(compete::scr_check_notificaciones(game, "chequear"), 1);
    EXPECT_EQ(compete::scr_check_notificaciones(game, "other"), std::nullopt);
    TournamentSeed seed;
    seed.started_at = g.server().now() - 60;
    g.server().add_tournament(seed);
    g.server().delay("tournament/history", 150);  // the running list answers first
    ASSERT_TRUE(open_tournaments(g, 1));
    game.run_frames(5);
    auto history = game.world().first<compete::obj_historial_torneos>();
    ASSERT_TRUE(history);
    EXPECT_EQ(history->circulo_rojo, 1);
    // The counter is back to 0 while the dot checked just above is still lit, so the dot keeps its
    // own state and does not follow the counter down.
    EXPECT_EQ(compete::scr_check_notificaciones(game, "chequear"), 0);
}

}  // namespace
}  // namespace lf::test
