#pragma once
// A returning player in the home room of a whole game, with taps in room coordinates (through
// view 0) and screenshots kept as artefacts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/game.h"
#include "platform/root/platform.h"
#include "songs/song_card_button.h"
#include "songs/song_list.h"
#include "tests/game/home/home_launch.h"
#include "ui/loading.h"
#include "ui/move_view.h"
#include "ui/overlay.h"

namespace lf::test {

struct SongListTest : HomeTest {
    std::unique_ptr<HomeLaunch> launch;
    Game* g = nullptr;

    // The home room with the refresh's loader gone.
    void at_home(bool offscreen = false) {
        played_once();
        launch = std::make_unique<HomeLaunch>(save, online(), offscreen);
        g = &launch->game;
        ASSERT_TRUE(launch->tap_play());
        ASSERT_TRUE(launch->run_until_room("room_inicio"));
        for (int i = 0; i < 300 && g->world().exists<ui::obj_oscuro>(); ++i)
            g->step();
        ASSERT_FALSE(g->world().exists<ui::obj_oscuro>());
    }
    void go(const std::string& room, int frames = 30) {
        g->world().room_goto(room);
        g->run_frames(frames);
        ASSERT_EQ(g->world().room_name(), room);
    }
    // A tap at a room position, seen through view 0.
    void tap_room(double x, double y) {
        const auto [sx, sy] = g->world().room_to_screen(x, y);
        tap_screen(sx, sy);
    }
    void tap_screen(double x, double y) {
        g->input().pointer_down(0, x, y);
        g->step();
        g->input().pointer_up(0, x, y);
        g->step();
    }
    template <class T>
    void tap(const Ref<T>& b) {
        ASSERT_TRUE(b);
        tap_room(b->x, b->y);
    }
    songs::obj_boton1* card_of(int song) {
        songs::obj_boton1* found = nullptr;
        g->world().with<songs::obj_boton1>([&](songs::obj_boton1& c) {
            if (c.cual == song && !found) found = &c;
        });
        return found;
    }
    // Puts view 0 over the card (as far as the list goes) and lets the camera settle.
    void scroll_to(const songs::obj_boton1& card) {
        auto cam = g->world().first<ui::obj_move_view>();
        ASSERT_TRUE(cam);
        cam->y = card.y - 300;
        for (int i = 0; i < 120; ++i) {
            const double before = cam->y;
            g->step();
            if (cam->y == before) break;
        }
    }
    void shot(const std::string& name) {
        std::filesystem::create_directories(ARTEFACT_DIR);
        std::string error;
        const std::string file = std::string(ARTEFACT_DIR) + "/" + name + ".png";
        ASSERT_TRUE(g->platform().screenshot(file, error)) << error;
        EXPECT_GT(std::filesystem::file_size(file), 20000u) << name << ": a drawn screen";
    }
};

}  // namespace lf::test
