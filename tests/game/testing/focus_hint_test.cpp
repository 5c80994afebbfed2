// The focus hint at home: only the tab it names reacts; a hint made without `click` goes at
// the first press, which reaches no other tab.
#include <gtest/gtest.h>

#include "tests/game/testing/testing_run.h"
#include "ui/bar_buttons.h"
#include "ui/focus_hint.h"

namespace lf::test {
namespace {

using FocusHint = TestingRun;

template <class T>
void tap(Game& g) {
    auto b = g.world().first<T>();
    ASSERT_TRUE(b);
    TestingRun::tap_at(g, b->x, b->y);
}

TEST_F(FocusHint, OnlyTheNamedTabReactsWhileTheHintLasts) {
    auto l = at_home(false, false);
    Game& g = l->game;
    auto hint = ui::scr_tutorial(g, "obj_boton_online", true);
    ASSERT_TRUE(hint);
    EXPECT_EQ(ui::scr_tutorial(g, "obj_botonplay", false), hint) << "one hint at a time";
    EXPECT_EQ(hint->objeto, "obj_boton_online");

    tap<ui::obj_botonplay>(g);
    g.run_frames(30);
    EXPECT_EQ(g.world().room_name(), "room_inicio") << "another tab is held back";
    EXPECT_TRUE(hint) << "and the hint stays";
    tap<ui::obj_boton_online>(g);
    EXPECT_TRUE(l->run_until_room("room_online", 120));
}

TEST_F(FocusHint, WithoutClickTheFirstPressOnlyTakesTheHintAway) {
    auto l = at_home(false, false);
    Game& g = l->game;
    auto hint = ui::scr_tutorial(g, "obj_boton_online", false);
    tap<ui::obj_botonplay>(g);
    g.run_frames(30);
    EXPECT_FALSE(hint);
    EXPECT_EQ(g.world().room_name(), "room_inicio") << "the press that took it did nothing else";
    tap<ui::obj_botonplay>(g);
    EXPECT_TRUE(l->run_until_room("room_menu", 120));
}

}  // namespace
}  // namespace lf::test
