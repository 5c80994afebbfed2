// The rating panel as the player meets it: the stars' entrance settling on three, choosing by
// holding a touch on a star, the answer stored and sent with stars numbered 1 to 5, and the
// review prompt stand-in asked only for three stars or more with the network up.
#include <algorithm>
#include <filesystem>

#include "platform/root/platform.h"
#include "tests/game/panels/panels_rig.h"
#include "ui/back_controller.h"
#include "ui/rating.h"

namespace lf::test {
namespace {

// Opens the panel for each test and waits out its entrance, so a test body starts with five
// settled stars and both buttons in place.
struct Rating : PanelsRig {
    Ref<ui::obj_encuesta> panel;

    void SetUp() override {
        // The room controller opens it through its hook.
        ui::back_state(game).hooks.create_rating_panel(game, kCanvasWidth / 2.0, 334);
        panel = game.world().first<ui::obj_encuesta>();
        ASSERT_TRUE(panel);
        frames(130);  // the stars' entrance and the buttons
    }
    // Sorted by number, so index 0 is star 1 whatever order the world lists them in.
    std::vector<Ref<ui::obj_encuesta_estrella>> stars() {
        auto all = game.world().every<ui::obj_encuesta_estrella>();
        std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return a->numero < b->numero; });
        return all;
    }
    // One character per star from left to right: stars 1 to 3 lit gives "***..".
    std::string lit() {
        std::string s;
        for (auto& star : stars())
            s += star->lit() ? '*' : '.';
        return s;
    }
    // Takes the star's number from 1 to 5; at() throws outside that range. The touch is held for
    // two frames before the release because a star is chosen by a held touch, not by a quick tap.
    void touch_star(int number) {
        auto star = stars().at(number - 1);
        game.input().pointer_down(0, star->x, star->y);
        frames(2);
        game.input().pointer_up(0, star->x, star->y);
        game.step();
    }
    void tap_ok() { tap(*game.world().first<ui::obj_encuesta_ok>()); }
    int reviews() { return game.platform().services().review().requests(); }
};

TEST_F(Rating, TheStarsSettleOnThreeWithNoneChosen) {
    EXPECT_EQ(stars().size(), 5u);
    EXPECT_EQ(lit(), "***..");
    // The three lit stars are the entrance's resting picture, not an answer: lit and chosen are
    // separate, and OK at this point would send 0.
    EXPECT_EQ(panel->chosen(), 0);
    EXPECT_TRUE(game.world().exists<ui::obj_encuesta_ok>());
    EXPECT_TRUE(game.world().exists<ui::obj_encuesta_no>());
    frames(60);
    EXPECT_EQ(lit(), "***..") << "no late step of the entrance changes them";
}

TEST_F(Rating, TouchingFiveThenTwoLeavesTwoLitAndTwoIsStoredWithoutThePrompt) {
    touch_star(5);
    EXPECT_EQ(lit(), "*****");
    touch_star(2);
    EXPECT_EQ(lit(), "**...");
    EXPECT_EQ(panel->chosen(), 2);
    // Indexes are one below the star numbers: [1] is star 2, now pressed, and [4] is star 5, which
    // the second touch has let go.
    EXPECT_EQ(stars()[1]->presionado, 1);
    EXPECT_EQ(stars()[4]->presionado, 0);
    tap_ok();
    // Covers the second the panel waits after OK and its closing, so the checks below see the end
    // state.
    frames(100);
    EXPECT_EQ(stored("encuesta"), 2);
    EXPECT_EQ(reviews(), 0);
    EXPECT_EQ(events(), std::vector<std::string>{"encuesta_estrellas_2"});
    EXPECT_FALSE(panel.exists()) << "closed a second after OK";
    EXPECT_FALSE(game.world().exists<ui::obj_encuesta_estrella>());
    EXPECT_FALSE(game.world().exists<ui::RatingButton>());
}

TEST_F(Rating, OkWithoutAStarStoresNoAnswer) {
    tap_ok();
    frames(100);
    EXPECT_EQ(stored("encuesta"), 0);
    // The event still goes out, with 0 stars, although the stored value stays at 0.
    EXPECT_EQ(events(), std::vector<std::string>{"encuesta_estrellas_0"});
    EXPECT_EQ(reviews(), 0);
}

TEST_F(Rating, FourStarsOnlineAskForTheReviewAndEndAnswered) {
    touch_star(4);
    tap_ok();
    EXPECT_EQ(reviews(), 1);
    // The chosen number is stored at once, before the prompt has answered. The answer later
    // replaces this 4 with 1, and the second event keeps the number of stars.
    EXPECT_EQ(stored("encuesta"), 4);
    frames(100);
    EXPECT_EQ(stored("encuesta"), 1) << "the prompt has answered";
    EXPECT_EQ(events(),
              (std::vector<std::string>{"encuesta_estrellas_4", "encuesta_estrellas_completa_4"}));
    EXPECT_FALSE(game.world().exists<ui::RatingButton>());
}

TEST_F(Rating, FourStarsOfflineAreStoredAndFold) {
    // Switched off before OK is tapped, since that tap decides whether the prompt is asked. With
    // no prompt there is no answer to replace the 4, so it remains stored.
    game.platform().device().set_network(false);
    touch_star(4);
    tap_ok();
    EXPECT_EQ(reviews(), 0);
    frames(100);
    EXPECT_EQ(stored("encuesta"), 4);
    EXPECT_FALSE(game.world().exists<ui::RatingButton>());
}

TEST_F(Rating, NotNowClosesAtOnceWithoutAnAnswer) {
    touch_star(5);
    tap(*game.world().first<ui::obj_encuesta_no>());
    // Closing begins in the frames of the tap itself, without the wait that follows OK.
    EXPECT_EQ(panel->tween_borro, 1);
    frames(60);
    EXPECT_FALSE(panel.exists());
    EXPECT_FALSE(game.world().exists<ui::RatingButton>());
    EXPECT_EQ(stored("encuesta"), 0);
    // Star 5 was chosen, yet leaving this way neither stores nor reports it.
    EXPECT_TRUE(events().empty());
}

TEST_F(Rating, ThePanelIsKeptAsAScreenshot) {
    // A chosen star makes the picture differ from the resting state of three.
    touch_star(4);
    frames(2);
    const auto dir = std::filesystem::path(ARTEFACT_DIR);
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_TRUE(game.platform().screenshot((dir / "rating-panel.png").string(), error)) << error;
}

}  // namespace
}  // namespace lf::test
