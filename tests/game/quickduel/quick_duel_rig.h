#pragma once
// A returning player on the online screen, reached with taps from the title, with the game
// server serving our made packs; taps on the quick duel's controls, the song ended by the
// developer key, and what the tests read (analytics, balances, web-API requests).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "compete/quick_duel_menu.h"
#include "compete/quick_duel_search.h"
#include "core/core_globals.h"
#include "core/currencies.h"
#include "core/testing_duel.h"
#include "core/user_data.h"
#include "platform/root/platform.h"
#include "songs/play/play_globals.h"
#include "tests/game/packs/pack_rig.h"
#include "ui/bar_buttons.h"
#include "ui/radio_option.h"

namespace lf::test {

// The developers' driver, only imposing the drawn song: it presses nothing by itself.
class quiet_driver : public core::obj_botduelo_pruebas {
  public:
    void on_create() override { persistent = true; }
    void on_room_start() override {}
    void on_alarm(int) override {}
};

struct QuickDuelTest : PackTest {
    std::unique_ptr<HomeLaunch> launch;
    Game* g = nullptr;
    int frame = 0;

    // From the title to the online screen, with its first sync over.
    void open_online(bool pictures = false) {
        played_once();
        auto settings = online();
        settings.push_back("hardware_keyboard_attached=true");
        launch = std::make_unique<HomeLaunch>(save, settings, pictures);
        g = &launch->game;
        core::set_debug_output(*g, [this](const std::string& l) { log.push_back(l); });
        ASSERT_TRUE(launch->tap_play());
        ASSERT_TRUE(launch->run_until_room("room_inicio"));
        settle(*g);
        tap(*g->world().first<ui::obj_boton_online>());
        ASSERT_TRUE(launch->run_until_room("room_online"));
        settle(*g);
        steps(80);  // the block moves in
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i, ++frame)
            g->step();
    }
    bool steps_until(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i)
            steps(1);
        return done();
    }
    void tap(const Instance& target) {
        const double x = target.x, y = target.y;
        g->input().pointer_down(0, x, y);
        steps(1);
        g->input().pointer_up(0, x, y);
        steps(1);
    }
    template <class T>
    void tap_first() {
        auto target = g->world().first<T>();
        ASSERT_TRUE(target);
        tap(*target);
    }
    // Picks the box and taps the quick-duel button: a box answers.
    template <class Box>
    void press_quick_duel() {
        tap_first<Box>();
        tap_first<compete::obj_aleatorio>();
        ASSERT_TRUE(steps_until([&] { return g->world().exists<ui::obj_scr_mensaje_ok>(); }, 60));
        steps(5);
    }
    // OK on the box that shows.
    void answer_ok() {
        tap_first<ui::obj_scr_mensaje_ok>();
        steps(2);
    }
    template <class Box>
    void ask_for_duel() {
        press_quick_duel<Box>();
        answer_ok();
    }
    void close_boxes() {
        while (g->world().exists<ui::obj_scr_mensaje_ok>()) {
            answer_ok();
            steps(30);
        }
    }
    Ref<compete::obj_botduelo_solo> search() {
        return g->world().first<compete::obj_botduelo_solo>();
    }
    void impose_song(int song) { g->world().create<quiet_driver>(0, 0, 0)->cur_song = song; }
    void set_stars(int n) { core::setUserValue(*g, core::balance_key(core::Currency::Stars), n); }
    long long stars() { return core::balance(*g, core::Currency::Stars); }
    long long diamonds() { return core::balance(*g, core::Currency::Diamonds); }
    core::DuelState& duel() { return core::globals(*g).duel; }
    std::string room() { return g->world().room_name(); }
    void end_song(int score) {
        songs::play_globals(*g).puntaje = score;
        g->input().key_down('m');
        steps(1);
        g->input().key_up('m');
        steps(1);
    }
    int events(const std::string& name) {
        int n = 0;
        for (const auto& e : g->platform().services().analytics().events())
            n += e.name == name;
        return n;
    }
    int api_requests() {
        int n = 0;
        for (const auto& r : server->requests())
            n += r.path.starts_with("/api/");
        return n;
    }
    void screenshot(const std::string& name) {
        std::filesystem::create_directories(ARTEFACT_DIR);
        std::string error;
        ASSERT_TRUE(g->platform().screenshot(std::string(ARTEFACT_DIR) + "/" + name, error))
            << error;
    }
};

}  // namespace lf::test
