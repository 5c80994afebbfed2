// Curve files: reading, evaluating, and the four ease curves the game ships.
#include "core/curves.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace lf::test {
namespace {

namespace fs = std::filesystem;
using core::CurveChannel;
using core::CurveInterpolation;

// A bent list of points is used because it both rises and falls, so a channel that merely joined
// its ends would miss the inner points. Outside 0 to 1 the end values 0 and 1 are expected
// exactly, with no extrapolation.
TEST(Curves, ChannelsPassThroughTheirPointsAndHoldTheirEnds) {
    const std::vector<core::CurvePoint> bent = {{0, 0}, {0.25, 0.8}, {0.5, 0.6}, {1, 1}};
    for (auto interpolation : {CurveInterpolation::Linear, CurveInterpolation::Smooth}) {
        const CurveChannel c{"channel", interpolation, bent};
        for (const auto& p : bent)
            EXPECT_NEAR(c.evaluate(p.x), p.y, 1e-12) << p.x;
        EXPECT_EQ(c.evaluate(-1), 0);
        EXPECT_EQ(c.evaluate(2), 1);
    }
    const CurveChannel linear{"channel", CurveInterpolation::Linear, bent};
    // 0.375 lies halfway between the points at 0.25 and 0.5, so the result is the mean of 0.8 and
    // 0.6.
    EXPECT_NEAR(linear.evaluate(0.375), 0.7, 1e-12);
    // Points on one line stay on it when smoothed.
    const CurveChannel line{"channel", CurveInterpolation::Smooth, {{0, 0}, {0.5, 0.5}, {1, 1}}};
    for (double x : {0.1, 0.3, 0.7, 0.95})
        EXPECT_NEAR(line.evaluate(x), x, 1e-12) << x;
}

TEST(Curves, MalformedDocumentsAreRefusedWithAReason) {
    struct Case {
        const char* doc;
        const char* reason;
    };
    // Each document is valid JSON, so the refusal has to come from parse_curve and not from
    // Value::parse. The reason is only a fragment of the message. A point with one number is
    // refused with the same words as two points sharing an x.
    const std::vector<Case> cases = {
        {R"({"name": "c"})", "no list of channels"},
        {R"({"channels": [{"interpolation": "linear", "points": [[0,0],[1,1]]}]})", "no name"},
        {R"({"channels": [{"name": "channel", "interpolation": "cubic",
             "points": [[0,0],[1,1]]}]})",
         "interpolation"},
        {R"({"channels": [{"name": "channel", "interpolation": "linear",
             "points": [[0,0],[0,1]]}]})",
         "rising x"},
        {R"({"channels": [{"name": "channel", "interpolation": "linear",
             "points": [[0,0],[1]]}]})",
         "rising x"},
        {R"({"channels": [{"name": "channel", "interpolation": "linear",
             "points": [[0,0]]}]})",
         "fewer than two"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(core::parse_curve(Value::parse(c.doc), error)) << c.doc;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    auto curve = core::parse_curve(Value::parse(R"({"name": "two", "channels": [
        {"name": "a", "interpolation": "linear", "points": [[0,0],[1,2]]},
        {"name": "channel", "interpolation": "smooth", "points": [[0,0],[1,1]]}]})"),
                                   error);
    // This must be an ASSERT, since the lines after it dereference the curve.
    ASSERT_TRUE(curve) << error;
    EXPECT_EQ(curve->name, "two");
    ASSERT_TRUE(curve->channel("channel"));
    EXPECT_EQ(curve->channel("channel")->interpolation, CurveInterpolation::Smooth);
    EXPECT_FALSE(curve->channel("missing"));
}

TEST(Curves, ShippedEaseCurvesStartAtZeroAndEndAtOne) {
    const auto load = core::load_ease_curves(LANEFALL_SOURCE_DATA_DIR);
    // The streamed text is evaluated only when the check fails, which is when the list has a first
    // entry to show.
    EXPECT_TRUE(load.problems.empty()) << load.problems.front();
    for (int n = 0; n < core::kEaseCurveCount; ++n) {
        const CurveChannel& c = load.curves[n];
        EXPECT_EQ(c.name, "channel");
        // The shipped curves need only come within 0.01 of their ends, unlike the exact ends of
        // the hand-written channels above.
        EXPECT_NEAR(c.evaluate(0), 0, 0.01) << n;
        EXPECT_NEAR(c.evaluate(1), 1, 0.01) << n;
    }
    // The pulses reach past their end value on the way; the glide starts slowly.
    EXPECT_GT(load.curves[1].evaluate(0.8), 1);
    EXPECT_GT(load.curves[3].evaluate(0.5), 1);
    EXPECT_LT(load.curves[2].evaluate(0.25), 0.25);
}

TEST(Curves, UnusableFilesAreReportedAndEaseInAStraightLine) {
    const fs::path dir = fs::temp_directory_path() / "lanefall_curves_test";
    // Clears what a run that stopped early may have left; the removal at the end is skipped when
    // the ASSERT below fails.
    fs::remove_all(dir);
    fs::create_directories(dir / "curves");
    // The stream is a temporary, so the file is closed at the end of the statement and complete
    // before load_ease_curves reads it.
    std::ofstream(dir / core::ease_curve_file(0)) << R"({"channels": [
        {"name": "other", "interpolation": "linear", "points": [[0,0],[1,1]]}]})";
    std::ofstream(dir / core::ease_curve_file(1)) << "{ not json";
    const auto load = core::load_ease_curves(dir);
    // File 0 lacks the wanted channel, file 1 is not JSON, and files 2 and 3 were not written,
    // which makes four problems in curve order. The ASSERT protects the indexing below.
    ASSERT_EQ(load.problems.size(), 4u);
    EXPECT_EQ(load.problems[0], "ease curve curves/default.json has no channel named \"channel\"");
    EXPECT_EQ(load.problems[1], "ease curve curves/grow_pulse.json is not JSON");
    EXPECT_EQ(load.problems[2], "ease curve curves/slow_glide.json cannot be read");
    // Each failed curve is replaced by the straight line, so 0.3 comes back as exactly 0.3.
    for (const CurveChannel& c : load.curves)
        EXPECT_EQ(c.evaluate(0.3), 0.3);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace lf::test
