// The combo that drifts off a player's buttons, in the two-player room.
#include <gtest/gtest.h>

#include "play_rig.h"
#include "songs/play/play_globals.h"
#include "songs/play/play_rooms.h"
#include "songs/play/rising_combo.h"

namespace lf::test {

using songs::obj_puntajesube;

// Near player 1's buttons it rises with player 1's combo, else it falls with player 2's; the
// side is kept even once it has risen out of reach. Each fades and is gone after a second.
TEST(RisingCombo, RisesFromPlayerOnesButtonsAndFallsFromPlayerTwosForASecond) {
    PlayRig rig("rising-combo", with_chart("rising.ini", true), {{4, 30}});
    rig.frames(2);
    World& world = rig.game().world();
    const double x = songs::lane_x(2);
    const struct {
        double y;
        bool player1;
        double moved;  // after 30 frames
    } cases[] = {{kCanvasHeight - 40, true, -90},
                 {kCanvasHeight - 390, true, -90},
                 {40, false, 90},
                 {kCanvasHeight / 2 - 20, false, 90}};
    std::vector<Ref<obj_puntajesube>> made;
    for (const auto& c : cases)
        made.push_back(world.create<obj_puntajesube>(x, c.y, -50));
    rig.frames(30);
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(cases[i].y);
        ASSERT_TRUE(made[i]);
        EXPECT_EQ(made[i]->player1, cases[i].player1);
        EXPECT_DOUBLE_EQ(made[i]->y, cases[i].y + cases[i].moved);
        EXPECT_NEAR(made[i]->image_alpha, 0.4, 1e-9);
    }
    rig.frames(29);
    for (const auto& m : made)
        EXPECT_TRUE(m);
    rig.frames(1);
    EXPECT_FALSE(world.exists<obj_puntajesube>());
}

}  // namespace lf::test
