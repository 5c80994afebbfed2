/*
 * Checks how the play multiplier climbs, with and without the bonus mode, and which badge frame
 * each multiplier value selects.
 */
#include <gtest/gtest.h>

#include "songs/play/hit_judging.h"

namespace lf::songs {

TEST(Multiplier, StepsOneAtATimeToFourAndDoubleInTheBonusMode) {
    struct Case {
        int from;
        bool bonus;
        int to;
    };
    // With the bonus 3 gives 6, but 6 gives 8 rather than 12, because 8 is the ceiling.
    for (Case c : {Case{1, false, 2}, Case{3, false, 4}, Case{4, false, 4}, Case{1, true, 2},
                   Case{2, true, 4}, Case{3, true, 6}, Case{4, true, 8}, Case{6, true, 8},
                   Case{8, true, 8}}) {
        EXPECT_EQ(multiplier_after_step(c.from, c.bonus), c.to)
            << "x" << c.from << (c.bonus ? " bonus" : "");
    }
}

TEST(Multiplier, BadgeFramesFollowTheMultipliers) {
    // The array index is the expected frame, so multiplier 6 must select frame 4.
    const int multipliers[] = {1, 2, 3, 4, 6, 8};
    for (int frame = 0; frame < 6; ++frame)
        EXPECT_EQ(multiplier_frame(multipliers[frame]), frame);
}

}  // namespace lf::songs
