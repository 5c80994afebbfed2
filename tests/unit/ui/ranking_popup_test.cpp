// The leaderboard and standings popups: where they open and what they move aside, view 1's
// camera and port, the press above the popup that closes it, and what the close brings back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/root/platform.h"
#include "tests/unit/ui/ui_fixture.h"
#include "ui/back_controller.h"
#include "ui/bar_button_base.h"
#include "ui/message_box.h"
#include "ui/move_view.h"
#include "ui/popup_ranking.h"
#include "ui/ranking_tab.h"

namespace lf::test {
namespace {

// Stand-ins for the end screen's items and the tournament screen's, found by name.
#define LF_NAMED(name)             \
    class name : public Instance { \
      public:                      \
        LF_OBJECT(name)            \
    };
// Each use makes an empty class whose name is all that matters: the popups move these items aside
// and back by name, so a changed name would leave the item where it stands.
LF_NAMED(obj_puesto_fin_cancion)
LF_NAMED(obj_boton_restart_fin)
LF_NAMED(obj_continuar)
LF_NAMED(obj_ranking_fin)
LF_NAMED(obj_torneo)
LF_NAMED(obj_boton_rank_torneo)
LF_NAMED(obj_registro)
LF_NAMED(obj_caller)
#undef LF_NAMED

constexpr double kTop = 0.22 * 840;

// Sets the conditions both popups need: the rooms exist and the network is on, since offline they
// do not open. The hooks are replaced by recorders, so no rows are loaded and no real bar moves;
// StandingsBarTest covers the real bars.
struct RankingPopupTest : UiTest {
    RankingPopupTest() {
        for (const char* room : {"room_dificultad", "room_torneos"})
            add_room(room);
        game.platform().device().set_network(true);
        ui::PopupHooks& h = ui::popup_hooks(game);
        h.load_leaderboard = [this](ui::obj_ranking_popup& f) { loads.push_back(f.dif); };
        h.scr_ocultar_ui = [this](Game&, const std::string& w) { bars.push_back("hide " + w); };
        h.scr_mostrar_ui = [this](Game&, const std::string& w) { bars.push_back("show " + w); };
    }
    // The end screen's items at distinct places, so that a restore to one shared position could
    // not pass. Each is compared with its own xstart after the close.
    std::vector<Ref<Instance>> end_items() {
        World& w = game.world();
        return {w.create<obj_puesto_fin_cancion>(180, 200, 0),
                w.create<obj_boton_restart_fin>(80, 600, 0), w.create<obj_continuar>(250, 600, 0),
                w.create<obj_ranking_fin>(300, 300, 0)};
    }
    // The tournament screen's counterpart of end_items(). The first entry, at x 180, is the one
    // the press test follows.
    std::vector<Ref<Instance>> cards() {
        World& w = game.world();
        return {w.create<obj_torneo>(180, 300, 0), w.create<obj_boton_rank_torneo>(180, 380, 0),
                w.create<obj_registro>(100, 420, 0)};
    }
    // The depth matters: the leaderboard's list places itself relative to its caller.
    Ref<obj_caller> caller() { return game.world().create<obj_caller>(0, 0, -1001); }
    // View 1 looks at the popup beyond the screen's 360 width and shows it on the screen's lower
    // part. kTop is 0.22 * 840 = 184.8, so the port starts there and is 655.2 high. Camera and
    // port have the same size, so the popup is not scaled; x is the camera's left edge in the
    // room.
    void expect_view_one_open(double x) {
        const View& v = game.world().views[1];
        EXPECT_TRUE(v.visible);
        EXPECT_DOUBLE_EQ(v.camera_x, x);
        EXPECT_DOUBLE_EQ(v.camera_y, kTop);
        EXPECT_DOUBLE_EQ(v.camera_w, 360);
        EXPECT_DOUBLE_EQ(v.camera_h, 840 - kTop);
        EXPECT_DOUBLE_EQ(v.port_x, 0);
        EXPECT_DOUBLE_EQ(v.port_y, kTop);
        EXPECT_DOUBLE_EQ(v.port_w, 360);
        EXPECT_DOUBLE_EQ(v.port_h, 840 - kTop);
        EXPECT_TRUE(game.world().views[0].visible) << "the screen stays behind";
    }
    // The popup counts as gone when its frame, its listing and the dark band have all been
    // removed. The frame goes last because it slides away first.
    bool popup_gone() {
        World& w = game.world();
        return !w.exists<ui::obj_ranking_popup>() && !w.exists<ui::obj_listado_ranking>() &&
               !w.exists<ui::obj_oscuro_ranking>();
    }
    // The difficulty of each load, in order. The standings must leave this empty.
    std::vector<int> loads;
    // Calls such as "hide abajo" or "show abajo", in order; empty when no bar was touched.
    std::vector<std::string> bars;
};

TEST_F(RankingPopupTest, TheLeaderboardOpensBelowItsTopAndPutsTheEndScreenBack) {
    struct Case {
        const char* room;
        bool end_screen;
    };
    // One room has an end screen to move aside and the other has none, so opening and closing must
    // also work when there is nothing to move.
    for (const Case& c : {Case{"room_cancion", true}, Case{"room_dificultad", false}}) {
        SCOPED_TRACE(c.room);
        go(c.room);
        loads.clear();
        auto items = c.end_screen ? end_items() : std::vector<Ref<Instance>>{};
        auto from = caller();
        // The last argument is the difficulty. It must reach both the frame and the list, and the
        // load hook gets it through the frame.
        ui::openPopupRanking(*from, 6, 3);
        World& w = game.world();
        for (auto& item : items)
            EXPECT_EQ(item->x, 999) << item->object_name();
        auto frame = w.first<ui::obj_ranking_popup>();
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->x, 525);
        EXPECT_DOUBLE_EQ(frame->y, kTop);
        EXPECT_EQ(frame->dif, 3);
        EXPECT_EQ(loads, std::vector<int>{3}) << "the frame starts loading its rows";
        auto list = w.first<ui::obj_move_view_ranking>();
        ASSERT_TRUE(list);
        // The list starts 3 to the left of the frame's 525 and 3 below its top. Its depth is the
        // caller's less 200, here -1001 - 200 = -1201, which puts it in front.
        EXPECT_EQ(list->x, 522);
        EXPECT_DOUBLE_EQ(list->y, kTop + 3);
        EXPECT_EQ(list->depth, from->depth - 200);
        EXPECT_EQ(list->dif, 3);
        EXPECT_DOUBLE_EQ(w.first<ui::obj_listado_ranking>()->y, kTop + 120) << "under the frame";
        // The band is as high as the strip left free above the popup.
        EXPECT_DOUBLE_EQ(w.first<ui::obj_oscuro_ranking>()->alto, kTop);
        expect_view_one_open(525);
        // The list drives view 1's camera on its own step, so the position set at opening has to
        // survive at least one step.
        game.step();
        EXPECT_DOUBLE_EQ(w.views[1].camera_y, kTop) << "the list keeps the camera at the top";

        // The close has two stages. Band, list and view 1 go at once and the end screen's items
        // return to their xstart, while the frame needs more than 10 frames to slide down and is
        // gone by the eighteenth.
        ui::closePopupRanking(game, 1);
        EXPECT_FALSE(w.exists<ui::obj_oscuro_ranking>()) << "the band goes at once";
        EXPECT_FALSE(w.exists<ui::obj_move_view_ranking>());
        EXPECT_FALSE(w.views[1].visible);
        for (auto& item : items)
            EXPECT_EQ(item->x, item->xstart) << item->object_name();
        frames(10);
        EXPECT_TRUE(w.exists<ui::obj_ranking_popup>()) << "still sliding away";
        EXPECT_GT(w.first<ui::obj_ranking_popup>()->y, kTop);
        frames(8);
        EXPECT_TRUE(popup_gone());
    }
}

// Each tab takes its difficulty from where it stands; one exactly at 100 or 200 gets none and
// opens nothing.
TEST_F(RankingPopupTest, TheTabsOpenTheLeaderboardOfTheirDifficulty) {
    go("room_dificultad");
    World& w = game.world();
    ui::create_ranking_tabs(w, 500, -10);
    // The tabs are read in creation order, which here is also left to right, so the levels come
    // out as 1, 2, 3.
    std::vector<int> levels;
    for (auto& tab : w.every<ui::obj_ranking>())
        levels.push_back(tab->dificultad);
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));
    for (auto& tab : w.every<ui::obj_ranking>())
        EXPECT_FALSE(tab->texto.empty());
    // Both comparisons are strict: below 100 gives 1, between 100 and 200 gives 2 and above 200
    // gives 3. The two borders fall in no range and give 0.
    const struct {
        double x;
        int level;
    } edges[] = {{99, 1}, {100, 0}, {101, 2}, {199, 2}, {200, 0}, {201, 3}};
    for (const auto& e : edges)
        EXPECT_EQ(ui::ranking_tab_difficulty(e.x), e.level) << e.x;

    w.create<ui::obj_ranking>(100, 500, -10)->event_user(10);
    EXPECT_FALSE(w.exists<ui::obj_ranking_popup>()) << "no difficulty, no popup";
    // Index 1 is still the middle tab, because the extra one at x 100 was created after the three.
    // A single load of level 2 also proves that the extra tab loaded nothing.
    w.every<ui::obj_ranking>()[1]->event_user(10);
    EXPECT_EQ(loads, std::vector<int>{2});
}

