#include <SDL.h>

#include <cstdlib>

#include "platform/video/window_renderer.h"
#include "video_fixture.h"

namespace lf::test {

namespace {

TEST(Letterbox, CentresTheCanvasAndMapsPointsBack) {
    struct Case {
        int w, h;
        SDL_Rect box;
    } cases[] = {
        {360, 840, {0, 0, 360, 840}},
        {720, 1680, {0, 0, 720, 1680}},
        {1000, 840, {320, 0, 360, 840}},  // wide: bars left and right
        {360, 1000, {0, 80, 360, 840}},   // tall: bars above and below
    };
    for (const auto& c : cases) {
        SDL_Rect b = letterbox(c.w, c.h);
        EXPECT_EQ(b.x, c.box.x) << c.w << "x" << c.h;
        EXPECT_EQ(b.y, c.box.y) << c.w << "x" << c.h;
        EXPECT_EQ(b.w, c.box.w) << c.w << "x" << c.h;
        EXPECT_EQ(b.h, c.box.h) << c.w << "x" << c.h;
    }
    auto p = letterbox_to_canvas(720, 1680, 360, 840);
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->x, 180);
    EXPECT_DOUBLE_EQ(p->y, 420);
    p = letterbox_to_canvas(1000, 840, 330, 10);
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->x, 10);
    EXPECT_FALSE(letterbox_to_canvas(1000, 840, 100, 10));  // on the bar
}

// A window on SDL's dummy video driver: no display needed.
TEST_F(VideoTest, WindowShowsTheCanvasAndTakesScreenshots) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    WindowRenderer window(catalog_, {dir_.string(), 32, nullptr}, 2);
    ASSERT_TRUE(window.ok()) << SDL_GetError();
    int w = 0, h = 0;
    SDL_GetWindowSize(window.window(), &w, &h);
    EXPECT_EQ(w, 720);
    EXPECT_EQ(h, 1680);
    window.begin_frame(0);
    window.draw_sprite_ext({sprite("spr_halves"), 0, 10, 10});
    std::vector<Rgba> canvas = window.read_canvas();
    expect_near(canvas[10 * kCanvasWidth + 5], {255, 0, 0, 255});
    EXPECT_TRUE(window.save_png(path("window.png")));
    window.end_frame();
    auto p = window.window_to_canvas(20, 40);
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->x, 10);
    EXPECT_DOUBLE_EQ(p->y, 20);
    // The canvas survives the present and the next frame draws on it again.
    window.begin_frame(0x00FF00);
    expect_near(window.read_canvas()[0], {0, 255, 0, 255});
}

}  // namespace

}  // namespace lf::test
