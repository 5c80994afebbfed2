// Entering a tournament and claiming its prize on the tournaments screen: Play registers the
// player, schedules the end reminder and starts the song on hard as a tournament song; a claim
// credits its prize once and turns into View positions; the standings show the own row.
#include <filesystem>

#include "compete/tournament_standings.h"
#include "compete/tournament_values.h"
#include "core/currencies.h"
#include "core/user_data.h"
#include "platform/root/platform.h"
#include "songs/play_settings.h"
#include "songs/song_globals.h"
#include "tests/game/tournaments/tournament_screen.h"
#include "ui/avatar.h"
#include "ui/message_box.h"
#include "ui/popup_parts.h"

namespace lf::test {
namespace {

using compete::obj_torneo;

using TournamentEntry = TournamentGame<false>;
using StandingsPicture = TournamentGame<true>;

// Started 60 s ago and 8160 s long, so 8100 s are left. One press has to leave its mark in several
// places, checked in turn: the registration value, the scheduled reminder, the play settings and
// the song globals.
TEST_F(TournamentEntry, PlayRegistersRemindsAndStartsTheSongOnHard) {
    const auto t = add(60, 60 + 2 * 3600 + 15 * 60);  // 2 h 15 min left
    ASSERT_TRUE(open_tournaments(g, 1));
    game.run_frames(10 * 60);  // the press comes 10 minutes of play later... of 10 seconds here
    auto card = card_of(game, t);
    ASSERT_TRUE(card && card->boton);
    // Read before the taps, so the reminder's delay is measured from the press: 8100 s less the 10
    // s played gives 8090, with 1.5 s of slack for ticks and frames.
    const double pressed_at = game.clock().now();
    tap_room(game, *card->boton);
    tap_room(game, *card->boton);  // a second press does nothing more
    ASSERT_TRUE(g.step_until([&] { return game.world().room_name() == "room_cancion"; }, 30));

    const std::string key = std::to_string(t) + "_registrado_" + std::to_string(me);
    EXPECT_EQ(core::getUserValue(game, key), Value(1));
    const auto& notes = game.platform().services().notifications().scheduled();
    // One note although Play was tapped twice. It has to be an ASSERT because notes[0] is read
    // next.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].id, "tournament_" + std::to_string(t) + "_finished");
    // Due 2 h 15 min after the load, 10 s of which had gone by at the press.
    EXPECT_NEAR(notes[0].due - pressed_at, 135 * 60 - 10, 1.5);
    EXPECT_EQ(notes[0].title, "Tournament " + std::to_string(t) + " Finished");

    // add() seeds song 3 by default, and that number has to come back in the song, music and file
    // names below.
    const songs::PlaySettings& play = songs::play_settings(game);
    EXPECT_EQ(play.jugando_torneo, 1);
    EXPECT_EQ(play.cual, "cancion3hard2");
    EXPECT_EQ(play.torneo_activo["id"], std::to_string(t));
    EXPECT_EQ(play.torneo_activo["cual"], "musica3hard");
    // Matches only the file name, so the folder in front of it may vary.
    EXPECT_NE(play.archivo.find("enganchado3hard.ini"), std::string::npos) << play.archivo;
    EXPECT_EQ(core::globals(game).duel.dificultad_numero, 3);
    EXPECT_EQ(songs::globals(game).numero_cancion, Value(3));
}

// The tournament is running with 3540 s left, so the song number 950 is what sets this case apart.
// The card still appears with a button; the press brings up a message instead of leaving the room.
TEST_F(TournamentEntry, ASongTheCatalogueDoesNotKnowIsRefused) {
    const auto t = add(60, 3600, 950);
    ASSERT_TRUE(open_tournaments(g, 1));
    game.run_frames(40);
    auto card = card_of(game, t);
    tap_room(game, *card->boton);
    game.run_frames(120);
    EXPECT_EQ(game.world().room_name(), "room_torneos");
    EXPECT_TRUE(game.world().exists<ui::obj_scr_mensaje>());
    EXPECT_EQ(card->titulo, "----------");
}

// One game per place: the history lists every tournament the player scored in.
struct ClaimCase : TournamentEntry {
    // The tournament ended an hour ago. field() gives entrant i the score 100000 - i, so the
    // player as entrant `place` of 6 ranks exactly there. `prize` is the expected growth in
    // diamonds; the stars grow by 2 at each place tried.
    void run(int place, long long prize) {
        const auto t = add(7200, 3600);
        field(t, 6, place);
        ASSERT_TRUE(open_tournaments(g, 1));
        game.run_frames(40);
        auto card = card_of(game, t);
        ASSERT_TRUE(card && card->boton_recompensa);
        EXPECT_EQ(card->mi_posicion, place);
        const long long diamonds = core::balance(game, core::Currency::Diamonds);
        const long long stars = core::balance(game, core::Currency::Stars);
        const Instance& claim = *card->boton_recompensa;
        // Copied before the first tap, because claiming takes the button out of the room and
        // `claim` must not be read after that.
        const double cx = claim.x, cy = claim.y;
        tap_room(game, claim);
        // Taps the same screen point again, by the formula tap_room uses. For first place the
        // balance must then be up by 50, not 100.
        tap(game, cx - game.world().views[0].camera_x, cy - game.world().views[0].camera_y);
        game.run_frames(60);
        EXPECT_EQ(core::balance(game, core::Currency::Diamonds), diamonds + prize);
        EXPECT_EQ(core::balance(game, core::Currency::Stars), stars + 2);
        EXPECT_TRUE(dynamic_cast<compete::obj_boton_rank_torneo*>(card->boton.get()));
        EXPECT_FALSE(game.world().exists<compete::obj_recompensa_torneo>());
        // The next visit offers View positions, never a second claim.
        ASSERT_TRUE(open_tournaments(g, 1));
        game.run_frames(40);
        EXPECT_FALSE(game.world().exists<compete::obj_recompensa_torneo>());
        EXPECT_TRUE(game.world().exists<compete::obj_boton_rank_torneo>());
        // Still measured from the balance before the claim, so a credit made by merely reopening
        // the room would show here.
        EXPECT_EQ(core::balance(game, core::Currency::Diamonds), diamonds + prize);
    }
};

TEST_F(ClaimCase, FirstPlaceGetsItsPrizeAndTwoStarsOnce) {
    run(1, 50);
}

TEST_F(ClaimCase, SecondPlaceGetsTheSecondPrize) {
    run(2, 30);
}

// The seeded prizes stop at third place, so fifth of 6 earns 0 diamonds but still has a claim
// button to press.
TEST_F(ClaimCase, FifthPlaceGetsNoDiamondsButTwoStars) {
    run(5, 0);
}

// Rank 120 of 150 lies outside the 100 entries the card counts: mi_posicion keeps the real rank
// while num_participantes stops at 100.
TEST_F(TournamentEntry, StandingsShowTheOwnRowBelowTheHundredth) {
    const auto t = add(60, 3600);
    field(t, 150, 120);
    ASSERT_TRUE(open_tournaments(g, 1));
    game.run_frames(40);
    auto card = card_of(game, t);
    ASSERT_TRUE(card && card->boton);
    EXPECT_EQ(card->mi_posicion, 120);
    EXPECT_EQ(card->num_participantes, 100);
    tap_room(game, *card->boton);
    // A repeated tap must not stack a second standings view, which the size check below requires.
    tap_room(game, *card->boton);
    game.run_frames(30);
    auto views = game.world().every<compete::obj_standings_torneo>();
    ASSERT_EQ(views.size(), 1u);
    auto& v = views[0];
    EXPECT_EQ(v->num_participantes, 100);
    EXPECT_TRUE(v->own_row_shown());
    // Rows count from 0, so row_spot(99) is the hundredth row and the own row sits 80 under it.
    EXPECT_DOUBLE_EQ(v->own_row_y(), v->row_spot(99).name_y + 80);
    EXPECT_TRUE(v->botonesCreados);
    // 100 listed players plus the own row.
    EXPECT_EQ(game.world().every<ui::obj_avatar_ranking>().size(), 101u);
}

// Uses the fixture with Offscreen set and saves two pictures. It checks that they could be
// written, not what they look like.
TEST_F(StandingsPicture, PodiumRowsAndTheOwnRowBelowThem) {
    const auto t = add(60, 3600, 5);
    field(t, 150, 120);
    ASSERT_TRUE(open_tournaments(g, 1));
    game.run_frames(40);
    tap_room(game, *card_of(game, t)->boton);
    game.run_frames(40);
    ASSERT_TRUE(game.world().exists<compete::obj_standings_torneo>());
    std::filesystem::create_directories(ARTEFACT_DIR);
    std::string error;
    ASSERT_TRUE(
        game.platform().screenshot(std::string(ARTEFACT_DIR) + "/tournament-standings.png", error))
        << error;
    // Scrolled to the end of the list: row 100, then the player's own row.
    auto list = game.world().first<ui::obj_move_view_rank_torneo>();
    list->y = list->drag.yfinal;
    // y was set directly instead of by a drag, so frames must run before the picture can show the
    // new position.
    game.run_frames(2);
    ASSERT_TRUE(game.platform().screenshot(
        std::string(ARTEFACT_DIR) + "/tournament-standings-own-row.png", error))
        << error;
}

// `scale` is an out parameter: 25 letters are cut to 20 and give 0.44, while 13 letters stay whole
// and give 0.55.
TEST(StandingsName, CutToTwentyCharactersAndScaledByLength) {
    double scale = 0;
    EXPECT_EQ(compete::standings_name("abcdefghijklmnopqrstuvwxy", scale), "abcdefghijklmnopqrst");
    EXPECT_EQ(scale, 0.44);
    EXPECT_EQ(compete::standings_name("abcdefghijklm", scale), "abcdefghijklm");
    EXPECT_EQ(scale, 0.55);
    // ñ takes two bytes in UTF-8, so a cut at 20 bytes would leave only 10 of them. The limit
    // counts characters.
    EXPECT_EQ(compete::standings_name("ññññññññññññññññññññññ", scale), "ññññññññññññññññññññ");
}

}  // namespace
}  // namespace lf::test
