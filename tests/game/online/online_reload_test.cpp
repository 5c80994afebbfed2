// The online screen's reload with duel scores the server missed: the first one goes out,
// raised to the floor of 2, before the screen's sync; a listed duel with nothing to send is
// passed over, so the screen never sticks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/user_data.h"
#include "online_game.h"
#include "social/online_screen.h"
#include "social/user_records.h"
#include "ui/loading.h"

namespace lf::test {
namespace {

TEST(OnlineReload, APendingDuelScoreGoesAtTheFloorBeforeTheSync) {
    OnlineGame g;
    ASSERT_TRUE(g.step_until([&] { return social::own_id(g.game()).has_value(); }, 600));
    Game& game = g.game();
    // Duel 7 lists no confrontation; duel 12's confrontation 34 scored 1 (not played).
    core::setUserValue(game, "scores-pendientes", " 7_ 12_");
    core::setUserValue(game, "scores-pendientes_12", "34_");
    core::setUserValue(game, "scores-pendientes_12_34", 1);
    const std::string posts = FakeServer::api_path("confrontation");
    const std::string syncs = FakeServer::api_path("user/private");
    // The posts and syncs sent from here on, in order.
    const size_t before = g.server().requests().size();
    const auto sent_since = [&] {
        std::vector<LoggedRequest> out;
        const auto all = g.server().requests();
        for (size_t i = before; i < all.size(); ++i)
            if (all[i].path == posts || all[i].path == syncs) out.push_back(all[i]);
        return out;
    };

    game.world().room_goto(social::kOnlineRoom);
    ASSERT_TRUE(g.step_until([&] {
        auto loader = game.world().first<ui::obj_cargando>();
        return game.world().room_name() == social::kOnlineRoom && sent_since().size() >= 2 &&
               (!loader || loader->cantidad_objetos_cargando == 0);
    }));
    const std::vector<LoggedRequest> sent = sent_since();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0].path, posts);
    EXPECT_EQ(sent[0].params["confrontation"], Value("34"));
    EXPECT_EQ(sent[0].params["score"], Value(2));
    EXPECT_EQ(sent[1].path, syncs) << "the sync follows the answered post";
    EXPECT_EQ(g.server().requests_to(posts).size(), 1u);
    EXPECT_EQ(core::getUserValue(game, "scores-pendientes", ""), Value(""));
}

}  // namespace
}  // namespace lf::test
