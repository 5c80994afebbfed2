/*
 * Drives the screen that follows a song in two setups: a game with a few bare rooms, and a whole
 * game talking to a fake server. A test writes the results and any tournament or duel flags into
 * the shared play globals and settings, creates obj_fin, runs frames, then reads either the
 * objects that were laid out or the requests the server logged. The flags go in before obj_fin is
 * made, because they decide which rows, buttons and posts follow. The result rows come about a
 * second after opening, so checks on them run at least 61 frames or step until the object exists.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/core_globals.h"
#include "core/percent_text.h"
#include "core/playerprefs.h"
#include "core/print.h"
#include "core/translate.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "social/czoapi_hash.h"
#include "songs/play/end_badges.h"
#include "songs/play/end_buttons.h"
#include "songs/play/end_precision.h"
#include "songs/play/end_rows.h"
#include "songs/play/end_screen.h"
#include "songs/play/play_globals.h"
#include "songs/play/position_label.h"
#include "songs/play_settings.h"
#include "songs/song_globals.h"
#include "tests/game/api/online_game.h"
#include "tests/support/temp_dir/temp_dir.h"

namespace lf {
namespace {

using songs::obj_fin;
using songs::obj_puesto_fin_cancion;

// The second decimal is rounded, not cut: 2 of 3 is 66.666... and reads "66.67". A whole result
// drops its decimals, so 45 of 60 reads "75". With no notes ended, 5 of 0 gives 0 instead of a
// division by zero.
TEST(EndFigures, PercentagesHaveTwoDecimalsUnlessWhole) {
    const struct {
        int hits, ended;
        const char* text;
    } cases[] = {{47, 60, "78.33"}, {45, 60, "75"},  {60, 60, "100"}, {0, 60, "0"},
                 {5, 0, "0"},       {1, 3, "33.33"}, {2, 3, "66.67"}};
    for (const auto& c : cases)
        EXPECT_EQ(core::percent_text(songs::hit_percentage(c.hits, c.ended)), c.text)
            << c.hits << "/" << c.ended;
}

// A phone with plain rooms standing in for the play rooms, the end screen opened over one.
class EndScreen : public ::testing::Test {
  protected:
    // Starts the game in the named room. It returns void because ASSERT_TRUE can only be used in
    // functions that do. The platform is attached before the prefs are set up and before the room
    // starts, and the last step lets the room begin before a test puts objects in it.
    void open(const char* room) {
        PlatformSetup ps;
        ps.save_dir = save_.path();
        ps.data_dir = LANEFALL_SOURCE_DATA_DIR;
        std::string error;
        auto platform = Platform::open(game_.platform_host(), ps, error);
        ASSERT_TRUE(platform) << error;
        game_.attach_platform(std::move(platform));
        core::set_debug_output(game_, [](const std::string&) {});
        core::install_print(game_);
        core::playerprefs_system_init(game_);
        for (const char* name :
             {"room_cancion", "room_dosjugadores", "room_inicio", "room_torneos"}) {
            // The rooms carry nothing but a name. They are the places the buttons lead to, so a
            // test can tell from the room name alone where a tap went.
            RoomDef r;
            r.name = name;
            game_.rooms().add(r);
        }
        game_.start(room);
        game_.step();
    }
    songs::PlayGlobals& play() { return songs::play_globals(game_); }
    // Runs one second plus one frame, so the rows and buttons are already laid out when it
    // returns. A test that must look at the screen before that creates obj_fin itself.
    Ref<obj_fin> finish() {
        auto fin = game_.world().create<obj_fin>(kCanvasWidth / 2, kCanvasHeight / 2, -1000);
        game_.run_frames(61);
        return fin;
    }
    // Reads the text of the first row of a type. A missing row gives "(none)", so the comparison
    // fails with a readable message instead of going through an empty Ref.
    template <class Row>
    std::string row() {
        auto r = game_.world().first<Row>();
        return r ? r->cual : "(none)";
    }
    test::TempDir save_{"end-screen"};  // goes after the game
    // Members are destroyed in reverse order, so the game is gone before the folder it saves into
    // is removed.
    Game game_;
};

// The 47 hits of 60 notes reach the row as "78.33 %", while fin->porcentaje keeps the unrounded
// value. The second player's score row must be absent in this room.
TEST_F(EndScreen, OnePlayerRowsShowTheResultsASecondAfterOpening) {
    open("room_cancion");
    play().puntaje = 1234;
    play().acertadas = 47;
    play().notasabajo = 60;
    play().combomax = 21;
    play().miss = 13;
    play().diamantesrecolectados = 3;
    // Made here rather than by finish(), because the next check needs the moment before any frame
    // has run.
    auto fin = game_.world().create<obj_fin>(kCanvasWidth / 2, kCanvasHeight / 2, -1000);
    EXPECT_FALSE(game_.world().exists<songs::obj_parentpalabras>());
    game_.run_frames(61);
    EXPECT_DOUBLE_EQ(fin->porcentaje, 47 * 100.0 / 60);
    EXPECT_EQ(row<songs::obj_scorefin>(), "1234");
    EXPECT_EQ(row<songs::obj_combomax>(), "21");
    EXPECT_EQ(row<songs::obj_scorepresicion>(), "78.33 %");
    EXPECT_EQ(row<songs::obj_erradas>(), "13");
    EXPECT_EQ(row<songs::obj_diamantes_final>(), "x3");
    EXPECT_FALSE(game_.world().exists<songs::obj_scorefinp2>());
}

// Compares with the count read beforehand, so the starting value does not matter. The test leaves
// the first screen in place while the second runs its 61 frames, so a total of exactly two also
// shows that a screen does not count its song again.
TEST_F(EndScreen, EachFinishedSongCountsAsCompleted) {
    open("room_cancion");
    const int before = core::getUserValue(game_, "canciones_completadas", 0).get<int>();
    finish();
    finish();
    EXPECT_EQ(core::getUserValue(game_, "canciones_completadas", 0).get<int>(), before + 2);
}

TEST_F(EndScreen, ContinueGoesHomeAndRestartReplaysTheRoomOnce) {
    open("room_cancion");
    finish();
    auto restart = game_.world().first<songs::obj_boton_restart_fin>();
    ASSERT_TRUE(restart);
    // Two taps in a row: the second must not disturb the restart that the first one began.
    restart->event_user(10);
    restart->event_user(10);
    game_.run_frames(80);
    EXPECT_EQ(game_.world().room_name(), "room_cancion");
    // The room name is the same before and after a restart, so only the missing end screen proves
    // that the room was really restarted.
    EXPECT_FALSE(game_.world().exists<obj_fin>()) << "the restarted room has no end screen";
    finish();
    game_.world().first<songs::obj_continuar>()->event_user(10);
    game_.run_frames(2);
    EXPECT_EQ(game_.world().room_name(), "room_inicio");
}

// With the tournament flag set there is neither a restart button nor a position label. Continue
// also puts the flag back to 0; left at 1, the next song's end screen would be laid out as a
// tournament play too.
TEST_F(EndScreen, AfterATournamentContinueGoesToTheTournaments) {
    open("room_cancion");
    songs::play_settings(game_).jugando_torneo = 1;
    finish();
    EXPECT_FALSE(game_.world().exists<songs::obj_boton_restart_fin>());
    EXPECT_FALSE(game_.world().exists<obj_puesto_fin_cancion>());
    game_.world().first<songs::obj_continuar>()->event_user(10);
    game_.run_frames(2);
    EXPECT_EQ(game_.world().room_name(), "room_torneos");
    EXPECT_EQ(songs::play_settings(game_).jugando_torneo, 0);
}

// The least shown score is 2, but the winner is named on the scores as played.
TEST_F(EndScreen, TwoPlayersWinnerIsDecidedOnTheRawScores) {
    // The row 0 against 1 is the telling one: if player 1's score were raised to 2 before
    // comparing, 2 would beat 1 and the wrong player would be named. shown_p1 is the value left in
    // puntaje after the screen has opened.
    const struct {
        int p1, p2;
        const char* key;
        int shown_p1;
    } cases[] = {{0, 1, "gano_jugador_2", 2},
                 {1, 0, "gano_jugador_1", 2},
                 {1, 1, "empate", 2},
                 {500, 700, "gano_jugador_2", 500}};
    for (const auto& c : cases) {
        EXPECT_STREQ(songs::winner_key(c.p1, c.p2), c.key);
    }
    open("room_dosjugadores");
    for (const auto& c : cases) {
        // The screen of the previous case is removed first, so only the new one works on the
        // scores written below.
        for (const auto& f : game_.world().every<obj_fin>())
            f->destroy();
        play().puntaje = c.p1;
        play().puntajep2 = c.p2;
        // One hit of three gives 33.33. Player 2's row has the percent sign in front, unlike
        // player 1's.
        play().acertadasp2 = 1;
        play().notasarriba = 3;
        auto fin = finish();
        EXPECT_EQ(fin->texto, core::getTranslate(game_, c.key)) << c.p1 << "-" << c.p2;
        EXPECT_EQ(play().puntaje, c.shown_p1);
        EXPECT_EQ(play().puntajep2, c.p2) << "player 2's score is never raised";
        EXPECT_EQ(row<songs::obj_scorepresicionp2>(), "%33.33");
    }
    EXPECT_FALSE(game_.world().exists<obj_puesto_fin_cancion>()) << "no leaderboard for two";
    EXPECT_FALSE(game_.world().exists<songs::obj_nuevo>());
}

// It lands from five times its size to its own in one second, and only after a new best.
TEST_F(EndScreen, TheNewRecordBadgeShrinksToItsSizeInASecond) {
    open("room_cancion");
    // The flag is set through the callback given to create, so the screen has it from the start.
    auto fin = game_.world().create<obj_fin>(kCanvasWidth / 2, kCanvasHeight / 2, -1000,
                                             [](obj_fin& f) { f.pasorecord = true; });
    // Stops on the first frame that has the badge, so the scale is measured from the start of the
    // shrink. The limit of 200 frames turns a badge that never comes into a failed assert instead
    // of an endless loop.
    while (!game_.world().exists<songs::obj_nuevo>() && game_.frame() < 200)
        game_.step();
    auto badge = game_.world().first<songs::obj_nuevo>();
    ASSERT_TRUE(badge);
    EXPECT_NEAR(badge->image_xscale, 5, 0.1);
    // The scale falls evenly by 4 over 60 frames: after 30 it is 5 - 4 * 30 / 60 = 3. One frame is
    // worth about 0.07, which the tolerance of 0.1 covers.
    game_.run_frames(30);
    EXPECT_NEAR(badge->image_xscale, 3, 0.1);
    game_.run_frames(30);
    EXPECT_DOUBLE_EQ(badge->image_xscale, 1);
    EXPECT_DOUBLE_EQ(badge->image_yscale, 1);
    game_.run_frames(10);
    EXPECT_DOUBLE_EQ(badge->image_xscale, 1) << "it stays at its size";
    // The first screen may still be in the world, so its flag is cleared before its badge is
    // removed; the screen made next never had the flag.
    fin->pasorecord = false;
    badge->destroy();
    finish();
    EXPECT_FALSE(game_.world().exists<songs::obj_nuevo>()) << "no badge without a new best";
}

TEST_F(EndScreen, TheCongratulationGoesEightSecondsAfterTheScreenOpens) {
    open("room_cancion");
    game_.world().create<obj_fin>(kCanvasWidth / 2, kCanvasHeight / 2, -1000);
    EXPECT_TRUE(game_.world().exists<songs::obj_felicitaciones>());
    // Checks on both sides of the limit: still there one frame before it, gone one frame after it.
    game_.run_frames(songs::kCongratulationFrames - 1);
    EXPECT_TRUE(game_.world().exists<songs::obj_felicitaciones>());
    game_.run_frames(2);
    EXPECT_FALSE(game_.world().exists<songs::obj_felicitaciones>());
}

// "..." until the post is answered; an answer without a position keeps "..." but counts as
// answered; an answer that came before the layout shows as soon as the label is made.
TEST_F(EndScreen, ThePositionLabelShowsTheAnsweredPosition) {
    EXPECT_EQ(songs::position_text(std::nullopt), "...");
    EXPECT_EQ(songs::position_text(12), "POS #12");
    open("room_cancion");
    auto fin = finish();
    auto label = game_.world().first<obj_puesto_fin_cancion>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->puesto, "...");
    EXPECT_FALSE(label->puntaje_enviado);
    // A reply without ranking_position sets puntaje_enviado but leaves the text alone, so the
    // label tells "answered" apart from "position known".
    fin->score_sent(Value::object());
    EXPECT_EQ(label->puesto, "...");
    EXPECT_TRUE(label->puntaje_enviado);
    fin->score_sent(Value{{"ranking_position", 7}});
    EXPECT_EQ(label->puesto, "POS #7");
    // Restarting clears the old screen and label. The next reply then arrives before a label
    // exists, so the screen has to keep the position until the label is made. It uses 3 rather
    // than 7, so a leftover value would be noticed.
    game_.world().room_restart();
    game_.step();
    fin = game_.world().create<obj_fin>(kCanvasWidth / 2, kCanvasHeight / 2, -1000);
    fin->score_sent(Value{{"ranking_position", 3}});
    game_.run_frames(61);
    label = game_.world().first<obj_puesto_fin_cancion>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->puesto, "POS #3");
    EXPECT_TRUE(label->puntaje_enviado);
}

// The home button goes where continue goes.
TEST_F(EndScreen, TheHomeButtonLeavesLikeContinue) {
    // The button is made on its own, without an end screen. The second round starts in the room
    // the first one led to, so the change to room_torneos comes from the flag alone.
    open("room_cancion");
    for (const int torneo : {0, 1}) {
        songs::play_settings(game_).jugando_torneo = torneo;
        game_.world().create<songs::obj_volver_inicio>(180, 700, -1001)->event_user(10);
        game_.run_frames(2);
        EXPECT_EQ(game_.world().room_name(), torneo ? "room_torneos" : "room_inicio");
        EXPECT_EQ(songs::play_settings(game_).jugando_torneo, 0);
    }
}

// A quarter second still, then a point a frame; the last step lands on the percentage.
TEST_F(EndScreen, TheAimCountsUpToThePercentageAPointAFrame) {
    open("room_cancion");
    play().acertadas = 47;
    play().notasabajo = 60;
    finish();
    auto aim = game_.world().create<songs::obj_porcentaje>(180, 300, -1001);
    game_.run_frames(songs::kPrecisionCountDelay - 1);
    EXPECT_EQ(aim->mostrado, 0);
    game_.run_frames(1);
    EXPECT_EQ(aim->mostrado, 1);
    // One point was shown after the delay, so 77 more frames make 78. A further whole point would
    // be 79, past 78.33, so the next frame lands on the exact percentage and stays there.
    game_.run_frames(77);
    EXPECT_EQ(aim->mostrado, 78);
    game_.run_frames(1);
    EXPECT_DOUBLE_EQ(aim->mostrado, 47 * 100.0 / 60);
    game_.run_frames(10);
    EXPECT_EQ(aim->text(), core::getTranslate(game_, "punteria") + " 78.33%");
}

// Three times its size to its own with one full turn in half a second: a whoosh at once and
// a bang as it lands.
TEST_F(EndScreen, TheWinnerBadgeSpinsInWithAWhooshThenABang) {
    open("room_dosjugadores");
    Audio& audio = game_.platform().audio();
    // A sound with no asset counts as not playing. For the bang, the later check that it does play
    // shows that its asset exists.
    const auto playing = [&](const char* sound) {
        const auto asset = audio.find_asset(sound);
        return asset && audio.is_playing_asset(*asset);
    };
    auto badge = game_.world().create<songs::obj_player1_2win>(180, 300, -1002);
    EXPECT_TRUE(playing("sound_wosh2"));
    EXPECT_DOUBLE_EQ(badge->image_xscale, 3);
    // Halfway the scale is 3 - 2 / 2 = 2 and the angle is half a turn. The bang is then checked
    // one frame before landing and on the landing frame, so it can be neither early nor late.
    game_.run_frames(songs::kWinnerBadgeFrames / 2);
    EXPECT_DOUBLE_EQ(badge->image_xscale, 2);
    EXPECT_DOUBLE_EQ(badge->image_angle, 180);
    game_.run_frames(songs::kWinnerBadgeFrames / 2 - 1);
    EXPECT_FALSE(playing("sound_explosion"));
    game_.run_frames(1);
    EXPECT_TRUE(playing("sound_explosion"));
    EXPECT_DOUBLE_EQ(badge->image_xscale, 1);
    EXPECT_DOUBLE_EQ(badge->image_yscale, 1);
    EXPECT_DOUBLE_EQ(badge->image_angle, 0) << "upright once landed";
    game_.run_frames(10);
    EXPECT_DOUBLE_EQ(badge->image_xscale, 1);
    EXPECT_DOUBLE_EQ(badge->image_angle, 0);
}

// The whole game against the fake server, the end screen opened over its first room.
class EndScreenPost : public ::testing::Test {
  protected:
    // Puts the user on the server without signing the game in; each test does that through
    // account(), so it can also choose to have no account.
    void SetUp() override {
        me_ = g_.server().add_user("Me", "tok-me");
        g_.game().run_frames(3);
        songs::globals(g_.game()).numero_cancion = 3;
        core::globals(g_.game()).duel.dificultad_numero = 2;
    }
    // Writes the signed-in record directly, skipping the login. The id is the one the server gave
    // out, and an empty token stands for having no account.
    void account(const std::string& token) {
        auto& record = core::globals(g_.game()).userData;
        record["username"] = "Me";
        record["api_token"] = token;
        record["id_usuario"] = me_;
    }
    // Leaderboard posts logged since the last clear_requests(). Tournament scores go to another
    // path and do not show up here.
    std::vector<LoggedRequest> posts() {
        return g_.server().requests_to(FakeServer::api_path("score"));
    }
    test::OnlineGame g_;
    std::int64_t me_ = 0;
};

TEST_F(EndScreenPost, AFinishedSongPostsItsScoreAndShowsThePosition) {
    account("tok-me");
    songs::play_globals(g_.game()).puntaje = 1;
    g_.server().clear_requests();
    auto fin = g_.game().world().create<obj_fin>(180, 420, -1000);
    // The reply may come before the label is laid out, so the position and the label are awaited
    // separately.
    ASSERT_TRUE(g_.step_until([&] { return fin && fin->puesto.has_value(); }, 120));
    EXPECT_EQ(*fin->puesto, 1);
    ASSERT_TRUE(
        g_.step_until([&] { return g_.game().world().exists<obj_puesto_fin_cancion>(); }, 120));
    auto label = g_.game().world().first<obj_puesto_fin_cancion>();
    EXPECT_EQ(label->puesto, "POS #1");
    EXPECT_TRUE(label->puntaje_enviado);
    const auto sent = posts();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].status, 200);
    EXPECT_EQ(sent[0].params["score"], "2") << "a score below 2 is posted as 2";
    // The hash is made from the raised score as text, "2", and not from the 1 that was played, so
    // it matches the score sent with it.
    EXPECT_EQ(sent[0].params["hash"], social::hash_score(g_.game(), Value("Me"), Value("2")));
}

TEST_F(EndScreenPost, WithoutAnAccountOrOfflineNothingIsPosted) {
    // Each round has one obstacle only: first the network is up but the token is empty, then the
    // token is good but the network is down.
    for (const bool offline : {false, true}) {
        account(offline ? "tok-me" : "");
        g_.game().platform().device().set_network(!offline);
        g_.server().clear_requests();
        auto fin = g_.game().world().create<obj_fin>(180, 420, -1000);
        g_.game().run_frames(40);
        EXPECT_TRUE(posts().empty()) << (offline ? "offline" : "no account");
        EXPECT_FALSE(fin->puesto.has_value());
        fin->destroy();
    }
}

// The tournament score goes at once, not to the leaderboard; the rows show again 1 s after
// the reply.
TEST_F(EndScreenPost, ATournamentPlayPostsTheTournamentScoreAtOnce) {
    account("tok-me");
    const std::int64_t tournament = g_.server().add_tournament({});
    songs::play_settings(g_.game()).jugando_torneo = 1;
    songs::play_settings(g_.game()).torneo_activo = Value{{"id", tournament}};
    songs::play_globals(g_.game()).puntaje = 4321;
    g_.server().clear_requests();
    auto fin = g_.game().world().create<obj_fin>(180, 420, -1000);
    const auto to_tournament = [&] {
        return g_.server().requests_to(FakeServer::api_path("tournament"));
    };
    ASSERT_TRUE(g_.step_until([&] { return !to_tournament().empty(); }, 10));
    // Compared as dumped JSON, so the kind of value counts as well: a score sent as quoted text
    // would not match the number 4321.
    EXPECT_EQ(to_tournament()[0].params["score"].dump(), Value(4321).dump());
    g_.game().run_frames(30);
    EXPECT_TRUE(posts().empty()) << "no leaderboard post in a tournament";
    EXPECT_EQ(to_tournament().size(), 1u);
    EXPECT_EQ(fin->unavez_pendiente, 0) << "an answered post is not retried";
    // Long enough to pass the second after the reply when the rows are laid out again, which is
    // when a duplicate button would appear.
    g_.game().run_frames(70);
    EXPECT_EQ(g_.game().world().count<songs::obj_continuar>(), 1)
        << "laying the rows out again makes no second button";
}

// A duel goes to the duel screen, which posts its score: never a leaderboard post here, even
// when the duel screen cannot be reached.
TEST_F(EndScreenPost, ADuelSendsNoLeaderboardScore) {
    account("tok-me");
    auto& duel = core::globals(g_.game()).duel;
    // Exactly one of the two duel flags is set in each round. Either way the count of finished
    // duel songs goes up by one.
    for (const bool quick : {false, true}) {
        duel.instaplay = quick ? 1 : 0;
        duel.multiplayer = quick ? 0 : 1;
        const int before = duel.fixture_canciones_terminadas;
        g_.server().clear_requests();
        auto fin = g_.game().world().create<obj_fin>(180, 420, -1000);
        g_.game().run_frames(70);
        EXPECT_TRUE(posts().empty()) << (quick ? "quick duel" : "friend duel");
        EXPECT_EQ(duel.fixture_canciones_terminadas, before + 1);
        EXPECT_FALSE(g_.game().world().exists<songs::obj_continuar>()) << "no results here";
        if (fin) fin->destroy();  // gone already when the duel screen was reached
    }
}

// Offline the tournament score is not tried, and the results show all the same.
TEST_F(EndScreenPost, OfflineATournamentSendsNothingAndStillShowsTheResults) {
    account("tok-me");
    songs::play_settings(g_.game()).jugando_torneo = 1;
    // The id is not registered on the server, which does not matter because no request may leave
    // the phone.
    songs::play_settings(g_.game()).torneo_activo = Value{{"id", 5}};
    g_.game().platform().device().set_network(false);
    g_.server().clear_requests();
    g_.game().world().create<obj_fin>(180, 420, -1000);
    g_.game().run_frames(70);
    EXPECT_TRUE(g_.server().requests_to(FakeServer::api_path("tournament")).empty());
    EXPECT_TRUE(posts().empty());
    EXPECT_TRUE(g_.game().world().exists<songs::obj_scorefin>());
    EXPECT_TRUE(g_.game().world().exists<songs::obj_continuar>());
}

}  // namespace
}  // namespace lf
