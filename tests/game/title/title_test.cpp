// The title screen over whole launches on one save area: the start button and where its tap
// leads in the first and a later session, a player with a server account who syncs instead,
// and screenshots of the screen kept as artefacts, its loading text legible.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/game_setup.h"
#include "core/core_globals.h"
#include "core/hooks.h"
#include "core/palette.h"
#include "core/playerprefs.h"
#include "core/print.h"
#include "core/title_screen.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "platform/video/offscreen_renderer.h"
#include "tests/support/legibility/legibility.h"
#include "ui/effects.h"
#include "ui/loading.h"
#include "ui/start_button.h"
#include "ui/ui_setup.h"

namespace lf::test {
namespace {

// Runs one offline session of the game on a given save area. The constructor opens the platform
// and registers the interface, start() sets the game up, and the test then steps frames itself, by
// run_to_button, tap or directly. Start must come before either helper, as both rely on a running
// title room. Destroying the object ends the session, so a later one on the same path finds what
// this one stored.
class TitleLaunch {
  public:
    TitleLaunch(const std::filesystem::path& save, bool offscreen = false) {
        PlatformSetup setup;
        setup.save_dir = save;
        setup.data_dir = LANEFALL_SOURCE_DATA_DIR;
        setup.offscreen = offscreen;
        setup.overrides = {"network=false"};
        std::string error;
        auto p = Platform::open(game.platform_host(), setup, error);
        // An exception, because GoogleTest's fatal assertions cannot be used in a constructor.
        if (!p) throw std::runtime_error(error);
        game.attach_platform(std::move(p));
        ui::register_ui(game);
    }
    void start() { setup_game(game); }
    // Steps until the start button has arrived (its glint is gone), or `limit` frames.
    Ref<ui::obj_button_start_game> run_to_button(int limit = 1200) {
        // Looks before it steps, so a button that is already waiting costs no frame. An empty
        // reference after the last frame tells the caller that it never settled.
        for (int i = 0; i < limit; ++i) {
            auto b = game.world().first<ui::obj_button_start_game>();
            if (b && !b->animando && !game.world().exists<ui::obj_destello>()) return b;
            game.step();
        }
        return {};
    }
    // Press and release fall in separate frames, so the game sees the finger down for one whole
    // step.
    void tap(double x, double y) {
        game.input().pointer_down(0, x, y);
        game.step();
        game.input().pointer_up(0, x, y);
        game.step();
    }

