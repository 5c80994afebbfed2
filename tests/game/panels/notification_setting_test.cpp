// The notification setting as the player taps it: on and off, stored, and turned on only with
// the system's permission to post notifications, which a tap asks for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/anim_controller.h"
#include "core/core_globals.h"
#include "core/playerprefs.h"
#include "core/translate.h"
#include "engine/game.h"
#include "tests/support/phone/phone.h"
#include "ui/notification_setting.h"
#include "ui/ui_setup.h"

namespace lf::test {
namespace {

// Counts the system's questions about the permission.
class obj_permission_watch : public Instance {
  public:
    LF_OBJECT(obj_permission_watch)
    void on_async(const AsyncEvent& event) override {
        // A dialog event without a type falls back to the empty string, so answers of other
        // dialogs are not counted.
        if (event.kind == AsyncKind::Dialog && event.data.value("type", "") == "permission")
            ++questions;
    }
    void on_draw() override {}
    int questions = 0;
};

// A phone whose system has the permission in the given state and answers a question so.
struct SettingPhone {
    // Declared before the game reference because members are initialised in this order, and the
    // reference is taken from the phone.
    Phone phone;
    Game& game;
    // The permission and the answer to a question are settings of the phone, so they are fixed
    // before the game exists. A bare room is enough here: the row under test is created by hand
    // once the room has started.
    SettingPhone(const std::string& permission, bool grants)
        : phone("notification-setting",
                PhoneOptions{
                    {"notification_permission=" + permission,
                     std::string("notification_permission_grant=") + (grants ? "true" : "false")},
                    false,
                    {}}),
          game(phone.game()) {
        RoomDef room;
        room.name = "room_a";
        game.rooms().add(room);
        ui::register_ui(game);
        core::initTranslateSystem(game);
        game.start("room_a");
        core::create_anim_controller(game);
    }
    // Uses the instance's room position as the screen position, which fits this plain room where
    // nothing scrolls.
    void tap(const Instance& inst) {
        game.input().pointer_down(0, inst.x, inst.y);
        game.step();
        game.input().pointer_up(0, inst.x, inst.y);
        game.step();
    }
    // A new row starts at 0.8 of its size and needs its entrance frames; returning it full grown
    // keeps the animation out of the tap checks.
    Ref<ui::obj_config_notific> make_row() {
        auto row = game.world().create<ui::obj_config_notific>(180, 400, 0);
        EXPECT_DOUBLE_EQ(row->image_xscale, 0.8);
        game.run_frames(12);
        EXPECT_DOUBLE_EQ(row->image_xscale, 1) << "grown in";
        return row;
    }
};

TEST(NotificationSetting, EachTapTurnsItOnOrOffWhenThePermissionAllows) {
    struct Case {
        const char* permission;
        bool grants;
        std::vector<int> after_each_tap;  // the setting after each tap
        int questions;
    };
    // In the third case the first tap finds no permission, asks and leaves the setting at 0; the
    // grant does not turn it on by itself, so the second tap gives 1 and the third 0, with one
    // question in all. In the fourth the refusal stands, so both taps ask and the setting stays 0.
    const Case cases[] = {
        {"granted", false, {1, 0, 1}, 0},
        {"not_applicable", false, {1, 0}, 0},
        {"denied", true, {0, 1, 0}, 1},
        {"denied", false, {0, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.permission) + (c.grants ? ", granted when asked" : ""));
        SettingPhone p(c.permission, c.grants);
        auto watch = p.game.world().create<obj_permission_watch>(0, 0);
        auto row = p.make_row();
        for (int expected : c.after_each_tap) {
            p.tap(*row);
            // The row, the stored preference and the global must agree after each tap; a change
            // that updates just one of them fails here.
            EXPECT_EQ(row->activo, expected);
            EXPECT_EQ(core::playerprefs_get(p.game, "config_notificaciones", 0), expected);
            EXPECT_EQ(core::globals(p.game).notificaciones_activadas, expected);
            // Gives the answer to a permission question time to arrive before the next tap.
            p.game.run_frames(5);
        }
        EXPECT_EQ(watch->questions, c.questions);
    }
}

TEST(NotificationSetting, ARowShowsTheStoredSetting) {
    SettingPhone p("denied", false);
    // The permission is denied throughout, yet a stored 1 is shown as 1: making a row reads the
    // setting and does not check it against the system.
    for (int value : {1, 0}) {
        core::playerprefs_set(p.game, "config_notificaciones", value);
        auto row = p.make_row();
        EXPECT_EQ(row->activo, value);
        EXPECT_EQ(core::globals(p.game).notificaciones_activadas, value);
        row->destroy();
    }
}

}  // namespace
}  // namespace lf::test
