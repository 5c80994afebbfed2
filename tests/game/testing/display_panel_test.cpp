// The display-tuning keys of a testing run with a hardware keyboard: G makes the panel, right
// presses open it, its sliders retune a view, Back closes it, I asks which record to change and
// its values, O logs the settings of the view typed in.
#include <gtest/gtest.h>

#include "core/core_globals.h"
#include "core/print.h"
#include "core/testing_bot.h"
#include "engine/game.h"
#include "engine/scenario/input_commands.h"
#include "engine/scenario/platform_commands.h"
#include "engine/scenario/script.h"
#include "platform/root/platform.h"
#include "tests/game/testing/testing_run.h"
#include "tests/support/game_script_host.h"
#include "ui/display_panel.h"

namespace lf::test {
namespace {

// A fixture for trying the display keys at the title. Each test owns one launch, drives it frame
// by frame through press_key, and reads the outcome from the world's instances and from the log
// that the launch's debug output fills. The helpers keep no state of their own: the slider lookups
// go through the world afresh on each call, since the panel makes and destroys its sliders as it
// opens and closes.
struct DisplayPanelTest : TestingRun {
    // At the title, where nothing leaves the room while the keys are tried: no bot walks on.
    std::unique_ptr<HomeLaunch> launch(bool testing) {
        auto l = std::make_unique<HomeLaunch>(save, settings(testing));
        // The callback holds a pointer to the fixture, so the launch must not outlive it; a local
        // of the test body meets that. Lines printed while HomeLaunch is being built are not
        // collected.
        core::set_debug_output(l->game, [this](const std::string& line) { log.push_back(line); });
        if (auto bot = l->game.world().first<core::obj_bot_testeo>()) bot->destroy();
        l->game.run_frames(10);
        return l;
    }
    // A press takes two frames, one down and one up, so 180 presses run the game for 360 frames.
    static void right_presses(Game& g, int n) {
        for (int i = 0; i < n; ++i)
            press_key(g, key::MouseRight);
    }
    // Counts the sliders of the whole room, whoever made them, so a caller that wants the panel's
    // own must subtract what was there before.
    static int count_sliders(World& w) {
        int n = 0;
        w.with<ui::obj_gui_button>([&](ui::obj_gui_button&) { ++n; });
        return n;
    }
    // `param` is the record's number and `opcion` the component in its pair: 1 and 0 give the
    // camera width. The reference stays empty when nothing matches; with several matches the last
    // one visited wins.
    static Ref<ui::obj_gui_button> slider(World& w, int param, int opcion) {
        Ref<ui::obj_gui_button> found;
        w.with<ui::obj_gui_button>([&](ui::obj_gui_button& b) {
            if (b.numeroParametro == param && b.opcion == opcion)
                found = b.ref<ui::obj_gui_button>();
        });
        return found;
    }
};

TEST_F(DisplayPanelTest, GMakesItClosedRightPressesOpenItItsSlidersRetuneAViewBackClosesIt) {
    auto l = launch(true);
    Game& g = l->game;
    World& w = g.world();
    press_key(g, 'g');
    auto panel = w.first<ui::obj_gui_menu>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->image_xscale, 0);
    EXPECT_EQ(count_sliders(w), 0);
    press_key(g, 'g');
    EXPECT_EQ(w.count<ui::obj_gui_menu>(), 1) << "a second G keeps the one panel";

    // 3 s worth of right presses at 60 a second open it; it unfolds, then adds its sliders to
    // those of the room's listing, if that came already.
    right_presses(g, 179);
    EXPECT_EQ(panel->image_xscale, 0);
    // Taken just before the press that opens the panel, so that the later difference is the
    // panel's own sliders.
    const int listed = count_sliders(w);
    right_presses(g, 1);
    EXPECT_EQ(panel->image_xscale, 1);
    EXPECT_EQ(count_sliders(w), listed) << "they come once it has unfolded, in 0.15 s";
    // 0.15 s is 9 frames at 60 a second; 12 leave a small margin.
    g.run_frames(12);
    // Each record is a pair of values, with one slider for each.
    const int sliders = static_cast<int>(panel->parametros.size()) * 2;
    EXPECT_EQ(count_sliders(w), listed + sliders);
    EXPECT_GE(panel->image_yscale, 1) << "stretched to hold every row";
    EXPECT_TRUE(w.exists<ui::obj_gui_flecha>());

