#include <SDL_image.h>

#include "video_fixture.h"

namespace lf::test {

namespace {

constexpr Rgba kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

TEST_F(VideoTest, SurfaceRoundTripKeepsItsOwnCoordinates) {
    int s = video_->surface_create(40, 40);
    ASSERT_GE(s, 0);
    video_->begin_view({100, 100, 180, 420}, {0, 0, 360, 840});  // a view in force outside
    ASSERT_TRUE(video_->surface_set_target(s));
    video_->draw_clear_alpha(0x00FF00, 1);
    video_->draw_sprite_ext({sprite("spr_halves"), 0, 10, 20});  // surface pixels, no view
    video_->surface_reset_target();
    video_->begin_gui();
    expect_near(at(5, 20), kBlack);  // the canvas was not drawn on
    video_->draw_surface_ext(s, 200, 300, 1, 1, 0, 0xFFFFFF, 1);
    expect_near(at(203, 320), kRed);
    expect_near(at(235, 335), {0, 255, 0, 255});
    video_->surface_free(s);
    EXPECT_FALSE(video_->surface_exists(s));
    EXPECT_FALSE(video_->surface_set_target(s));
    EXPECT_EQ(video_->surface_create(0, 10), -1);
}

TEST_F(VideoTest, FreeingTheCurrentTargetReturnsToTheCanvas) {
    int s = video_->surface_create(10, 10);
    ASSERT_TRUE(video_->surface_set_target(s));
    video_->surface_free(s);
    video_->draw_sprite_ext({sprite("spr_halves"), 0, 10, 10});
    expect_near(at(5, 10), kRed);
}

TEST_F(VideoTest, PngHoldsTheCanvas) {
    video_->draw_sprite_ext({sprite("spr_halves"), 0, 10, 10});
    ASSERT_TRUE(video_->save_png(path("frame.png")));
    SDL_Surface* png = IMG_Load(path("frame.png").c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, kCanvasWidth);
    EXPECT_EQ(png->h, kCanvasHeight);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    auto* p = static_cast<std::uint8_t*>(rgba->pixels) + 10 * rgba->pitch + 5 * 4;
    expect_near({p[0], p[1], p[2], p[3]}, kRed);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
    EXPECT_FALSE(video_->save_png(path("no/such/folder/frame.png")));
    EXPECT_FALSE(errors_.empty());
}

TEST_F(VideoTest, MaskedDrawShowsOnlyInsideTheMaskShape) {
    // A red square glint over a disc-shaped target: red inside the disc, ground outside.
    video_->state().colour = 0x808080;
    video_->draw_rectangle(0, 0, 360, 840, false);
    SpriteDraw mask{sprite("spr_disc"), 0, 100, 100};
    SpriteDraw glint{sprite("spr_white"), 0, 95, 95, 2, 2, 0, 0x0000FF, 1};
    video_->draw_sprite_masked(mask, glint);
    expect_near(at(110, 110), kRed);                  // inside disc and glint
    expect_near(at(101, 101), {128, 128, 128, 255});  // disc corner: outside the disc
    expect_near(at(90, 110), {128, 128, 128, 255});   // glint outside the mask's area
    expect_near(at(105, 97), {128, 128, 128, 255});   // inside the disc, above the glint
    // Half opacity mixes with what is below.
    video_->draw_sprite_masked({sprite("spr_disc"), 0, 200, 100},
                               {sprite("spr_white"), 0, 200, 100, 1, 1, 0, 0x0000FF, 0.5});
    expect_near(at(210, 110), {192, 64, 64, 255}, 4);
}

TEST_F(VideoTest, LayerBackgroundStretchesOrTiles) {
    LayerBackground bg{sprite("spr_halves"), 0, 1, 0xFFFFFF, true};
    video_->draw_layer_background(bg, {0, 0, 360, 840});
    expect_near(at(170, 400), kRed);
    expect_near(at(190, 400), {0, 0, 255, 255});
    video_->begin_frame(0);
    bg.stretch = false;
    bg.htiled = bg.vtiled = true;
    bg.x = 5;
    video_->draw_layer_background(bg, {0, 0, 360, 840});
    // Tiles start at x = 5 - 20 = -15: red on 5..15, blue on 15..25 and so on.
    expect_near(at(2, 830), {0, 0, 255, 255});
    expect_near(at(10, 830), kRed);
    expect_near(at(340, 4), {0, 0, 255, 255});
}

TEST_F(VideoTest, ColouriseTintsTheLayerByAmount) {
    video_->begin_layer();
    video_->draw_layer_background({sprite("spr_white"), 0, 1, 0xFFFFFF, true}, {0, 0, 360, 840});
    video_->end_layer({Colourise{0x19A3FF, 1}, std::nullopt});  // #FFA319: white becomes it
    expect_near(at(100, 100), {0xFF, 0xA3, 0x19, 255});
    video_->begin_frame(0);
    video_->begin_layer();
    video_->draw_layer_background({sprite("spr_white"), 0, 1, 0xFFFFFF, true}, {0, 0, 360, 840});
    video_->end_layer({Colourise{0x000000, 0.5}, std::nullopt});
    expect_near(at(100, 100), {128, 128, 128, 255});
}

TEST_F(VideoTest, GlowSpreadsLightAroundTheLayerContent) {
    video_->begin_layer();
    video_->state().colour = 0xFFFFFF;
    video_->draw_rectangle(170, 400, 190, 440, false);
    video_->end_layer({});
    expect_near(at(200, 420), kBlack);  // no glow: dark beside the block
    video_->begin_frame(0);
    video_->begin_layer();
    video_->draw_rectangle(170, 400, 190, 440, false);
    video_->end_layer({std::nullopt, Glow{16, 1}});
    expect_near(at(180, 420), kWhite);
    EXPECT_GT(at(196, 420).r, 10);  // light beside the block
    EXPECT_LT(at(300, 420).r, 5);   // but not far away
}

}  // namespace

}  // namespace lf::test
