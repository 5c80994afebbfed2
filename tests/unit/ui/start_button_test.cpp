// The start button's title under the sign-in settings, and its entrance ending in a glint.
#include "ui/start_button.h"
#include "core/core_globals.h"
#include "ui/effects.h"
#include "ui_fixture.h"

namespace lf::test {
namespace {

using StartButtonTest = UiTest;

// The title reads Guest in just one combination: sign-in on, nobody logged in and no earlier
// sessions. With three earlier sessions the same player sees PLAY again.
TEST_F(StartButtonTest, TheTitleFollowsTheSignInAndTheSession) {
    struct Case {
        bool sign_in, logged;
        int earlier_sessions;
        const char* title;
    };
    const Case cases[] = {
        {false, false, 0, "PLAY"}, {false, true, 0, "PLAY"}, {true, true, 0, "PLAY"},
        {true, false, 0, "Guest"}, {true, false, 3, "PLAY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sign_in << c.logged << c.earlier_sessions);
        // The globals are set before the button is created, because the title is checked straight
        // after creation with no frame run in between.
        core::CoreGlobals& g = core::globals(game);
        g.googleLoginActive = c.sign_in;
        g.isLogged = c.logged;
        g.userData["cantidad_sesiones"] = c.earlier_sessions;
        auto b = game.world().create<ui::obj_button_start_game>(180, 700);
        EXPECT_EQ(b->titleParams->_text, c.title);
        EXPECT_TRUE(b->mustDrawTitle);
        b->destroy();
    }
}

TEST_F(StartButtonTest, TheCoresRefreshSetsTheTitleAgainWithAPulse) {
    core::CoreGlobals& g = core::globals(game);
    g.googleLoginActive = false;
    auto b = game.world().create<ui::obj_button_start_game>(180, 700);
    frames(70);  // past the entrance
    ASSERT_EQ(b->titleParams->_text, "PLAY");
    g.googleLoginActive = true;
    g.userData["cantidad_sesiones"] = 0;
    ASSERT_TRUE(core::hooks(game).refresh_start_button);
    core::hooks(game).refresh_start_button(game, true);
    EXPECT_EQ(b->titleParams->_text, "Guest");
    frames(5);
    EXPECT_LT(b->image_xscale, 1) << "the pulse shrinks it first";
    b->destroy();
    game.step();
    core::hooks(game).refresh_start_button(game, true);  // no button: nothing to do
}

TEST_F(StartButtonTest, EachEntranceEndsInAGlintOverTheButton) {
    // Six draws need not hit all three entrances, so the checks below must hold for whichever one
    // was picked.
    for (int i = 0; i < 6; ++i) {  // the entrance is one of three, by the game's generator
        auto b = game.world().create<ui::obj_button_start_game>(180, 700);
        EXPECT_TRUE(b->animando);
        // The 70-frame cap makes an entrance that never ends fail the next check instead of
        // looping forever.
        for (int f = 0; f < 70 && b->animando; ++f)
            frames(1);
        EXPECT_FALSE(b->animando);
        EXPECT_DOUBLE_EQ(b->x, 180);
        EXPECT_NEAR(b->image_angle, 0, 1e-9);
        EXPECT_DOUBLE_EQ(b->image_yscale, 1);
        EXPECT_TRUE(game.world().exists<ui::obj_destello>());
        // These frames give the glint time to pass, since one still alive would satisfy the next
        // round's exists check by itself.
        frames(40);
        b->destroy();
    }
}

}  // namespace
}  // namespace lf::test