    // Drag the camera-width slider of view 0 to the right end of its bar: 150 % of its width.
    auto width = slider(w, 1, 0);
    ASSERT_TRUE(width);
    // Read before the drag, which changes the view while the finger is still down.
    const double start_w = w.views[0].camera_w, start_h = w.views[0].camera_h;
    // The handle moves with the finger, so its start is copied first. The target lies one pixel
    // inside the right limit.
    const double hx = width->x, hy = width->y, right = width->limitX2 - 1;
    g.input().pointer_down(0, hx, hy);
    g.step();
    g.input().pointer_move(0, right, hy);
    g.step();
    // 200 pixels span 50 % to 150 %, so 100 pixels from the left limit keep the width. A width of
    // 360 dragged to 199 pixels gives 360 * 1.495 = 538.2, rounded to 538.
    const double expected = std::round(start_w * (0.5 + (right - width->limitX1) / 200));
    EXPECT_EQ(width->myValue, expected);
    EXPECT_EQ(w.views[0].camera_w, expected);
    EXPECT_EQ(w.views[0].camera_h, start_h) << "the other component is kept";
    g.input().pointer_up(0, right, hy);
    g.step();
    EXPECT_EQ(width->x, width->xInitial) << "the handle returns to the centre";
    EXPECT_EQ(width->initialValue, expected) << "the next drag spans the new value";

    l->back_key();
    EXPECT_TRUE(logged("Cerrando GUI menu Debug"));
    EXPECT_EQ(panel->image_xscale, 0);
    EXPECT_EQ(count_sliders(w), 0);
    EXPECT_FALSE(w.exists<ui::obj_gui_flecha>());
    g.run_frames(12);
    EXPECT_EQ(panel->image_yscale, 0) << "it folds in 0.15 s";
    right_presses(g, 180);
    EXPECT_EQ(panel->image_xscale, 0) << "once a room";

    // The next room lists the records 2 s in, with a set of sliders, and may be opened again.
    log.clear();
    w.room_goto("room_menu");
    ASSERT_TRUE(l->run_until_room("room_menu", 10));
    // 2 s are 120 frames: at 110 the listing must still be missing, and 15 more pass the mark.
    g.run_frames(110);
    EXPECT_FALSE(logged("Lista de parametros:"));
    g.run_frames(15);
    EXPECT_TRUE(logged("Lista de parametros:"));
    EXPECT_TRUE(logged("4: Room size W/H - "));
    // Back removed the earlier sliders, so the listing's set stands alone here and no difference
    // is needed.
    EXPECT_EQ(count_sliders(w), sliders);
    right_presses(g, 180);
    EXPECT_EQ(panel->image_xscale, 1);
}

TEST_F(DisplayPanelTest, IAsksForARecordThenItsViewAndValuesOneAfterAnotherFromAScript) {
    auto l = launch(true);
    Game& g = l->game;
    World& w = g.world();
    GameHost host(g);
    ScriptRunner runner(host);
    add_input_commands(runner, host);
    add_platform_commands(runner, g.platform());
    // Runs one script to its end and reports a script error as a failure of the test, so a
    // mistyped command cannot pass unnoticed.
    auto run = [&](const std::string& text) {
        const ScriptRunner::Result r = runner.run(parse_script("panel.txt", text));
        EXPECT_TRUE(r.ok) << r.error;
    };
    // The answers are queued before the key opens the first question, in the order asked: record,
    // view, then the two values. The 20 frames leave time for the questions to follow one another.
    run("key g\nanswer 1\nanswer 3\nanswer 500\nanswer 600\nkey i\nframes 20\n");
    auto panel = w.first<ui::obj_gui_menu>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->seleccionado, 1);
    EXPECT_EQ(panel->cualView, 3);
    EXPECT_EQ(w.views[3].camera_w, 500);
    EXPECT_EQ(w.views[3].camera_h, 600);
    EXPECT_EQ(w.views[0].camera_w, 360) << "only the view asked for";
    EXPECT_TRUE(logged("Already values: 360, 840"));
    EXPECT_FALSE(panel->asking());
    // The scale belongs to no view, so the view question is skipped and 2 and 3 are already the
    // values.
    run("answer 8\nanswer 2\nanswer 3\nkey i\nframes 20\n");
    EXPECT_EQ(core::globals(g).escaladoX, 2) << "the last record is the scale";
    EXPECT_EQ(core::globals(g).escaladoY, 3);