TEST_F(RankingPopupTest, OfflineNeitherPopupOpensAndTheBoxSaysWhy) {
    for (bool standings : {false, true}) {
        SCOPED_TRACE(standings ? "standings" : "leaderboard");
        go(standings ? "room_torneos" : "room_cancion");
        // The network is cut after the room is entered and before the popup is asked for. Nothing
        // may have moved by the time the refusal comes, neither items nor bars.
        game.platform().device().set_network(false);
        auto items = standings ? cards() : end_items();
        auto from = caller();
        if (standings)
            ui::openPopupRankTorneo(*from);
        else
            ui::openPopupRanking(*from, 6, 1);
        World& w = game.world();
        EXPECT_FALSE(w.exists<ui::obj_ranking_popup>());
        EXPECT_FALSE(w.views[1].visible);
        for (auto& item : items)
            EXPECT_EQ(item->x, item->xstart);
        EXPECT_TRUE(bars.empty());
        // Asked for in both rooms; a play room shows no message box.
        EXPECT_EQ(lines_with("You do not have internet, reconnect && try again."), 1);
        EXPECT_EQ(w.exists<ui::obj_scr_mensaje>(), standings);
        // The log and the network are put back so that the second round counts its own single line
        // and starts under the same conditions.
        log.clear();
        game.platform().device().set_network(true);
    }
}

