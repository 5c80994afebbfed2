// Banners stacking and folding; the sparkle, glint and flash lifetimes.
#include "ui/banner.h"
#include "ui/effects.h"
#include "ui_fixture.h"

namespace lf::test {
namespace {

using BannerTest = UiTest;

// The two lives overlap: the first banner is shown at frame 0 and the second at frame 60, and each
// one lasts 150 frames plus a 30-frame fold.
TEST_F(BannerTest, ANewerBannerPushesTheOlderDownAndEachFoldsOnItsOwnClock) {
    const double h = ui::banner_height(game);
    ASSERT_GT(h, 0);
    auto first = ui::show_banner(game, "listo", "cambios_guardados");
    frames(60);
    // Read before the second banner is shown, since the push is measured from where the first one
    // stands at that moment.
    const double first_y = first->y;
    auto second = ui::show_banner(game, "error", "error_guardar_cambios", 2);
    EXPECT_EQ(second->image_index, 2);
    EXPECT_DOUBLE_EQ(second->extra_y_titulo, -6);
    frames(10);
    EXPECT_NEAR(first->y, first_y + 0.82 * h, 1e-6) << "the push ends its drift";
    EXPECT_LT(second->y, first->y);
    // This brings the first banner to 60 + 10 + 115 = 185 frames, past its 180, while the second
    // is only at 125.
    frames(150 - 70 + 35);
    EXPECT_FALSE(first.exists()) << "2.5 s, then a 0.5 s fold";
    EXPECT_TRUE(second.exists());
    frames(60);
    EXPECT_FALSE(second.exists());
}

using EffectsTest = UiTest;

TEST_F(EffectsTest, TheFlashIsGoneFourStepsLater) {
    auto flash = ui::scr_flash(game);
    frames(3);
    EXPECT_TRUE(flash.exists());
    frames(1);
    EXPECT_FALSE(flash.exists());
}

TEST_F(EffectsTest, AGlintWhoseTargetGoesStillEndsWithItsSweep) {
    auto target = button(180, 400, true, 10);
    auto glint = ui::fxDestello(*target);
    EXPECT_EQ(glint->depth, 9);
    EXPECT_GT(glint->x, target->bbox().right);
    frames(10);
    // The target goes in mid-sweep: at frame 20 the glint must live on with a dead objeto, and by
    // frame 35 its sweep has to be over.
    target->destroy();
    frames(10);
    ASSERT_TRUE(glint.exists());
    EXPECT_FALSE(glint->objeto.exists());
    frames(15);
    EXPECT_FALSE(glint.exists());
}

TEST_F(EffectsTest, SparklesSitOnACandidatesEdgeAndNeedOne) {
    EXPECT_FALSE(ui::scr_estrella(game).exists()) << "nothing with a sprite in view";
    button(500, 100, true);
    EXPECT_FALSE(ui::scr_estrella(game).exists()) << "x beyond view 0's width";
    auto b = button(180, 400, true, 7);
    for (int i = 0; i < 20; ++i) {
        auto s = ui::scr_estrella(game);
        ASSERT_TRUE(s.exists());
        // A star takes its candidate's depth less one, so 6 picks out those made for b at depth 7.
        if (s->depth == 6) {
            const BoundingBox box = b->bbox();
            const bool on_edge =
                s->x == box.left || s->x == box.right || s->y == box.top || s->y == box.bottom;
            EXPECT_TRUE(on_edge) << s->x << "," << s->y;
        }
    }
    frames(40);
    EXPECT_FALSE(game.world().exists<ui::obj_estrella>()) << "each ends with its animation";
}

}  // namespace
}  // namespace lf::test
