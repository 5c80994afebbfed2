// scr_draw_text on an offscreen canvas: position and defaults, the wrap kept in screen pixels
// when scaled, "#" breaks, the drop shadow, nothing at scale 0, and the drawing state it leaves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "core/core_globals.h"
#include "core/draw_text.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "platform/video/colour.h"
#include "platform/video/offscreen_renderer.h"

namespace lf::test {
namespace {

// A plain instance whose position and scale the drawn text falls back on.
class obj_caller : public Instance {
  public:
    LF_OBJECT(obj_caller)
};

struct Box {
    // The start values lie beyond the canvas on the opposite sides, so the first matching pixel
    // sets all four edges. With no match right stays -1, which is what empty() tests.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
    // Both edges are inclusive: left 5 and right 5 make a width of 1.
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// Runs a started game on an offscreen canvas and measures text by scanning the pixels it leaves.
struct DrawText : ::testing::Test {
    Game game;
    OffscreenRenderer* canvas = nullptr;
    Ref<obj_caller> caller;
    const int shadow = make_colour_rgb(0, 90, 0);

    void SetUp() override {
        PlatformSetup setup;
        setup.offscreen = true;
        // The process id in the name keeps test programs running at the same time out of each
        // other's directory, which TearDown deletes.
        setup.save_dir =
            std::filesystem::temp_directory_path() / ("lf-drawing-" + std::to_string(::getpid()));
        setup.data_dir = LANEFALL_SOURCE_DATA_DIR;
        std::string error;
        auto p = Platform::open(game.platform_host(), setup, error);
        ASSERT_TRUE(p) << error;
        game.attach_platform(std::move(p));
        // The cast gives null if the platform picked another renderer, and the assert below then
        // stops the test before read_pixel is used.
        canvas = dynamic_cast<OffscreenRenderer*>(&game.platform().video());
        ASSERT_TRUE(canvas && canvas->ok());
        RoomDef room;
        room.name = "room_inicio";
        game.rooms().add(room);
        game.start("room_inicio");
        caller = game.world().create<obj_caller>(100, 300);
        // The shadow colour is read from the palette, so a known dark green is put there for the
        // tests to look for.
        core::globals(game).palette.color_verde_mas_oscuro = shadow;
        // Begins a frame cleared with 0, so that lit pixels come from the text. Tests that draw
        // twice call it again to wipe the first text before measuring the second.
        canvas->begin_frame(0);
    }
    void TearDown() override { std::filesystem::remove_all(game.platform().setup().save_dir); }

