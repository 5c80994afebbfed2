// The display-tuning keys of a testing run with a hardware keyboard: G opens the panel whose
// sliders retune a view, Back closes it, O logs the settings of the view typed in.
#include <gtest/gtest.h>

#include "core/print.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "tests/game/home/home_launch.h"
#include "ui/display_panel.h"

namespace lf::test {
namespace {

struct DisplayPanelTest : HomeTest {
    std::unique_ptr<HomeLaunch> launch(bool testing) {
        auto s = online();
        s.push_back("hardware_keyboard_attached=true");
        if (testing) s.push_back("testing=true");
        auto l = std::make_unique<HomeLaunch>(save, s);
        core::set_debug_output(l->game, [this](const std::string& line) { log.push_back(line); });
        l->game.run_frames(10);
        return l;
    }
    static void press_key(Game& g, int code) {
        g.input().key_down(code);
        g.step();
        g.input().key_up(code);
        g.step();
    }
    bool logged(const std::string& text) const {
        for (const auto& l : log)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    static int count_sliders(World& w) {
        int n = 0;
        w.with<ui::obj_gui_button>([&](ui::obj_gui_button&) { ++n; });
        return n;
    }
    static Ref<ui::obj_gui_button> slider(World& w, int param, int opcion) {
        Ref<ui::obj_gui_button> found;
        w.with<ui::obj_gui_button>([&](ui::obj_gui_button& b) {
            if (b.numeroParametro == param && b.opcion == opcion)
                found = b.ref<ui::obj_gui_button>();
        });
        return found;
    }
    std::vector<std::string> log;
};

TEST_F(DisplayPanelTest, GOpensTheSlidersThatRetuneTheViewAndBackClosesIt) {
    auto l = launch(true);
    Game& g = l->game;
    World& w = g.world();
    press_key(g, 'g');
    auto panel = w.first<ui::obj_gui_menu>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->image_xscale, 1);
    const int sliders = count_sliders(w);
    EXPECT_EQ(sliders, static_cast<int>(panel->parametros.size()) * 2);
    EXPECT_TRUE(w.exists<ui::obj_gui_flecha>());
    press_key(g, 'g');
    EXPECT_EQ(count_sliders(w), sliders) << "a second G keeps the open panel as it is";

    // Drag the camera-width slider of view 0 to the right end of its bar: 150 % of its width.
    auto width = slider(w, 1, 0);
    ASSERT_TRUE(width);
    const double start_w = w.views[0].camera_w, start_h = w.views[0].camera_h;
    const double hx = width->x, hy = width->y, right = width->limitX2 - 1;
    g.input().pointer_down(0, hx, hy);
    g.step();
    g.input().pointer_move(0, right, hy);
    g.step();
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
    press_key(g, 'g');
    EXPECT_EQ(panel->image_xscale, 1) << "G opens it again";
}

TEST_F(DisplayPanelTest, OLogsTheTypedViewAndRefusesAnythingElse) {
    auto l = launch(true);
    Game& g = l->game;
    g.world().views[3].camera_w = 777;
    struct Case {
        const char* typed;
        const char* line;
    };
    for (const Case& c :
         {Case{" 3 ", "View [3] visible: 0 - camera X|Y: 0|0 W|H: 777|"},
          Case{"abc", "Cual view: not a view number"}, Case{"8", "Cual view: not a view number"},
          Case{"-1", "Cual view: not a view number"},
          Case{"99999999999999999999", "Cual view: not a view number"},
          Case{"", "Cual view: not a view number"}}) {
        log.clear();
        press_key(g, 'o');
        ASSERT_EQ(g.platform().device().dialogs().open_count(), 1u) << c.typed;
        g.platform().device().dialogs().script_answer(c.typed);
        g.run_frames(3);
        EXPECT_TRUE(logged(c.line)) << "typed '" << c.typed << "'";
    }
}

TEST_F(DisplayPanelTest, WithoutTheTestingSettingGAndODoNothing) {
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
