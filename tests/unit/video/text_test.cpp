/*
 * Checks text layout and drawing in three ways: by splitting strings with a fake fixed-width
 * measure, by looking for lit pixels on the offscreen canvas, and by comparing the measurements of
 * two renderers. The drawing tests set measured widths and heights against where ink really lands,
 * so they need no font metrics of their own. Renderer state and canvas content carry over within a
 * test; where old ink would be counted again, begin_frame clears it first.
 */
#include "platform/video/null_renderer.h"
#include "video_fixture.h"

namespace lf::test {

namespace {

// Every glyph is 10 units wide: layout rules without a font.
double tens(const std::vector<std::uint32_t>& glyphs) {
    return 10.0 * glyphs.size();
}

// Turns each laid-out line back into a plain string that a failed EXPECT_EQ can print. Code points
// from 0x80 up become '?', so this helper cannot tell one accented letter from another.
std::vector<std::string> lines_of(std::string_view text, double wrap) {
    std::vector<std::string> out;
    for (const TextLine& line : layout_text(text, wrap, tens)) {
        std::string s;
        for (std::uint32_t c : line.glyphs)
            s += c < 0x80 ? static_cast<char>(c) : '?';
        out.push_back(s);
    }
    return out;
}

// At 10 units a glyph "aa bb" measures exactly 50 and stays whole at wrap 50: a line may fill the
// wrap width. The space at a wrap is dropped, a trailing break leaves an empty last line, and -1
// turns wrapping off.
TEST(TextLayout, BreaksAtHashNewlineAndWrapWidth) {
    struct Case {
        const char* text;
        double wrap;
        std::vector<std::string> lines;
    } cases[] = {
        {"one#two", -1, {"one", "two"}},
        {"one\ntwo#", -1, {"one", "two", ""}},
        {"aa bb cc", 50, {"aa bb", "cc"}},
        {"aa bb cc", 80, {"aa bb cc"}},
        {"longword x", 30, {"longword", "x"}},  // a word wider than the wrap keeps its line
        {"aa bb#cc dd", 30, {"aa", "bb", "cc", "dd"}},
        {"", 100, {""}},
        {"POS \\#2", -1, {"POS #2"}},  // an escaped sign is drawn, not a break
        {"\\#4#x", -1, {"#4", "x"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lines_of(c.text, c.wrap), c.lines) << c.text;
}

TEST(TextLayout, DecodesUtf8AndReplacesMalformedBytes) {
    // C3 B1 decodes as (3 << 6) + 0x31 = 0xF1, the two-byte form; the euro sign covers the
    // three-byte one.
    EXPECT_EQ(utf8_decode("a\xC3\xB1\xC5\x81\xE2\x82\xAC"),
              (std::vector<std::uint32_t>{'a', 0xF1, 0x141, 0x20AC}));
    EXPECT_EQ(utf8_decode("\xC3"), (std::vector<std::uint32_t>{0xFFFD}));
    // Only the E2 is replaced; decoding resumes at the very next byte, so '(' survives and the
    // stray A1 gets a replacement of its own.
    EXPECT_EQ(utf8_decode("\xE2\x28\xA1"), (std::vector<std::uint32_t>{0xFFFD, '(', 0xFFFD}));
}

// Columns of the canvas holding ink in rows y0..y1.
struct Span {
    int first = -1, last = -1;
};

// Finds text by brightness alone, so it needs light text on the black ground that SetUp leaves.
class TextDrawTest : public VideoTest {
  protected:
    // Both ends of the result are inclusive, and both stay -1 when no column is lit. The scan runs
    // left to right, so the last lit column seen is the rightmost.
    Span columns(int y0, int y1) {
        Span s;
        for (int x = 0; x < kCanvasWidth; ++x)
            if (ink(x, x + 1, y0, y1)) {
                if (s.first < 0) s.first = x;
                s.last = x;
            }
        return s;
    }
    // Counts runs of lit bands. Two text lines count separately only if a whole band between them
    // is dark, so the band must be thinner than the gap: with 4, any gap of 7 rows is sure to hold
    // one.
    int lines_with_ink(int y0, int y1, int band) {
        int lines = 0;
        bool in_line = false;
        for (int y = y0; y < y1; y += band) {
            bool lit = ink(0, kCanvasWidth, y, y + band);
            if (lit && !in_line) ++lines;
            in_line = lit;
        }
        return lines;
    }
};

TEST_F(TextDrawTest, HorizontalAlignmentPlacesInkAroundTheAnchor) {
    for (int align : {0, 1, 2}) {
        video_->begin_frame(0);
        video_->state().halign = align;
        video_->draw_text("HHHH", 180, 100);
        Span s = columns(100, 140);
        double width = video_->string_width("HHHH");
        // Over 40 wide, the three expected left edges lie at least 20 apart, so the tolerance of 6
        // cannot confuse one alignment with another.
        ASSERT_GT(width, 40);
        double left = align == 0 ? 180 : align == 1 ? 180 - width / 2 : 180 - width;
        EXPECT_NEAR(s.first, left, 6) << "halign " << align;
        EXPECT_NEAR(s.last, left + width, 6) << "halign " << align;
    }
}

TEST_F(TextDrawTest, VerticalAlignmentPlacesTheBlockAroundTheAnchor) {
    double h = video_->string_height("H");
    for (int align : {0, 1, 2}) {
        video_->begin_frame(0);
        video_->state().valign = align;
        video_->draw_text("H", 100, 400);
        // With h = 30 and align 1 the top is 385: ink is wanted in rows 385 to 415, and none in
        // 355 to 383 or 417 to 445. The 2-pixel margins forgive soft edges.
        double top = align == 0 ? 400 : align == 1 ? 400 - h / 2 : 400 - h;
        EXPECT_TRUE(ink(95, 140, int(top), int(top + h))) << "valign " << align;
        EXPECT_FALSE(ink(95, 140, int(top + h + 2), int(top + 2 * h))) << "valign " << align;
        EXPECT_FALSE(ink(95, 140, int(top - h), int(top - 2))) << "valign " << align;
    }
}

TEST_F(TextDrawTest, HashAndWrapMakeLinesAndHeightCountsThem) {
    double lh = video_->string_height("X");
    video_->draw_text("HH#HH", 10, 10);
    EXPECT_EQ(lines_with_ink(0, 200, 4), 2);
    EXPECT_DOUBLE_EQ(video_->string_height("HH#HH"), 2 * lh);
    double word = video_->string_width("HHH");
    // A wrap width that holds one word but not two.
    video_->begin_frame(0);
    video_->draw_text_ext("HHH HHH HHH", 10, 10, {1, 1, 0, word * 1.5});
    EXPECT_EQ(lines_with_ink(0, 300, 4), 3);
    EXPECT_DOUBLE_EQ(video_->string_height("HHH HHH HHH", word * 1.5), 3 * lh);
    // The width of wrapped text is that of its widest line, here a single word, not the sum.
    EXPECT_NEAR(video_->string_width("HHH HHH HHH", word * 1.5), word, 0.01);
    // An explicit line separation spaces the lines by it.
    EXPECT_DOUBLE_EQ(video_->string_height("a#b#c", -1, 50), 150);
}

TEST_F(TextDrawTest, ScaleStretchesTheInk) {
    video_->draw_text("HHHH", 10, 10);
    Span one = columns(10, 60);
    video_->begin_frame(0);
    video_->draw_text_ext("HHHH", 10, 10, {2, 2});
    Span two = columns(10, 100);
    EXPECT_NEAR(two.last - two.first, 2 * (one.last - one.first), 4);
    // The small gap between the anchor and the first ink must double too, which shows that scaling
    // is done about the anchor and not about the ink.
    EXPECT_NEAR(two.first - 10, 2 * (one.first - 10), 2);
    video_->begin_frame(0);
    video_->draw_text_ext("HHHH", 10, 10, {0, 1});  // zero scale: nothing
    EXPECT_FALSE(ink(0, kCanvasWidth, 0, 100));
}

TEST_F(TextDrawTest, AngleTurnsTextCounterClockwise) {
    // "HHHH" turned 90 degrees runs upwards from the anchor.
    video_->draw_text_ext("HHHH", 100, 400, {1, 1, 90});
    // After the turn the underside of the letters faces right, so the ink lies right of x = 100 as
    // well as above y = 400.
    EXPECT_TRUE(ink(100, 140, 330, 395));
    EXPECT_FALSE(ink(100, 360, 405, 600));
}

TEST_F(TextDrawTest, ColourAndAlphaComeFromTheState) {
    video_->state().colour = 0x0000FF;
    video_->draw_rectangle(200, 0, 360, 200, false);  // red ground under the second text
    video_->state().font = 0;
    video_->state().colour = 0xFF0000;  // blue
    video_->draw_text_ext("I", 100, 0, {4, 4});
    video_->state().alpha = 0.5;
    video_->draw_text_ext("I", 200, 0, {4, 4});
    // The two texts are drawn 100 pixels apart, so mid + 100 is the same column of the second
    // glyph. Asking for more than 250 skips the softened edge columns, where blending would spoil
    // the half-alpha sum: blue over red at 0.5 gives (128, 0, 128).
    int mid = -1;
    for (int x = 100; x < 200; ++x)
        if (at(x, 60).b > 250) mid = x;  // a column in the middle of the solid bar
    ASSERT_GE(mid, 0);
    expect_near(at(mid, 60), {0, 0, 255, 255}, 6);
    expect_near(at(mid + 100, 60), {128, 0, 128, 255}, 6);
}

TEST(NullRenderer, MeasuresTextLikeTheDrawingBackends) {
    SpriteCatalog catalog;
    NullRenderer null(catalog, {});
    OffscreenRenderer offscreen(catalog, {});
    for (int font : {0, 1, 2}) {
        // Both renderers must be on the same font before they are compared, since measuring reads
        // it from each one's own state.
        null.state().font = offscreen.state().font = font;
        EXPECT_GT(null.string_width("Lanefall"), 0);
        EXPECT_DOUBLE_EQ(null.string_width("Lanefall ñ"), offscreen.string_width("Lanefall ñ"));
        EXPECT_DOUBLE_EQ(null.string_height("a#b", 10), offscreen.string_height("a#b", 10));
    }
    null.state().font = 0;
    double bold = null.string_width("Lanefall");
    null.state().font = 1;
    EXPECT_NE(bold, null.string_width("Lanefall"));  // three distinct faces
    int s = null.surface_create(10, 10);
    EXPECT_TRUE(null.surface_exists(s));
    null.surface_free(s);
    EXPECT_FALSE(null.surface_exists(s));
}

}  // namespace

}  // namespace lf::test
