// A new player's first song against the fake server: the account made in the background at
// start-up, one song auto-played to its end, and the end screen showing the leaderboard
// position that the server gave for the posted score.
#include <gtest/gtest.h>

#include "core/core_globals.h"
#include "core/record_member.h"
#include "online_game.h"
#include "songs/play/autoplay.h"
#include "songs/play/position_label.h"
#include "songs/script_commands.h"

namespace lf::test {
namespace {

TEST(NewPlayerSong, TheEndScreenShowsThePositionTheServerGave) {
    OnlineGame g;
    Game& game = g.game();
    const Value& record = core::globals(game).userData;
    ASSERT_TRUE(g.step_until([&] { return !core::member_of(record, "id_usuario").is_null(); }));
    // Two players already stand above any score a song can give.
    const auto ana = g.server().add_user("Ana", "tok-ana");
    const auto bea = g.server().add_user("Bea", "tok-bea");
    g.server().add_board_score(1, 1, ana, 900000000);
    g.server().add_board_score(1, 1, bea, 800000000);

    ASSERT_FALSE(songs::start_song(game, {"1", "easy"}));
    game.step();
    ASSERT_EQ(game.world().room_name(), "room_cancion");
    songs::set_autoplay(game, true);
    ASSERT_TRUE(g.step_until(
        [&] {
            auto label = game.world().first<songs::obj_puesto_fin_cancion>();
            return label && label->puesto != "...";
        },
        60 * 60 * 5));

    auto label = game.world().first<songs::obj_puesto_fin_cancion>();
    EXPECT_EQ(label->puesto, "POS #3");
    const auto posts = g.server().requests_to("score");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].status, 200);
    EXPECT_EQ(posts[0].params["name"], core::member_of(record, "username"));
    EXPECT_EQ(posts[0].params["id"], core::member_of(record, "id_usuario"));
    EXPECT_EQ(posts[0].params["api_token"], core::member_of(record, "api_token"));
    EXPECT_EQ(posts[0].params["song"], 1);
    EXPECT_EQ(posts[0].params["difficulty"], 1);
}

}  // namespace
}  // namespace lf::test
