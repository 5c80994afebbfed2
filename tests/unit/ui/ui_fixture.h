#pragma once
// A game on the virtual clock without a platform: the shipped sprite catalogue, the tween
// runner on straight-line curves, a few rooms, pointer 0 driven frame by frame, and the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/anim_controller.h"
#include "core/hooks.h"
#include "core/print.h"
#include "engine/game.h"
#include "platform/video/sprite_manifest.h"
#include "ui/button.h"
#include "ui/ui_setup.h"

namespace lf::test {

// A button that counts its clicks.
class obj_test_boton : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_test_boton)
    void on_create() override {
        obj_parent_botones::on_create();
        if (auto spr = game().sprites().find("spr_boton_menu")) sprite_index = *spr;  // 200 x 56
    }
    void on_click() override { ++clicks; }
    int clicks = 0;
};

class UiTest : public ::testing::Test {
  protected:
    UiTest() {
        load_sprite_manifest(std::string(LANEFALL_SOURCE_DATA_DIR) + "/sprites/manifest.json",
                             game.sprites());
        for (const char* room : {"room_a", "room_inicio", "room_cancion", "room_intro"})
            add_room(room);
        ui::register_ui(game);
        game.start("room_a");
        core::set_debug_output(game, [this](const std::string& l) { log.push_back(l); });
        core::EaseCurves straight;
        straight.fill(core::linear_channel());
        core::create_anim_controller(game, straight);
    }

    void add_room(const std::string& name) {
        RoomDef def;
        def.name = name;
        game.rooms().add(std::move(def));
    }
    void go(const std::string& room) {
        game.world().room_goto(room);
        game.step();
    }

    // A button of either kind at (x, y), depth given.
    Ref<obj_test_boton> button(double x, double y, bool screen, double depth = 0) {
        return game.world().create<obj_test_boton>(
            x, y, depth, [screen](obj_test_boton& b) { b.click_gui = screen ? 1 : 0; });
    }

    void down(double x, double y) {
        game.input().pointer_down(0, x, y);
        game.step();
    }
    void move(double x, double y) {
        game.input().pointer_move(0, x, y);
        game.step();
    }
    void up(double x, double y) {
        game.input().pointer_up(0, x, y);
        game.step();
    }
    void tap(double x, double y) {
        down(x, y);
        up(x, y);
    }
    void frames(int n) { game.run_frames(n); }

    int lines_with(const std::string& text) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& l) {
            return l.find(text) != std::string::npos;
        }));
    }

    Game game;
    std::vector<std::string> log;
};

}  // namespace lf::test
