#pragma once
// A testing run at home, the way the testing tools' tests start: the settings, taps on room
// and screen positions, keys, and the log.
#include <memory>
#include <string>
#include <vector>

#include "core/print.h"
#include "core/testing_bot.h"
#include "engine/game.h"
#include "tests/game/home/home_launch.h"

namespace lf::test {

struct TestingRun : HomeTest {
    std::vector<std::string> settings(bool testing, std::vector<std::string> extra = {}) {
        auto s = online();
        s.push_back("hardware_keyboard_attached=true");
        if (testing) s.push_back("testing=true");
        for (auto& e : extra)
            s.push_back(std::move(e));
        return s;
    }
    // A returning player at home with the loader gone; `quiet_bot` removes the test bot, so
    // that it presses nothing while the test taps (the testing flag stays on).
    std::unique_ptr<HomeLaunch> at_home(bool testing, bool quiet_bot,
                                        std::vector<std::string> extra = {}) {
        if (!returning) played_once();
        returning = true;
        auto l = std::make_unique<HomeLaunch>(save, settings(testing, std::move(extra)));
        core::set_debug_output(l->game, [this](const std::string& line) { log.push_back(line); });
        Game& g = l->game;
        if (quiet_bot)
            if (auto bot = g.world().first<core::obj_bot_testeo>()) bot->destroy();
        EXPECT_TRUE(l->tap_play());
        EXPECT_TRUE(l->run_until_room("room_inicio", 1200));
        g.run_frames(240);  // the pack refresh's loader and the bars' entrance are over
        return l;
    }
    static void press_key(Game& g, int code) {
        g.input().key_down(code);
        g.step();
        g.input().key_up(code);
        g.step();
    }
    // A tap on the screen layer.
    static void tap_at(Game& g, double x, double y) {
        g.input().pointer_down(0, x, y);
        g.step();
        g.input().pointer_up(0, x, y);
        g.step();
    }
    // A tap on a room instance, through view 0.
    static void tap_room(Game& g, const Instance& inst) {
        const View& v = g.world().views[0];
        const double sx = v.camera_w > 0 ? v.port_w / v.camera_w : 1;
        const double sy = v.camera_h > 0 ? v.port_h / v.camera_h : 1;
        tap_at(g, (inst.x - v.camera_x) * sx + v.port_x, (inst.y - v.camera_y) * sy + v.port_y);
    }
    int logged(const std::string& text) const {
        int n = 0;
        for (const auto& l : log)
            n += l.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    std::vector<std::string> log;
    bool returning = false;
};

}  // namespace lf::test
