// How a leaderboard row's name is cut and sized, and where the rows stand.
#include <gtest/gtest.h>

#include "ui/ranking_rows.h"

namespace lf::test {
namespace {

TEST(RankingRows, NamesAreCutToTwentyCharactersAndShrinkFromFourteen) {
    const struct {
        const char* name;
        const char* shown;
        double scale;
    } cases[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST", 0.44},
        {"ABCDEFGHIJKLM", "ABCDEFGHIJKLM", 0.55},
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN", 0.44},
        {"", "", 0.55},
        // Characters, not bytes: twenty-two two-byte letters keep twenty whole ones.
        {"ñññññññññññññññññññññ", "ññññññññññññññññññññ", 0.44},
        {"ñandú", "ñandú", 0.55},
    };
    for (const auto& c : cases) {
        const std::string cut = ui::cut_name(c.name);
        EXPECT_EQ(cut, c.shown) << c.name;
        EXPECT_DOUBLE_EQ(ui::row_text_scale(cut), c.scale) << c.name;
    }
}

TEST(RankingRows, RowsFollowThePodiumAStepApart) {
    EXPECT_DOUBLE_EQ(ui::row_dy(3, 80), 425);
    EXPECT_DOUBLE_EQ(ui::row_dy(99, 80), 425 + 96 * 80);
    EXPECT_LT(ui::podium_spot(0).avatar.dy, ui::podium_spot(1).avatar.dy) << "first stands higher";
    EXPECT_LT(ui::podium_spot(1).name.dx, ui::podium_spot(0).name.dx);
    EXPECT_LT(ui::podium_spot(0).name.dx, ui::podium_spot(2).name.dx);
}

}  // namespace
}  // namespace lf::test
