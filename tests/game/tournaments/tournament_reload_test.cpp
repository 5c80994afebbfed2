// The tournaments screen over time: a card whose countdown runs out on screen turns to its
// ended look with Reload, which loads both lists again; the second scroller moves camera view 1
// but leaves it to the standings popup while that is up; a standings avatar opens the player's
// own statistics.
#include "compete/tournament_scroller.h"
#include "social/profile_popup.h"
#include "tests/game/tournaments/tournament_screen.h"
#include "ui/avatar.h"
#include "ui/popup_parts.h"
#include "ui/popup_ranking.h"

namespace lf::test {
namespace {

using compete::obj_torneo;

struct TournamentTime : TournamentGame<false> {
    std::int64_t running(std::int64_t seconds_left) { return add(60, seconds_left + 60, 2); }
    size_t asked(const char* endpoint) { return server.requests_to(endpoint).size(); }
    // A tap at where camera view 1 shows a room point.
    void tap_in_view_1(double x, double y) {
        const View& v = game.world().views[1];
        tap(game, x - v.camera_x + v.port_x, y - v.camera_y + v.port_y);
    }
};

TEST_F(TournamentTime, ACardThatRunsOutOnScreenOffersReloadWhichLoadsTheListsAgain) {
    const auto t = running(62);
    ASSERT_TRUE(open_tournaments(g, 1));
    auto card = card_of(game, t);
    ASSERT_TRUE(card);
    // Under two minutes and no hours: calculating from the first tick, Play folded away.
    EXPECT_TRUE(card->calculando());
    game.run_frames(30);
    EXPECT_FALSE(card->boton.exists());

    ASSERT_TRUE(g.step_until([&] { return card->image_index == 2; }, 70 * 60));
    EXPECT_EQ(card->tiempo_restante, "0:00:00 Hs");
    EXPECT_FALSE(card->calculando());
    auto reload = card->boton.as<compete::obj_recargar_torneos>();
    ASSERT_TRUE(reload);
    EXPECT_DOUBLE_EQ(reload->x, card->x + 0.5 * card->sprite_width());
    EXPECT_DOUBLE_EQ(reload->y, card->y + 0.5 * card->sprite_height());
    EXPECT_EQ(reload->image_index, 1) << "not a Spanish device";
    game.run_frames(60);
    EXPECT_EQ(card->tiempo_restante, "0:00:00 Hs") << "the count stopped";

    // The server's clock moved on and has a new tournament: Reload shows it, not the old one.
    server.advance(120);
    const auto next = running(3000);
    const size_t active = asked("tournament"), history = asked("tournament/history");
    game.run_frames(30);  // the button has grown in
    tap_room(game, *reload);
    ASSERT_TRUE(g.step_until([&] {
        return card_of(game, next) && game.world().every<obj_torneo>().size() == 1 &&
               card_of(game, next)->datos_cargados == 1;
    }));
    EXPECT_FALSE(card);
    EXPECT_EQ(asked("tournament"), active + 1);
    EXPECT_EQ(asked("tournament/history"), history + 1);
}

TEST_F(TournamentTime, TheSecondScrollerMovesViewOneBetweenItsLimits) {
    ASSERT_TRUE(open_tournaments(g, 0));
    auto scroller = game.world().first<compete::obj_mouseytorneos>();
    ASSERT_TRUE(scroller);
    EXPECT_EQ(scroller->posicion, "torneos");
    const double start = scroller->y;
    game.input().pointer_down(0, 180, 600);
    game.step();
    for (double py = 580; py >= 300; py -= 20) {
        game.input().pointer_move(0, 180, py);
        game.step();
    }
    EXPECT_DOUBLE_EQ(scroller->y, start + 300);
    EXPECT_DOUBLE_EQ(game.world().views[1].camera_y, scroller->y);
    game.input().pointer_up(0, 180, 300);
    game.run_frames(120);
    // Dragged down past its start, it is pulled back to it.
    game.input().pointer_down(0, 180, 200);
    game.step();
    for (double py = 220; py <= 800; py += 20) {
        game.input().pointer_move(0, 180, py);
        game.step();
    }
    game.input().pointer_up(0, 180, 800);
    game.run_frames(120);
    EXPECT_NEAR(scroller->y, start, 1);
    EXPECT_DOUBLE_EQ(game.world().views[1].camera_y, scroller->y);
}

TEST_F(TournamentTime, AStandingsAvatarOpensThePlayersOwnStatistics) {
    const auto t = running(3000);
    for (int i = 1; i <= 4; ++i)
        server.add_tournament_score(t, i == 2 ? me : server.add_user("rr" + std::to_string(i), ""),
                                    1000 - i);
    ASSERT_TRUE(open_tournaments(g, 1));
    game.run_frames(40);
    auto card = card_of(game, t);
    ASSERT_TRUE(card && card->boton);
    tap_room(game, *card->boton);
    game.run_frames(40);
    auto list = game.world().first<ui::obj_move_view_rank_torneo>();
    ASSERT_TRUE(list);
    const double view_top = game.world().views[1].camera_y;

    // Closing slides the frame out; view 1 stays where the standings had it meanwhile.
    tap(game, 180, 100);
    game.run_frames(5);
    ASSERT_TRUE(game.world().exists<ui::obj_ranking_popup>());
    EXPECT_DOUBLE_EQ(game.world().views[1].camera_y, view_top);
    game.run_frames(40);

    // Opened again, the first place's avatar (a rival's) leads to the player's own profile.
    tap_room(game, *card->boton);
    game.run_frames(40);
    Ref<ui::obj_avatar_ranking> first;
    for (auto& a : game.world().every<ui::obj_avatar_ranking>())
        if (a->rankingPosition == 0) first = a;
    ASSERT_TRUE(first);
    tap_in_view_1(first->x, first->y);
    ASSERT_TRUE(g.step_until([&] { return game.world().room_name() == social::kStatisticsRoom; }));
    EXPECT_EQ(core::globals(game).user_id_request_actual, Value(me));
    ASSERT_TRUE(g.step_until([&] {
        auto p = game.world().first<social::obj_info_usuario>();
        return p && p->informacion_cargada;
    }));
    EXPECT_EQ(game.world().first<social::obj_info_usuario>()->soy_yo, 1);
}

}  // namespace
}  // namespace lf::test