    struct Case {
        std::vector<const char*> answers;
        const char* line;
    };
    const double port_x = w.views[1].port_x, room_w = w.room_width();
    // The cases stop at different depths: the record, the view, then the first value. Each gives
    // just the answers that are asked for, since a spare one could be taken by the next case. 9 is
    // the first number past the last record, 8.
    for (const Case& c :
         {Case{{"9"}, "SELECCION ERRONEA: 9"}, Case{{"-1"}, "SELECCION ERRONEA: -1"},
          Case{{"abc"}, "SELECCION ERRONEA: abc"},
          Case{{"0", "8"}, "Cual camara: not a view number"},
          Case{{"2", "1", "x"}, "View X/Y Port: not a number, nothing changed"},
          Case{{"4", "no"}, "Room size W/H: not a number, nothing changed"},
          Case{{"5"}, "Gui Size W/H: fixed at 360 x 840 in this game"},
          Case{{"6"}, "Surface Size W/H: fixed at 360 x 840 in this game"},
          Case{{"7"}, "Windows Size W/H: no window in this run"}}) {
        log.clear();
        std::string script;
        for (const char* a : c.answers)
            script += std::string("answer ") + a + "\n";
        run(script + "key i\nframes 20\n");
        // A refusal must also end the questioning; a dialog left open would disturb the next case.
        EXPECT_TRUE(logged(c.line)) << c.line;
        EXPECT_FALSE(panel->asking()) << c.line;
        EXPECT_EQ(g.platform().device().dialogs().open_count(), 0u) << c.line;
    }
    // View 1 and the room were the targets of the two cases with a bad value.
    EXPECT_EQ(w.views[1].port_x, port_x);
    EXPECT_EQ(w.room_width(), room_w);
}

TEST_F(DisplayPanelTest, OLogsTheTypedViewAndRefusesAnythingElse) {
    auto l = launch(true);
    Game& g = l->game;
    // An unusual width shows that the logged line was read from view 3.
    g.world().views[3].camera_w = 777;
    struct Case {
        const char* typed;
        const char* line;
    };
    // Spaces around a number are accepted. The 20 nines exceed what 64 bits hold, so the overflow
    // has to be refused like any other text.
    for (const Case& c :
         {Case{" 3 ", "View [3] visible: 0 - camera X|Y: 0|0 W|H: 777|"},
          Case{"abc", "Cual view: not a view number"}, Case{"8", "Cual view: not a view number"},
          Case{"-1", "Cual view: not a view number"},
          Case{"99999999999999999999", "Cual view: not a view number"},
          Case{"", "Cual view: not a view number"}}) {
        log.clear();
        press_key(g, 'o');
        // Exactly one also proves that the previous case's dialog has closed.
        ASSERT_EQ(g.platform().device().dialogs().open_count(), 1u) << c.typed;
        g.platform().device().dialogs().script_answer(c.typed);
        g.run_frames(3);
        EXPECT_TRUE(logged(c.line)) << "typed '" << c.typed << "'";
    }
}

TEST_F(DisplayPanelTest, WithoutTheTestingSettingGAndODoNothing) {
    // The keyboard is still attached, so the testing setting alone makes the difference.
    auto l = launch(false);
    Game& g = l->game;
    press_key(g, 'g');
    press_key(g, 'o');
    g.run_frames(3);
    EXPECT_FALSE(g.world().exists<ui::obj_gui_menu>());
    EXPECT_EQ(g.platform().device().dialogs().open_count(), 0u);
}

}  // namespace
}  // namespace lf::test
