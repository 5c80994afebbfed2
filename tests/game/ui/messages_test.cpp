// What the player reads outside the screens: the message box, the question box and the cloud
// popup on the offscreen canvas (their text must stand out from the box art; each is kept as a
// screenshot artefact), and the toast's long form asked for by the caller.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/anim_controller.h"
#include "core/palette.h"
#include "core/translate.h"
#include "platform/video/offscreen_renderer.h"
#include "tests/support/legibility/legibility.h"
#include "tests/support/phone/phone.h"
#include "ui/cloud_popup.h"
#include "ui/message_box.h"
#include "ui/messages.h"
#include "ui/ui_setup.h"

namespace lf::test {
namespace {

// Lowest contrast the tests accept; they compare with >=, so a reading of exactly 4.5 passes.
constexpr double kReadable = 4.5;

struct Messages : ::testing::Test {
    // Must stay the first member: game is bound from it and canvas from game, and members are
    // initialised in the order of declaration.
    Phone phone{"messages", PhoneOptions{{}, true, {}}};
    Game& game = phone.game();
    // Null when the renderer is not the offscreen one; SetUp stops the test then, before anything
    // reads through it.
    OffscreenRenderer* canvas = dynamic_cast<OffscreenRenderer*>(&game.platform().video());

    void SetUp() override {
        ASSERT_NE(canvas, nullptr);
        add_backdrop_room(game, "room_inicio");
        ui::register_ui(game);
        core::init_fonts(game);
        core::initTranslateSystem(game);
        game.start("room_inicio");
        core::create_anim_controller(game);
    }

    // Opens the box, lets it and its darkening settle, keeps a screenshot and measures its
    // text against what lies under it.
    TextReading open_and_read(Ref<ui::obj_scr_mensaje> box, const std::string& shot) {
        // 40 frames before the first picture: a box still moving or darkening would make the two
        // pictures differ by more than the text.
        game.run_frames(40);
        EXPECT_TRUE(box->boton_ok.exists());
        const auto dir = std::filesystem::path(ARTEFACT_DIR);
        std::filesystem::create_directories(dir);
        std::string error;
        EXPECT_TRUE(game.platform().screenshot((dir / shot).string(), error)) << error;
        const std::vector<Rgba> with_text = canvas->read_canvas();
        const std::string text = box->txt;
        // The text is found by difference: the same scene is drawn once more with an empty text,
        // so what changed between the two canvases is the lettering, and the second shows what
        // lies under it.
        box->txt = "";
        game.step();
        const std::vector<Rgba> without = canvas->read_canvas();
        // Puts the caller's text back, so the box leaves here as it came.
        box->txt = text;
        const BoundingBox b = box->bbox();
        // The box's edges are cut to whole pixels, which keeps the reading to the box and leaves
        // the backdrop around it out.
        const CanvasArea area{static_cast<int>(b.left), static_cast<int>(b.top),
                              static_cast<int>(b.right), static_cast<int>(b.bottom)};
        return read_text(with_text, without, area, kCanvasWidth);
    }
};

TEST_F(Messages, TheNoticeAndTheQuestionReadWhiteOnTheirBox) {
    const struct {
        bool question;
        const char* shot;
    } cases[] = {{false, "message-box.png"}, {true, "question-box.png"}};
    // Both cases use one game, the notice first, so each round has to clear away what it opened.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        auto box = game.world().create<ui::obj_scr_mensaje>(0, 0);
        box->txt = c.question ? core::getTranslate(game, "version_vieja")
                              : "There was an error getting the user's information.";
        box->soy_yes = c.question ? 1 : 0;
        const TextReading r = open_and_read(box, c.shot);
        EXPECT_GT(r.pixels, 300) << "the text is drawn";
        EXPECT_GE(r.contrast, kReadable);
        // Checked both ways: the question must bring the "no" button and the notice must not.
        EXPECT_EQ(game.world().exists<ui::obj_scr_mensaje_no>(), c.question);
        box->destroy();
        // The darkening is an object of its own, so it is destroyed separately from the box; the
        // step after it lets the frame pass before the next case opens its box.
        game.world().with<ui::obj_oscuro>([](ui::obj_oscuro& o) { o.destroy(); });
        game.step();
    }
}

TEST_F(Messages, TheUnderConstructionBoxReadsOnItsArtToo) {
    // No text is set here: what gets measured is the text the box brings itself, and the pixel
    // count asked for is lower, 100 instead of 300.
    auto box = game.world().create<ui::obj_mensaje_construccion>(0, 0);
    const TextReading r = open_and_read(box, "construction-box.png");
    EXPECT_GT(r.pixels, 100);
    EXPECT_GE(r.contrast, kReadable);
}

TEST_F(Messages, TheCloudPopupsTextsReadOnItsPanel) {
    // The popup holds two texts of its own and is no message box, so the test takes the two
    // pictures itself instead of calling open_and_read.
    auto popup = game.world().create<ui::obj_creanubes>(0, 334, -10);
    popup->setConfig({}, false, true, "busca_contrinc", "buscando_oponentes_online");
    game.run_frames(90);
    const auto dir = std::filesystem::path(ARTEFACT_DIR);
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_TRUE(game.platform().screenshot((dir / "cloud-popup.png").string(), error)) << error;
    const std::vector<Rgba> with_text = canvas->read_canvas();
    const std::string title = popup->texto_1, text = popup->texto_2;
    // Both texts go in the same step, so one pair of pictures measures title and message together.
    popup->texto_1 = popup->texto_2 = "";
    game.step();
    const std::vector<Rgba> without = canvas->read_canvas();
    // The area starts at the popup's own y and is 300 px wide and 130 high, down to 464.
    const CanvasArea area{30, 334, 330, 334 + 130};
    const TextReading r = read_text(with_text, without, area, kCanvasWidth);
    EXPECT_GT(r.pixels, 300) << "the title and the message are drawn";
    EXPECT_GE(r.contrast, kReadable);
}

TEST_F(Messages, AToastIsLongWhenAskedForEvenWithAShortText) {
    const struct {
        const char* text;
        bool long_flag;
        bool long_form;
    } cases[] = {
        {"Saved", true, true},
        {"Saved", false, false},
        {"A text of well over thirty characters", false, true},
    };
    // The flag can only lengthen a toast. "Saved" is long with it and short without it, while the
    // third text, 37 characters, is long although its flag is false.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ui::scr_mensaje(game, c.text, ui::kShowToast, c.long_flag);
        game.step();
        const Toast* toast = game.platform().device().toasts().current();
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->text, c.text);
        EXPECT_EQ(toast->long_form, c.long_form);
        // 240 frames, so that current() in the next round returns that round's toast and not this
        // one.
        game.run_frames(60 * 4);  // the toast has gone
    }
}

}  // namespace
}  // namespace lf::test
