#pragma once
// A player of the notification tests: a whole game with its account made on the fake server,
// resting on the home screen, its push relay read every frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core_globals.h"
#include "core/currencies.h"
#include "core/record_member.h"
#include "online_game.h"
#include "platform/root/platform.h"
#include "social/notification_balloon.h"
#include "ui/overlay.h"

namespace lf::test {

inline Value record(Game& game, const char* key) {
    return core::member_of(core::globals(game).userData, key);
}

// A game with its account made, resting on the home screen.
struct Player {
    OnlineGame g;
    int64_t me = 0;
    explicit Player(std::string base = "", std::vector<std::string> settings = {},
                    bool offscreen = false)
        : g(std::move(base), with_fast_relay(std::move(settings)), offscreen) {
        EXPECT_TRUE(g.step_until([&] { return !record(game(), "id_usuario").is_null(); }));
        me = record(game(), "id_usuario").get<int64_t>();
        // A new player's first start ends in the tutorial; this one has been home before.
        EXPECT_TRUE(g.step_until([&] { return game().world().room_name() != "room_intro"; }, 600));
        game().world().room_goto("room_inicio");
        EXPECT_TRUE(g.step_until([&] { return game().world().room_name() == "room_inicio"; }, 600));
    }
    static std::vector<std::string> with_fast_relay(std::vector<std::string> s) {
        s.push_back("push_relay_poll_seconds=0");
        return s;
    }
    Game& game() { return g.game(); }
    // Until the home screen's fade has gone and its buttons have popped in.
    void settle() {
        for (int i = 0; i < 600 && game().world().exists<ui::obj_oscuro>(); ++i)
            game().step();
        for (int i = 0; i < 150; ++i)
            game().step();
    }
    void tap_at(double x, double y) {
        game().input().pointer_down(0, x, y);
        game().step();
        game().input().pointer_up(0, x, y);
        game().step();
    }
    void push(const Value& message) {
        game().platform().services().push().inject(message);
        game().step();
        game().step();
    }
    long long stars() { return core::balance(game(), core::Currency::Stars); }
    long long diamonds() { return core::balance(game(), core::Currency::Diamonds); }
    const Value& list() { return core::globals(game()).userNotifications; }
    int unread() { return core::globals(game()).userNotificationsUnread.get<int>(); }
    int balloons() { return game().world().count<social::obj_globo_notificacion>(); }
};

}  // namespace lf::test
