#include "platform/video/colour.h"
#include "video_fixture.h"

namespace lf::test {

namespace {

constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

TEST_F(VideoTest, SpriteDrawsAtItsOriginWithScaleAndFlip) {
    // Origin (10, 10) at (100, 100), twice as large: covers 80..120.
    video_->draw_sprite_ext({sprite("spr_halves"), 0, 100, 100, 2, 2});
    expect_near(at(82, 100), kRed);
    expect_near(at(118, 100), kBlue);
    expect_near(at(78, 100), kBlack);
    expect_near(at(122, 100), kBlack);
    expect_near(at(100, 78), kBlack);
    // A negative x scale mirrors the sprite about its origin.
    video_->draw_sprite_ext({sprite("spr_halves"), 0, 200, 100, -1, 1});
    expect_near(at(195, 100), kBlue);
    expect_near(at(205, 100), kRed);
}

TEST_F(VideoTest, SpriteRotatesCounterClockwiseAboutItsOrigin) {
    // Turned 90 degrees: the red left half goes to the bottom.
    video_->draw_sprite_ext({sprite("spr_halves"), 0, 100, 100, 1, 1, 90});
    expect_near(at(100, 105), kRed);
    expect_near(at(100, 95), kBlue);
}

TEST_F(VideoTest, BlendColourMultipliesAndAlphaMixes) {
    video_->draw_rectangle(0, 0, 359, 839, false);  // white ground (the state colour is white)
    // 0xBBGGRR: 0x00FFFF is yellow (red and green).
    video_->draw_sprite_ext({sprite("spr_white"), 0, 10, 10, 1, 1, 0, 0x00FFFF, 1});
    expect_near(at(20, 20), {255, 255, 0, 255});
    // Red drawn at half alpha over white gives pink.
    video_->draw_sprite_ext({sprite("spr_white"), 0, 50, 10, 1, 1, 0, 0x0000FF, 0.5});
    expect_near(at(60, 20), {255, 128, 128, 255});
}

TEST_F(VideoTest, FrameIndexWrapsIntoTheSpriteFrames) {
    // spr_white has frames white, halves; frame 3.7 is frame 1 and -1 is frame 1 too.
    video_->draw_sprite_ext({sprite("spr_white"), 3.7, 0, 0});
    video_->draw_sprite_ext({sprite("spr_white"), -1, 40, 0});
    video_->draw_sprite_ext({sprite("spr_white"), 2, 80, 0});
    expect_near(at(15, 5), kBlue);
    expect_near(at(55, 5), kBlue);
    expect_near(at(95, 5), {255, 255, 255, 255});
}

TEST_F(VideoTest, MissingFrameFileIsReportedOnceAndDrawsNothing) {
    for (int i = 0; i < 3; ++i)
        video_->draw_sprite_ext({sprite("spr_gone"), 0, 0, 0});
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("gone.svg"), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find("spr_gone"), std::string::npos) << errors_[0];
    expect_near(at(4, 4), kBlack);
}

TEST_F(VideoTest, ViewMapsCameraIntoPortAndClipsToIt) {
    // Camera (100, 200) 180 x 420 shown in the port (0, 0) 360 x 840: twice the size.
    video_->begin_view({100, 200, 180, 420}, {0, 0, 360, 840});
    video_->draw_sprite_ext({sprite("spr_halves"), 0, 110, 210});  // origin at (20, 20)
    expect_near(at(5, 20), kRed);
    expect_near(at(35, 20), kBlue);
    expect_near(at(20, 45), kBlack);
    // A port on the lower half only: nothing outside it is touched.
    video_->begin_view({0, 0, 360, 420}, {0, 420, 360, 420});
    video_->state().colour = 0x00FF00;
    video_->draw_rectangle(0, 0, 360, 840, false);
    expect_near(at(10, 400), kBlack);
    expect_near(at(10, 430), {0, 255, 0, 255});
    video_->begin_gui();
    video_->draw_sprite_ext({sprite("spr_halves"), 0, 10, 10});
    expect_near(at(5, 10), kRed);
}

TEST_F(VideoTest, ImageLoadedAtRunTimeDrawsAsSprite) {
    // A run-time image: the PNG of a drawn canvas, loaded back as an avatar.
    video_->draw_sprite_ext({sprite("spr_halves"), 0, 10, 10});
    ASSERT_TRUE(video_->save_png(path("shot.png")));
    video_->begin_frame(0);
    auto avatar = video_->add_image_sprite("avatar", path("shot.png"));
    ASSERT_TRUE(avatar.has_value());
    EXPECT_EQ(catalog_.get(*avatar)->width, kCanvasWidth);
    video_->draw_sprite_ext({*avatar, 0, 100, 0});
    expect_near(at(105, 10), kRed);
    expect_near(at(115, 10), kBlue);
    EXPECT_FALSE(video_->add_image_sprite("nothing", path("nothing.png")).has_value());
    ASSERT_FALSE(errors_.empty());
    EXPECT_NE(errors_.back().find("nothing.png"), std::string::npos);
}

TEST_F(VideoTest, ShapesUseStateColourAlphaAndAdditiveBlend) {
    video_->state().colour = 0x0000FF;
    video_->draw_rectangle(10, 10, 30, 30, true);
    expect_near(at(10, 20), kRed);
    expect_near(at(20, 20), kBlack);
    video_->draw_line(50, 20, 100, 20, 4);
    expect_near(at(75, 19), kRed);
    expect_near(at(75, 25), kBlack);
    video_->draw_circle(200, 200, 10, false);
    expect_near(at(200, 200), kRed);
    expect_near(at(210, 210), kBlack);
    video_->state().blend = BlendMode::additive;
    video_->state().colour = 0xFF0000;
    video_->draw_circle(200, 200, 10, false);
    expect_near(at(200, 200), {255, 0, 255, 255});
}

// Shapes far larger than the canvas (a huge scale, a runaway position) still fill what they
// cover, and one wholly off the canvas draws nothing.
TEST_F(VideoTest, ShapesFarBeyondTheCanvasFillWhatTheyCover) {
    video_->state().colour = 0x0000FF;
    video_->draw_rectangle(-1e12, -1e12, 1e12, 1e12, false);
    expect_near(at(0, 0), kRed);
    expect_near(at(359, 839), kRed);
    video_->state().colour = 0xFF0000;
    video_->draw_circle(180, 1e12, 1e12 - 100, false);
    expect_near(at(180, 420), kBlue);
    video_->draw_circle(180, 420, 1e12, false);
    expect_near(at(5, 5), kBlue);
    video_->state().colour = 0x000000;
    video_->draw_rectangle(1e12, 0, 2e12, 840, false);
    expect_near(at(5, 5), kBlue);
}

struct ManifestCase {
    const char* json;
    const char* error_part;
};

TEST(SpriteManifest, RejectsBadEntries) {
    const ManifestCase cases[] = {
        {R"({"a": {"frames": [], "width": 2, "height": 2}})", "no frames"},
        {R"({"a": {"frames": ["x.svg"]}})", "width and height"},
        {R"({"a": {"frames": ["../x.svg"], "width": 2, "height": 2}})", "bad frame file"},
        {R"({"a": {"frames": ["/etc/x.svg"], "width": 2, "height": 2}})", "bad frame file"},
        {R"({"a": {"frames": [3], "width": 2, "height": 2}})", "bad frame file"},
        {R"({"a": {"frames": ["x.svg"], "width": "wide", "height": 2}})", "sprite a"},
    };
    for (const auto& c : cases) {
        SpriteCatalog catalog;
        ManifestResult r = parse_sprite_manifest(Value::parse(c.json), catalog);
        EXPECT_NE(r.error.find(c.error_part), std::string::npos) << c.json << " -> " << r.error;
    }
    SpriteCatalog catalog;
    EXPECT_NE(load_sprite_manifest("/nonexistent/manifest.json", catalog).error.find("manifest"),
              std::string::npos);
}

TEST(SpriteManifest, ShippedSpritesAllRasterise) {
    SpriteCatalog catalog;
    std::string dir = std::string(LANEFALL_DATA_DIR) + "/sprites";
    ManifestResult r = load_sprite_manifest(dir + "/manifest.json", catalog);
    ASSERT_EQ(r.error, "");
    std::vector<std::string> errors;
    OffscreenRenderer video(catalog, {dir, 32, [&](const std::string& m) { errors.push_back(m); }});
    for (int i = 0; i < catalog.size(); ++i)
        for (int f = 0; f < catalog.get(i)->frames; ++f)
            video.draw_sprite_ext({i, double(f)});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace

}  // namespace lf::test
