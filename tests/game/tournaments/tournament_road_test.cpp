// Two games on one fake server through an hourly tournament that ends 3 min 30 s after now:
// both enter and post (one post failing once and sent again), see their places on reload and
// in the standings, watch the card turn to calculating, and claim their prizes after the end.
#include <filesystem>

#include "compete/tournament_standings.h"
#include "compete/tournament_values.h"
#include "core/currencies.h"
#include "core/user_data.h"
#include "platform/root/platform.h"
#include "songs/play/end_buttons.h"
#include "songs/play/end_screen.h"
#include "songs/play/play_globals.h"
#include "songs/play_settings.h"
#include "tests/game/tournaments/tournament_screen.h"

namespace lf::test {
namespace {

using compete::obj_torneo;

struct Player {
    OnlineGame g;
    Game& game = g.game();
    std::int64_t id = -1;

    explicit Player(const std::string& base = "", std::uint64_t seed = 0)
        : g(base, {}, false, seed) {}
    void start() {
        ASSERT_TRUE(wait_for_account(g));
        id = own_id(game);
        core::setUserValue(game, compete::kWelcomeShownKey, 1);
    }
    Ref<obj_torneo> card(std::int64_t t) { return card_of(game, t); }
    // Play on the card, then the song's end with `score`, then Continue.
    // With `fail_first`, the server refuses the first post (the lists share its path).
    void enter_and_post(std::int64_t t, int score, bool fail_first = false) {
        ASSERT_TRUE(open_tournaments(g, 1));
        game.run_frames(40);
        ASSERT_TRUE(dynamic_cast<compete::obj_jugar_torneo*>(card(t)->boton.get()));
        tap_room(game, *card(t)->boton);
        ASSERT_TRUE(g.step_until([&] { return game.world().room_name() == "room_cancion"; }, 30));
        EXPECT_EQ(songs::play_settings(game).cual, "cancion4hard2");
        if (fail_first) g.server().fail_next(FakeServer::api_path("tournament"), 1);
        songs::play_globals(game).puntaje = score;
        game.world().create<songs::obj_fin>(180, 420, -1000);
        ASSERT_TRUE(g.step_until([&] { return game.world().exists<songs::obj_continuar>(); }));
        game.run_frames(30);
        game.world().first<songs::obj_continuar>()->event_user(10);
        ASSERT_TRUE(open_tournaments(g, 1));
        game.run_frames(40);
    }
    long long diamonds() { return core::balance(game, core::Currency::Diamonds); }
    long long stars() { return core::balance(game, core::Currency::Stars); }
};

TEST(TournamentRoad, TwoPlayersEnterPostSeeTheirPlacesAndClaimTheirPrizes) {
    Player a;
    a.start();
    Player b(a.g.base(), 7);
    b.start();
    FakeServer& server = a.g.server();
    TournamentSeed seed;
    seed.started_at = server.now() - 3600 + 210;
    seed.song = 4;
    seed.prize_1 = 50;
    seed.prize_2 = 30;
    seed.prize_3 = 10;
    const std::int64_t t = server.add_tournament(seed);
    const std::string tournament_path = FakeServer::api_path("tournament");

    // A's first post fails and is sent once more.
    a.enter_and_post(t, 5200, true);
    b.enter_and_post(t, 3100);
    int posts = 0;
    for (const auto& r : server.requests_to(tournament_path))
        posts += r.method == "POST";
    EXPECT_EQ(posts, 3);
    EXPECT_EQ(server.tournaments()[0].entries.size(), 2u);
    for (Player* p : {&a, &b}) {
        EXPECT_EQ(
            core::getUserValue(p->game, std::to_string(t) + "_registrado_" + std::to_string(p->id)),
            Value(1));
        EXPECT_EQ(core::getUserValue(p->game, "mis_totales_" + std::to_string(p->id)), Value(1));
        const auto& notes = p->game.platform().services().notifications().scheduled();
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].id, "tournament_" + std::to_string(t) + "_finished");
    }

    // On reload each card offers View positions with the player's place.
    auto ca = a.card(t), cb = b.card(t);
    EXPECT_TRUE(dynamic_cast<compete::obj_boton_rank_torneo*>(ca->boton.get()));
    EXPECT_EQ(ca->mi_posicion, 1);
    EXPECT_EQ(cb->mi_posicion, 2);
    EXPECT_EQ(cb->mi_score, 3100);

    // B's standings: A first, B second in cyan.
    tap_room(b.game, *cb->boton);
    b.game.run_frames(30);
    auto standings = b.game.world().first<compete::obj_standings_torneo>();
    ASSERT_TRUE(standings);
    ASSERT_EQ(cb->user_nombre.size(), 2u);
    EXPECT_EQ(cb->user_score[0], "5200");
    EXPECT_EQ(cb->user_score[1], "3100");
    EXPECT_EQ(standings->row_colour(0), kWhite);
    EXPECT_EQ(standings->row_colour(1), compete::kOwnRowColour);
    EXPECT_FALSE(standings->own_row_shown());

    // A's card counts down to 01:58 and turns to calculating, keeping View positions.
    ASSERT_TRUE(a.g.step_until([&] { return ca->tiempo_restante == "01:59 Hs"; }, 100 * 60));
    EXPECT_FALSE(ca->calculando());
    a.game.run_frames(60);
    EXPECT_EQ(ca->tiempo_restante, "01:58 Hs");
    EXPECT_TRUE(ca->calculando());
    EXPECT_TRUE(dynamic_cast<compete::obj_boton_rank_torneo*>(ca->boton.get()));

    // After the end both find it in their history and claim their prizes once.
    server.advance(300);
    const struct {
        Player* p;
        long long place, prize;
    } claims[] = {{&a, 1, 50}, {&b, 2, 30}};
    for (const auto& c : claims) {
        SCOPED_TRACE(c.place);
        Game& game = c.p->game;
        ASSERT_TRUE(open_tournaments(c.p->g, 1));
        game.run_frames(40);
        auto card = c.p->card(t);
        EXPECT_EQ(card->torneo_finalizado, 1);
        EXPECT_EQ(card->mi_posicion, c.place);
        ASSERT_TRUE(card->boton_recompensa);
        const long long d = c.p->diamonds(), s = c.p->stars();
        tap_room(game, *card->boton_recompensa);
        game.run_frames(60);
        EXPECT_EQ(c.p->diamonds(), d + c.prize);
        EXPECT_EQ(c.p->stars(), s + 2);
        ASSERT_TRUE(open_tournaments(c.p->g, 1));
        game.run_frames(40);
        EXPECT_FALSE(game.world().exists<compete::obj_recompensa_torneo>());
        EXPECT_EQ(c.p->diamonds(), d + c.prize);
    }
}

}  // namespace
}  // namespace lf::test
