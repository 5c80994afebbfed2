// The difficulty screen's leaderboard tabs: one per difficulty inside the song popup, each
// opening the song's leaderboard at its own difficulty, and all of them leaving with Play.
#include <algorithm>
#include <vector>

#include "songs/difficulty_screen.h"
#include "songs/song_state.h"
#include "tests/game/song_list/song_list_rig.h"
#include "tests/support/fake_server/fake_server.h"
#include "ui/popup_ranking.h"
#include "ui/ranking_tab.h"

namespace lf::test {
namespace {

struct RankingTabs : SongListTest {
    void open(int song) {
        go("room_menu");
        auto* card = card_of(song);
        ASSERT_NE(card, nullptr);
        scroll_to(*card);
        tap(card->botonplay);
        g->run_frames(30);
        ASSERT_EQ(g->world().room_name(), "room_dificultad");
    }
    std::vector<Ref<ui::obj_ranking>> tabs() {
        std::vector<Ref<ui::obj_ranking>> out;
        for (auto& t : g->world().every<ui::obj_ranking>())
            out.push_back(t);
        std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a->x < b->x; });
        return out;
    }
};

TEST_F(RankingTabs, EachOpensTheLeaderboardAtItsDifficultyAndPlayTakesThemAlong) {
    at_home();
    songs::store_song_unlocked(*g, 3);
    open(3);
    auto shown = tabs();
    ASSERT_EQ(shown.size(), 3u);
    auto popup = g->world().first<songs::obj_popup_menu>();
    ASSERT_TRUE(popup);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shown[i]->dificultad, i + 1);
        const BoundingBox tab = shown[i]->bbox(), frame = popup->bbox();
        // A press outside the popup closes the screen: the tabs stand on it.
        EXPECT_TRUE(frame.contains(tab.left, tab.top) && frame.contains(tab.right, tab.bottom))
            << shown[i]->texto;
    }

    tap(shown[2]);
    g->run_frames(10);
    auto board = g->world().first<ui::obj_ranking_popup>();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->dif, 3);
    EXPECT_EQ(g->world().room_name(), "room_dificultad");
    const auto asked = server->requests_to(FakeServer::api_path("score"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].params["difficulty"], "3");

    open(3);
    tap(g->world().first<songs::obj_jugar_popup>());
    g->run_frames(20);
    for (auto& t : tabs())
        EXPECT_GT(t->y, g->world().room_height()) << "slid away with the screen";
}

}  // namespace
}  // namespace lf::test