TEST_F(RankingPopupTest, TheStandingsPushTheCardsAsideOnceAndFreezeTheMenuCamera) {
    go("room_torneos");
    auto camera = game.world().create<ui::obj_move_view>(0, 0, 0);
    // The camera is moved away from 0 on purpose; otherwise the return to the top at the close
    // could not be told from never having moved.
    camera->y = 300;
    auto items = cards();
    auto from = caller();
    ui::openPopupRankTorneo(*from);
    World& w = game.world();
    EXPECT_EQ(bars, std::vector<std::string>{"hide abajo"});
    // The cards are shifted by 999 and not set to 999 like the end screen's items: 180 becomes
    // 1179 and 100 becomes 1099.
    for (auto& item : items)
        EXPECT_EQ(item->x, item->xstart + 999);
    auto frame = w.first<ui::obj_ranking_popup>();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->x, 525);
    EXPECT_TRUE(loads.empty()) << "the card fills the standings itself";
    auto list = w.first<ui::obj_move_view_rank_torneo>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->x, 525);
    // The menu's camera is locked while the popup is open, so a drag on the popup's list cannot
    // scroll the screen behind. The close sets puedo_mover back to 1.
    EXPECT_EQ(camera->puedo_mover, 0);
    expect_view_one_open(525);
    // Opening must be repeatable: shifting again would put the first card at 2178, and a second
    // frame would be left behind by a single close.
    ui::openPopupRankTorneo(*from);  // a second tap while open
    for (auto& item : items)
        EXPECT_EQ(item->x, item->xstart + 999) << "not twice as far";
    EXPECT_EQ(w.count<ui::obj_ranking_popup>(), 1) << "the frame is reused";

    ui::closePopupRankTorneo(game, 1);
    EXPECT_EQ(bars.back(), "show abajo");
    for (auto& item : items)
        EXPECT_EQ(item->x, item->xstart) << item->object_name();
    EXPECT_FALSE(w.exists<ui::obj_move_view_rank_torneo>());
    EXPECT_EQ(camera->puedo_mover, 1);
    EXPECT_EQ(camera->y, 0) << "the menu is back at its top";
    EXPECT_FALSE(w.views[1].visible);
    frames(20);
    EXPECT_TRUE(popup_gone());
}