    // Returns the smallest box around all canvas pixels that match, or an empty Box if none do.
    Box ink(const std::function<bool(const Rgba&)>& match) {
        Box b;
        for (int y = 0; y < kCanvasHeight; ++y)
            for (int x = 0; x < kCanvasWidth; ++x)
                if (match(canvas->read_pixel(x, y))) {
                    b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                    b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
                }
        return b;
    }
    Box any_ink() {
        return ink([](const Rgba& c) { return c.r + c.g + c.b > 0; });
    }
    static bool whitish(const Rgba& c) { return c.r > 200 && c.g > 200 && c.b > 200; }
};

TEST_F(DrawText, TextAloneIsWhiteAtTheCallersPositionAndLeavesTheColour) {
    // Red is set first to show two things: text without a colour ignores the current one, and the
    // call puts it back afterwards.
    canvas->state().colour = make_colour_rgb(255, 0, 0);
    core::scr_draw_text(*caller, "HH");
    const Box white = ink(whitish);
    ASSERT_FALSE(white.empty());
    EXPECT_NEAR(white.left, 100, 4);
    EXPECT_GE(white.top, 300);
    EXPECT_LT(white.top, 330);
    EXPECT_TRUE(ink([](const Rgba& c) { return c.r > 100 && c.g < 50; }).empty())
        << "text drawn in the current colour instead of white";
    EXPECT_EQ(canvas->state().colour, make_colour_rgb(255, 0, 0));
}

TEST_F(DrawText, ScaledTextWrapsAtTheGivenScreenWidth) {
    caller->sprite_index = 0;  // a caller with a sprite multiplies the scales by its own
    // The caller's 0.5 and the 0.5 given below combine to 0.25, yet the wrap width has to stay 245
    // on screen.
    caller->image_xscale = caller->image_yscale = 0.5;
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "lane ";
    core::scr_draw_text(*caller, text, {.x = 0, .y = 0, .xscale = 0.5, .yscale = 0.5});
    const Box b = any_ink();
    ASSERT_FALSE(b.empty());
    EXPECT_LE(b.width(), 245);
    // A wrap width that shrank with the text would give lines far narrower than 200 and fail here.
    EXPECT_GT(b.width(), 200) << "wrapped narrower than 245 screen pixels";
}

TEST_F(DrawText, HashBreaksTheLine) {
    core::scr_draw_text(*caller, "ABCD", {.x = 10, .y = 10});
    const Box one = any_ink();
    canvas->begin_frame(0);
    core::scr_draw_text(*caller, "AB#CD", {.x = 10, .y = 10});
    const Box two = any_ink();
    // Two lines must be over one and a half times as high as one, and two letters under three
    // quarters as wide as four. The loose factors leave room for line spacing and letter widths.
    EXPECT_GT(two.height(), one.height() * 3 / 2);
    EXPECT_LT(two.width(), one.width() * 3 / 4);
}

TEST_F(DrawText, OutlineIsAShadowFourPixelsRightAndDown) {
    core::scr_draw_text(*caller, "H", {.x = 50, .y = 50, .outline = true});
    const Box white = ink(whitish);
    // Matches the palette's (0, 90, 0) but not white, whose red and blue are too high.
    const Box dark = ink([](const Rgba& c) { return c.g > 40 && c.r < 30 && c.b < 30; });
    ASSERT_FALSE(white.empty());
    ASSERT_FALSE(dark.empty());
    // Right and bottom edges are compared because the shadow shows past the letter there; its
    // upper left part can lie under the white.
    EXPECT_NEAR(dark.right, white.right + 4, 1);
    EXPECT_NEAR(dark.bottom, white.bottom + 4, 1);
}

TEST_F(DrawText, NothingAtScaleZeroShadowIncluded) {
    // The zero is first a given horizontal scale, then the caller's own vertical scale with none
    // given. Either one alone must hide both letter and shadow.
    core::scr_draw_text(*caller, "H",
                        {.x = 50, .y = 50, .xscale = 0, .yscale = 1, .outline = true});
    caller->image_yscale = 0;
    core::scr_draw_text(*caller, "H", {.x = 50, .y = 50, .outline = true});
    EXPECT_TRUE(any_ink().empty());
}

TEST_F(DrawText, GivenColourAndFontStayCurrent) {
    const int red = make_colour_rgb(255, 0, 0);
    core::scr_draw_text(*caller, "MMMM", {.x = 10, .y = 10, .colour = red, .font = 0});
    const Box bold = any_ink();
    EXPECT_EQ(canvas->state().colour, red);
    EXPECT_EQ(canvas->state().font, 0);
    canvas->begin_frame(0);
    core::scr_draw_text(*caller, "MMMM", {.x = 10, .y = 10});
    // No font is given in the second call, so an equal width shows that font 0 is still in use.
    EXPECT_EQ(any_ink().width(), bold.width()) << "the bold font did not carry over";
    // Colour does not carry over into the drawing as the font does: the text is white again, while
    // red remains the current colour.
    EXPECT_FALSE(ink(whitish).empty());
    EXPECT_TRUE(ink([](const Rgba& c) { return c.r > 100 && c.g < 50; }).empty());
    EXPECT_EQ(canvas->state().colour, red);
    canvas->begin_frame(0);
    core::scr_draw_text(*caller, "MMMM", {.x = 10, .y = 10, .font = 1});
    // Guards the width comparison above, which would prove nothing if both fonts were equally
    // wide.
    EXPECT_NE(any_ink().width(), bold.width()) << "fonts 0 and 1 measure alike: no check made";
}

}  // namespace
}  // namespace lf::test
