// What the speed-ups must not change: a backdrop kept over frames, a background faded over black
// without a clear, and frames kept at the size they are drawn show what drawing them afresh shows.
#include "platform/video/colour.h"
#include "platform/video/texture_cache.h"
#include "video_fixture.h"

namespace lf::test {

namespace {

class Backdrop : public VideoTest {
  protected:
    std::vector<Rgba> samples(std::initializer_list<std::pair<int, int>> points) {
        std::vector<Rgba> out;
        for (auto [x, y] : points)
            out.push_back(at(x, y));
        return out;
    }
};

TEST_F(Backdrop, AKeptBackdropShowsWhatDrawingItShowsAndFollowsAChange) {
    auto frame = [&](double alpha) {
        video_->begin_frame(0x000000);
        video_->draw_layer_background({sprite("spr_white"), 0, 1, 0xFFFFFF, true},
                                      {0, 0, 360, 840});
        video_->draw_layer_background({sprite("spr_halves"), 0, alpha, 0xFFFFFF, true},
                                      {0, 0, 360, 840});
        video_->draw_sprite_ext({sprite("spr_halves"), 0, 100, 100});  // ends the backdrop
        video_->end_frame();
        return samples({{10, 400}, {300, 400}, {100, 100}, {95, 100}});
    };
    const std::vector<Rgba> first = frame(0.5);
    expect_near(first[0], {255, 128, 128, 255});
    expect_near(first[1], {128, 128, 255, 255});
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(frame(0.5), first) << "frame " << i;
    // The same backdrop with another alpha is drawn anew, not taken from what was kept.
    const std::vector<Rgba> changed = frame(1);
    expect_near(changed[0], {255, 0, 0, 255});
    expect_near(changed[1], {0, 0, 255, 255});
}

TEST_F(Backdrop, ABackgroundFadedOverBlackDarkensAndAnOpaqueOneHidesTheClear) {
    struct Case {
        int clear;
        double alpha;
        Rgba want;
    };
    const Case cases[] = {{0x000000, 0.5, {128, 128, 128, 255}},
                          {0x000000, 1, {255, 255, 255, 255}},
                          {0x0000FF, 0.5, {255, 128, 128, 255}},  // over red: a real blend
                          {0x0000FF, 0, {255, 0, 0, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        video_->begin_frame(c.clear);
        video_->draw_layer_background({sprite("spr_white"), 0, c.alpha, 0xFFFFFF, true},
                                      {0, 0, 360, 840});
        video_->end_frame();
        expect_near(at(180, 420), c.want, 1);
    }
}

TEST_F(Backdrop, AFrameKeptAtItsDrawnSizeLandsWhereTheScaledOneDid) {
    const std::pair<double, double> scales[] = {{2, 2}, {0.5, 0.5}, {3, 1}};
    for (auto [xs, ys] : scales) {
        SCOPED_TRACE(xs);
        std::vector<Rgba> first;
        for (int i = 0; i <= TextureCache::kDrawsBeforeKeeping + 1; ++i) {
            video_->begin_frame(0);
            video_->draw_sprite_ext({sprite("spr_halves"), 0, 180, 420, xs, ys});
            // Just inside each half's edges, and outside the sprite.
            const int half_w = static_cast<int>(10 * xs), half_h = static_cast<int>(10 * ys);
            auto now = samples({{180 - half_w + 1, 420},
                                {180 + half_w - 2, 420},
                                {180 - half_w - 2, 420},
                                {180, 420 + half_h + 1}});
            if (i == 0) {
                first = now;
                expect_near(now[0], {255, 0, 0, 255});
                expect_near(now[1], {0, 0, 255, 255});
                expect_near(now[2], {0, 0, 0, 255});
                expect_near(now[3], {0, 0, 0, 255});
            } else {
                for (std::size_t k = 0; k < now.size(); ++k)
                    expect_near(now[k], first[k], 8);
            }
        }
    }
}

}  // namespace
}  // namespace lf::test
