// Reading a tween's list into its record, and the presets built on it.
#include <map>

#include "core/tween.h"
#include "tween_fixture.h"

namespace lf::test {
namespace {

using core::create_animation;
using core::scr_animar;
using core::TweenParams;
using core::undefined;
using Pairs = std::map<std::string, std::pair<double, double>>;

TEST_F(TweenTest, ListIsReadIntoTheRecord) {
    struct Case {
        const char* name;
        TweenParams params;
        Pairs pairs;
        std::vector<std::string> order;
        int repeat = 0;
        bool yoyo = false;
        double delay_frames = 0;
        double position = 0;
    };
    // With "yoyo" and no "repeat" the count becomes 1, and a negative repeat is kept as given. A
    // delay of 0.25 seconds is stored as 15 frames, and the text "0.5" is read as a number. A
    // field given twice takes the later values but keeps its first place in the order. An
    // `undefined` start takes the current value, here 42 for x, and a trailing "ease" without a
    // value is ignored.
    const std::vector<Case> cases = {
        {"one triplet", {"x", 1, 2}, {{"x", {1, 2}}}, {"x"}},
        {"yoyo repeats once", {"yoyo", true, "x", 1, 2}, {{"x", {1, 2}}}, {"x"}, 1, true},
        {"repeat given", {"x", 1, 2, "yoyo", true, "repeat", 4}, {{"x", {1, 2}}}, {"x"}, 4, true},
        {"endless", {"x", 1, 2, "repeat", -3}, {{"x", {1, 2}}}, {"x"}, -3},
        {"option inside a triplet",
         {"x", 1, "delay", 0.25, 2, "position", "0.5"},
         {{"x", {1, 2}}},
         {"x"},
         0,
         false,
         15,
         0.5},
        {"later pair wins",
         {"x", 1, 2, "y", 0, 1, "x", 3, 4},
         {{"x", {3, 4}}, {"y", {0, 1}}},
         {"x", "y"}},
        {"incomplete triplet", {"x", 1, 2, "y", 5}, {{"x", {1, 2}}}, {"x"}},
        {"unknown field", {"x", 1, 2, "nope", 0, 1}, {{"x", {1, 2}}}, {"x"}},
        {"from read now", {"x", undefined, 9, "ease"}, {{"x", {42, 9}}}, {"x"}},
        {"own field", {"escalaPopup", undefined, 2}, {{"escalaPopup", {1, 2}}}, {"escalaPopup"}},
    };
    for (const Case& c : cases) {
        // A new probe with x at 42 for each case, so no earlier tween or value carries over.
        obj_probe& p = probe(42);
        auto rec = create_animation(p, 0.5, c.params);
        ASSERT_TRUE(rec) << c.name;
        EXPECT_EQ(rec->anim_properties, c.pairs) << c.name;
        EXPECT_EQ(rec->anim_array_properties, c.order) << c.name;
        EXPECT_EQ(rec->anim_repeat, c.repeat) << c.name;
        EXPECT_EQ(rec->anim_yoyo, c.yoyo) << c.name;
        // The set delay and the running one are equal because no frame has passed yet.
        EXPECT_EQ(rec->anim_delay_start, c.delay_frames) << c.name;
        EXPECT_EQ(rec->anim_delay_actual, c.delay_frames) << c.name;
        EXPECT_EQ(rec->anim_position, c.position) << c.name;
        // The speed is divided by the number of fields: with 0.5 seconds, one field gives 1/30 and
        // two give 1/60. Fields that were dropped, such as "nope", don't count.
        EXPECT_DOUBLE_EQ(rec->anim_speed, 1 / (60 * 0.5 * c.order.size())) << c.name;
        EXPECT_EQ(core::instance_animation(p), rec) << c.name;
    }
}

TEST_F(TweenTest, RecordRemembersWhereAndWhatItWasMadeFor) {
    obj_probe& p = probe();
    // Set before the tween is made, since the record copies the flag at that moment.
    p.persistent = true;
    auto rec = create_animation(p, 2, {"x", 0, 1});
    EXPECT_EQ(rec->anim_object.id(), p.id());
    EXPECT_EQ(rec->anim_object_name, "obj_probe");
    EXPECT_TRUE(rec->anim_object_persistent);
    EXPECT_EQ(rec->anim_room, game.world().room());
    EXPECT_EQ(runner().animations.back(), rec);
    EXPECT_EQ(runner().amount_animations, 1);
}

TEST_F(TweenTest, ListWithoutAUsableTripletMakesNoTween) {
    // In turn: an empty list, a triplet without its end, a field the instance lacks, a number
    // where a name belongs, and a start value that is not a number. Each gives an empty result and
    // must leave nothing registered.
    for (const TweenParams& params : {TweenParams{}, TweenParams{"x", 1}, TweenParams{"nope", 0, 1},
                                      TweenParams{1, 2, 3}, TweenParams{"x", "a", 1}}) {
        EXPECT_FALSE(create_animation(probe(), 0.5, params));
    }
    EXPECT_EQ(registered(), 0u);
}

TEST_F(TweenTest, WithoutAControllerNothingIsRegistered) {
    Game bare;
    // A missing controller is no error: the caller gets an empty result and has to check it before
    // use.
    EXPECT_FALSE(create_animation(*bare.world().create<obj_probe>(0, 0), 0.5, {"x", 0, 1}));
}

TEST_F(TweenTest, Presets) {
    struct Case {
        const char* preset;
        Pairs pairs;
        int repeat = 0;
        int ease = 0;
    };
    // The start of each pair is the value the probe has at that moment, and the preset supplies
    // the end. The last two presets run there and back, with repeat 1 and yoyo.
    const std::vector<Case> cases = {
        {"escala", {{"image_xscale", {0.5, 1}}, {"image_yscale", {0.25, 1}}}},
        {"alpha", {{"image_alpha", {0.3, 1}}}},
        {"escala_alpha",
         {{"image_xscale", {0.5, 1}}, {"image_yscale", {0.25, 1}}, {"image_alpha", {0.3, 1}}}},
        {"crece_achica", {{"image_xscale", {0.5, 1.25}}, {"image_yscale", {0.25, 1.25}}}, 1, 1},
        {"achica_crece", {{"image_xscale", {0.5, 0.85}}, {"image_yscale", {0.25, 0.85}}}, 1, 3},
    };
    const core::EaseCurves curves = test_curves();
    for (const Case& c : cases) {
        obj_probe& p = probe();
        // Three different values, so a preset that reads the wrong field is noticed.
        p.image_xscale = 0.5, p.image_yscale = 0.25, p.image_alpha = 0.3;
        auto rec = scr_animar(p, 0.25, c.preset);
        ASSERT_TRUE(rec) << c.preset;
        EXPECT_EQ(rec->anim_properties, c.pairs) << c.preset;
        EXPECT_EQ(rec->anim_repeat, c.repeat) << c.preset;
        EXPECT_EQ(rec->anim_yoyo, c.repeat == 1) << c.preset;
        // Curves are compared by their value halfway; `ease` is the index into the fixture's
        // curves.
        EXPECT_EQ(rec->anim_channel.evaluate(0.5), curves[c.ease].evaluate(0.5)) << c.preset;
        // The field count matters here too: "escala" has two fields and gets 1/30, "alpha" has one
        // and gets 1/15.
        EXPECT_DOUBLE_EQ(rec->anim_speed, 1 / (60 * 0.25 * c.pairs.size())) << c.preset;
    }
    const size_t before = registered();
    // An unknown preset name gives an empty result and registers nothing.
    EXPECT_FALSE(scr_animar(probe(), 0.5, "gira"));
    EXPECT_EQ(registered(), before);
}

TEST_F(TweenTest, PulsePresetReturnsToItsStartAfterTwoLegs) {
    obj_probe& p = probe();
    p.image_xscale = p.image_yscale = 1;
    scr_animar(p, 0.25, "achica_crece");
    // A leg of 0.25 seconds is 15 frames, even with two fields. The scale goes from 1 to 0.85,
    // then the yoyo repeat brings it back to 1 in another 15, and the tween is taken off the list
    // in that last frame.
    frames(15);
    EXPECT_EQ(p.image_xscale, 0.85);
    frames(15);
    EXPECT_EQ(p.image_xscale, 1);
    EXPECT_EQ(registered(), 0u);
}

}  // namespace
}  // namespace lf::test
