// The notification light: it pulses at half speed, follows what it is given one depth unit
// behind and on its layer, goes with it, and shrinks away on alarm 9.
#include "social/notification_light.h"

#include "tests/unit/ui/ui_fixture.h"

namespace lf::test {
namespace {

using NotificationLight = UiTest;

TEST_F(NotificationLight, FollowsItsOwnerOnItsLayerAndGoesWithIt) {
    for (bool screen : {false, true}) {
        SCOPED_TRACE(screen ? "screen layer" : "room");
        auto owner = button(100, 200, screen, -50);
        auto light = game.world().create<social::obj_luz_notificaciones>(10, 10, 0);
        frames(4);
        EXPECT_DOUBLE_EQ(light->image_index, 2) << "frames at half speed";
        EXPECT_DOUBLE_EQ(light->x, 10) << "no owner: it stays";
        EXPECT_FALSE(light->on_screen_layer());
        light->cualsigo = owner.as<Instance>();
        owner->x = 140;
        frames(1);
        EXPECT_DOUBLE_EQ(light->x, 140);
        EXPECT_DOUBLE_EQ(light->y, 200);
        EXPECT_DOUBLE_EQ(light->depth, -49);
        EXPECT_EQ(light->on_screen_layer(), screen);
        owner->destroy();
        frames(1);
        EXPECT_FALSE(light);
    }
}

TEST_F(NotificationLight, AlarmNineShrinksItAway) {
    auto light = game.world().create<social::obj_luz_notificaciones>(10, 10, 0);
    light->alarm[9] = 1;
    frames(8);
    ASSERT_TRUE(light);
    EXPECT_GT(light->image_xscale, 0);
    EXPECT_LT(light->image_xscale, 1);
    frames(12);
    EXPECT_FALSE(light);
}

}  // namespace
}  // namespace lf::test
