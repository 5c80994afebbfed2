#pragma once
// A game on the virtual clock with two rooms, the tween controller and an object with a field
// of its own. Curve 0 is the straight line; curves 1-3 bend, so a test can tell them apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/anim_controller.h"
#include "core/print.h"
#include "engine/game.h"

namespace lf::test {

class obj_probe : public Instance {
  public:
    LF_OBJECT(obj_probe)
    void visit_fields(FieldVisitor& v) override {
        Instance::visit_fields(v);
        v.visit("escalaPopup", escalaPopup);
    }
    double escalaPopup = 1;
};

inline core::EaseCurves test_curves() {
    using core::CurveInterpolation;
    core::EaseCurves c;
    c[0] = core::linear_channel();
    c[1] = {"channel", CurveInterpolation::Linear, {{0, 0}, {0.5, 0.9}, {1, 1}}};
    c[2] = {"channel", CurveInterpolation::Linear, {{0, 0}, {0.5, 0.2}, {1, 1}}};
    c[3] = {"channel", CurveInterpolation::Linear, {{0, 0}, {0.5, 0.7}, {1, 1}}};
    return c;
}

inline void add_room(Game& game, const std::string& name) {
    RoomDef def;
    def.name = name;
    game.rooms().add(std::move(def));
}

class TweenTest : public ::testing::Test {
  protected:
    TweenTest() {
        add_room(game, "room_a");
        add_room(game, "room_b");
        game.start("room_a");
        core::set_debug_output(game, [this](const std::string& l) { log.push_back(l); });
        controller = core::create_anim_controller(game, test_curves());
    }

    obj_probe& probe(double x = 0) { return *game.world().create<obj_probe>(x, 0); }
    core::obj_anim_controller& runner() { return *controller; }
    size_t registered() { return runner().animations.size(); }
    void frames(int n) { game.run_frames(n); }
    // Where a leg of `seconds` stands after k frames of 1/60 s: each frame moves it by
    // (1 + delta) / (60 * seconds).
    static double position_after(int k, double seconds) {
        return k * (1 + 1.0 / 60) / (60 * seconds);
    }

    Game game;
    std::vector<std::string> log;
    Ref<core::obj_anim_controller> controller;
};

}  // namespace lf::test