// With the game's own bars, not the recording hooks.
struct StandingsBarTest : UiTest {
    StandingsBarTest() {
        add_room("room_torneos");
        game.platform().device().set_network(true);
        // Without the recorders the default bar handling acts, and the test creates the back
        // object for it before entering the room.
        ui::create_obj_back(game);
    }
};

TEST_F(StandingsBarTest, TheStandingsHideTheBottomBarUntilTheyClose) {
    go("room_torneos");
    auto bar = [&](bool bottom) {
        // abajo and arriba mark which bar an element belongs to. They are set in the create
        // callback, and the hide for "abajo" must pass over the top element.
        return game.world().create<ui::obj_parent_boton_interfaz>(
            180, bottom ? 800 : 30, 0, [bottom](ui::obj_parent_boton_interfaz& e) {
                e.abajo = bottom;
                e.arriba = !bottom;
            });
    };
    auto bottom = bar(true), top = bar(false);
    auto from = game.world().create<obj_caller>(0, 0, -1001);
    ui::openPopupRankTorneo(*from);
    EXPECT_FALSE(bottom->mostrar);
    EXPECT_TRUE(top->mostrar);
    ui::closePopupRankTorneo(game, 1);
    EXPECT_TRUE(bottom->mostrar);
}

TEST_F(RankingPopupTest, APressAboveThePopupClosesItAndAPressOnItDoesNot) {
    struct Case {
        const char* what;
        double press_y;
        bool closes;
    };
    // The border between the two presses is kTop, 184.8: the press at 194.8 lands on the popup and
    // the one at 174.8 on the strip above it.
    for (const Case& c :
         {Case{"on the popup", kTop + 10, false}, Case{"above it", kTop - 10, true}}) {
        SCOPED_TRACE(c.what);
        go("room_torneos");
        auto items = cards();
        auto from = caller();
        ui::openPopupRankTorneo(*from);
        // With both popups open one press has to undo both. If just the leaderboard closed, the
        // cards would stay shifted by 999 and the bottom bar hidden.
        ui::openPopupRanking(*from, 6, 2);  // the leaderboard over the standings' frame
        tap(180, c.press_y);
        World& w = game.world();
        EXPECT_EQ(w.exists<ui::obj_move_view_ranking>(), !c.closes);
        EXPECT_EQ(w.exists<ui::obj_move_view_rank_torneo>(), !c.closes) << "the standings too";
        EXPECT_EQ(items[0]->x, items[0]->xstart + (c.closes ? 0 : 999));
        frames(20);
        EXPECT_EQ(popup_gone(), c.closes);
        EXPECT_EQ(w.views[1].visible, !c.closes) << "the frame hides its view as it goes";
        // The press on the popup left it open, so it is closed by hand before the next round
        // enters the room again.
        if (!c.closes) ui::closePopupRankTorneo(game, 1);
    }
}

TEST_F(RankingPopupTest, OpeningAgainAsThePopupSlidesAwayKeepsTheNewOneInView) {
    go("room_cancion");
    auto from = caller();
    ui::openPopupRanking(*from, 6, 2);
    ui::closePopupRanking(game);
    // Five frames in, the old frame is still sliding, so for a while the old and the new popup
    // overlap. When the old one ends it must not hide view 1, which by then belongs to the new
    // one; 30 frames reach past that end.
    frames(5);
    ui::openPopupRanking(*from, 6, 1);
    frames(30);
    World& w = game.world();
    EXPECT_EQ(w.count<ui::obj_ranking_popup>(), 1);
    EXPECT_DOUBLE_EQ(w.first<ui::obj_ranking_popup>()->y, kTop);
    EXPECT_TRUE(w.views[1].visible) << "the old frame's end leaves the new popup shown";
    EXPECT_TRUE(w.exists<ui::obj_oscuro_ranking>());
}

}  // namespace
}  // namespace lf::test