    Game game;
};

struct Title : ::testing::Test {
    // The process id and the test's name keep parallel runs and other tests out of this save area,
    // while the launches within one test share it.
    std::filesystem::path save = std::filesystem::temp_directory_path() /
                                 ("lf-title-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::remove_all(save); }
    void TearDown() override { std::filesystem::remove_all(save); }
};

TEST_F(Title, TheStartButtonLeadsToTheTutorialFirstAndHomeAfterwards) {
    // The order matters: the first pass leaves a played session in the save area, which sends the
    // second one home.
    for (const char* room : {"room_tutorial", "room_inicio"}) {
        SCOPED_TRACE(room);
        TitleLaunch launch(save);
        launch.start();
        auto button = launch.run_to_button();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->titleParams->_text, core::getTranslate(launch.game, "jugar", "PLAY"));
        EXPECT_FALSE(launch.game.world().exists<ui::obj_cargando>());
        launch.tap(button->x, button->y);
        EXPECT_EQ(launch.game.world().room_name(), room);
    }
}

// The block closes the first session before the second opens the same store and finds the token
// there.
TEST_F(Title, APlayerWithAServerAccountSyncsOnceAndSeesNoButton) {
    {
        TitleLaunch first(save);
        first.start();
        core::playerprefs_set(first.game, "api_token", "a-token");
    }
    TitleLaunch second(save);
    int syncs = 0;
    second.start();
    core::hooks(second.game).start_private_sync = [&](Instance&) { ++syncs; };
    for (int i = 0; i < 400; ++i)
        second.game.step();
    EXPECT_EQ(syncs, 1);
    EXPECT_FALSE(second.game.world().exists<ui::obj_button_start_game>());
    EXPECT_EQ(second.game.world().room_name(), "room_intro");
    auto text = second.game.world().first<core::obj_seq_text>();
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->cargando) << "the dots keep cycling while the sync runs";
}

TEST_F(Title, AGuestsTapOpensTheLoaderBeforeGoingOn) {
    TitleLaunch launch(save);
    launch.start();
    auto button = launch.run_to_button();
    ASSERT_TRUE(button);
    bool loader_at_continue = false;
    // Replacing the step that leaves the title keeps the room and its button in place, so the
    // second tap below still has a target.
    core::hooks(launch.game).continueToInicio = [&](Game& g) {
        loader_at_continue = g.world().exists<ui::obj_cargando>();
    };
    launch.tap(button->x, button->y);
    EXPECT_TRUE(loader_at_continue);
    launch.tap(button->x, button->y);
    EXPECT_EQ(launch.game.world().first<ui::obj_cargando>()->cantidad_objetos_cargando, 1)
        << "the loader keeps the button from a second click";
}

TEST_F(Title, AScreenshotOfTheTitleIsKept) {
    TitleLaunch launch(save, true);
    launch.start();
    ASSERT_TRUE(launch.run_to_button());
    launch.game.run_frames(30);
    std::filesystem::create_directories(ARTEFACT_DIR);
    const std::string file = std::string(ARTEFACT_DIR) + "/title-start-button.png";
    std::string error;
    ASSERT_TRUE(launch.game.platform().screenshot(file, error)) << error;
    // A coarse check that a picture was written; it says nothing about what the picture shows.
    EXPECT_GT(std::filesystem::file_size(file), 2000u);
}

TEST_F(Title, TheLoadingTextReadsOnTheTitle) {
    TitleLaunch launch(save, true);
    launch.start();
    Game& g = launch.game;
    // The canvas can be read back only from the offscreen renderer, so this launch has to ask for
    // it.
    auto* canvas = dynamic_cast<OffscreenRenderer*>(&g.platform().video());
    ASSERT_NE(canvas, nullptr);
    // Waits for the logo to be fully opaque, for at most 400 frames, so that its fade does not
    // change the pixels between the two readings.
    for (int i = 0; i < 400; ++i) {
        auto logo = g.world().first<core::obj_seq_intro>();
        if (logo && logo->image_alpha >= 1) break;
        g.step();
    }
    auto text = g.world().first<core::obj_seq_text>();
    ASSERT_TRUE(text);
    ASSERT_TRUE(text->cargando) << "still loading when the logo has faded in";
    text->alarm[0] = -1;  // the dots hold still between the two frames
    g.step();
    std::filesystem::create_directories(ARTEFACT_DIR);
    std::string error;
    ASSERT_TRUE(g.platform().screenshot(std::string(ARTEFACT_DIR) + "/title-loading.png", error))
        << error;
    // The first reading has the text and the second, after both strings are emptied, does not;
    // their difference is what the text drew. The step in between is needed to redraw the canvas.
    const std::vector<Rgba> with_text = canvas->read_canvas();
    text->textoCargando.clear();
    text->puntitos_text.clear();
    g.step();
    // The area starts 20 pixels above the text's position and is 70 high: a text at y 600 is read
    // from 580 to 650.
    const int top = static_cast<int>(text->y) - 20;
    const TextReading r = read_text(with_text, canvas->read_canvas(),
                                    CanvasArea{40, top, 320, top + 70}, kCanvasWidth);
    // Without enough text pixels the contrast below would mean nothing.
    EXPECT_GT(r.pixels, 100) << "the text is drawn";
    EXPECT_GE(r.contrast, 4.5);
    EXPECT_EQ(text->color_cargando, core::rgb(0x004299)) << "in its own dark blue";
}

}  // namespace
}  // namespace lf::test
