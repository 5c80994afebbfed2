// The synthesiser's grid and loop folding, which beat-true music and seamless loops rest on.
#include <gtest/gtest.h>

#include "tools/synth/mix.h"
#include "tools/synth/sequencer.h"

namespace lf::synth {
namespace {

TEST(Synth, StepPatternsAndTheGridPlaceHitsOnTheirFrame) {
    const auto steps = parse_steps("X..x.x..", 4);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].beat, 0);
    EXPECT_EQ(steps[0].velocity, 1.f);
    EXPECT_EQ(steps[1].beat, 0.75);
    EXPECT_EQ(steps[2].beat, 1.25);
    EXPECT_LT(steps[2].velocity, 1.f);
    const BeatGrid grid{150, 0.5};
    EXPECT_EQ(grid.frame_at(0), 22050u);
    EXPECT_EQ(grid.frame_at(10), 22050u + 176400u);  // 10 beats of 0.4 s
    Stereo mix(grid.frame_at(2));
    Sequencer(grid, mix).hit(Mono{1.f}, 1.25, 0.5f);
    EXPECT_GT(mix.left[grid.frame_at(1.25)], 0.f);
    EXPECT_EQ(mix.left[grid.frame_at(1.25) - 1], 0.f);
}

TEST(Synth, FoldedLoopCarriesItsTailOverTheSeam) {
    Stereo mix(10);
    mix_into(mix, Mono(6, 1.f), 7, 1.f);  // rings 3 frames past the 10-frame loop
    fold_loop(mix, 10);
    ASSERT_EQ(mix.frames(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        const bool sounding = i < 3 || i >= 7;
        EXPECT_EQ(mix.left[i] > 0, sounding) << i;
    }
}

}  // namespace
}  // namespace lf::synth
