// The play rooms as laid out, and the lane effects a player's touches and misses set off.
#include <gtest/gtest.h>

#include <string>

#include "play_rig.h"
#include "songs/play/autoplay.h"
#include "songs/play/lane_button.h"
#include "songs/play/lane_effects.h"
#include "songs/play/lane_fire.h"
#include "songs/play/note.h"
#include "songs/play/play_display.h"
#include "songs/play/play_globals.h"
#include "songs/play/play_rooms.h"

namespace lf::test {

namespace {

// Runs songs with small charts through PlayRig, steps the game frame by frame and reads the live
// instances out of its world. The layout tests repeat their checks for one player and for two,
// with a new rig each time. The lane tests wait for a note to reach the hit line, press or ignore
// its key, and follow the lane button's references to its bar, miss mark and fire. Frames have to
// run before anything is read, since objects settle and react to input only as the game steps.
int count_named(World& world, const std::string& name) {
    int n = 0;
    for (const auto& inst : world.every<Instance>())
        if (name == inst->object_name()) ++n;
    return n;
}

// Lane buttons are invisible; the lights and lane bars are washes over whole lanes.
bool over_whole_lanes(const std::string& name) {
    // Names are matched by their beginning, so an object whose name merely starts with one of
    // these is left out of the corner check as well.
    for (const char* lane_object : {"obj_boton", "obj_luz", "obj_barraverde", "obj_barraroja",
                                    "obj_barraazul", "obj_barraamarilla"})
        if (name.rfind(lane_object, 0) == 0) return true;
    return false;
}

// In lane order: lane 1 is entry 0, the green bar, and lane 4 is entry 3.
const char* const kBars[] = {"obj_barraverde", "obj_barraroja", "obj_barraazul",
                             "obj_barraamarilla"};

// Steps until a note of the chart stands at or past player 1's hit line.
void until_note_at_line(PlayRig& rig) {
    // The chart must hold a note that reaches player 1's line, as the loop has no frame limit.
    // Existence is tested first because the note appears only some way into the song. Only the
    // first note found is watched.
    auto& world = rig.game().world();
    while (!world.exists<songs::obj_nota>() || world.first<songs::obj_nota>()->y < songs::kHitLineY)
        rig.frames(1);
}

}  // namespace

// Instances are counted by their own exact object name. Bars, lights, miss marks and fires double
// with a second player under the same name, while score, multiplier and lives have a separate p2
// object. The clock, song name and difficulty are shared, so they stay at one.
TEST(PlayLayout, EachRoomHoldsTheDisplayOfItsPlayers) {
    const struct {
        const char* object;
        int one_player, two_players;
    } cases[] = {{"obj_puntaje", 1, 1},
                 {"obj_puntajep2", 0, 1},
                 {"obj_combo", 1, 1},
                 {"obj_multiplicador", 1, 1},
                 {"obj_multiplicadorp2", 0, 1},
                 {"obj_barra_vidas", 1, 1},
                 {"obj_barra_vidasp2", 0, 1},
                 {"obj_tiemporestante", 1, 1},
                 {"obj_barra_tiempo", 1, 1},
                 {"obj_estrella_cancion", 1, 1},
                 {"obj_nombrecancion_UIgameplay", 1, 1},
                 {"obj_dificultad_UIgameplay", 1, 1},
                 {"obj_barraverde", 1, 2},
                 {"obj_barraroja", 1, 2},
                 {"obj_barraazul", 1, 2},
                 {"obj_barraamarilla", 1, 2},
                 {"obj_miss", 4, 8},
                 {"obj_luz", 1, 2},
                 {"obj_fuego_gameplay", 4, 8}};
    for (const bool two : {false, true}) {
        PlayRig rig(two ? "layout-duo" : "layout-solo", with_chart("layout.ini", two), {{4, 30}});
        rig.frames(1);
        World& world = rig.game().world();
        for (const auto& c : cases)
            EXPECT_EQ(count_named(world, c.object), two ? c.two_players : c.one_player)
                << c.object << (two ? " with two players" : " alone");
        // The combo is a single object in both rooms; with two players it is only turned on its
        // side.
        EXPECT_EQ(world.first<songs::obj_combo>()->image_angle, two ? 270 : 0);
        const int fire_layer = world.layer_index(songs::kFireLayer);
        // The layer has to exist before the fires are compared with its index.
        ASSERT_GE(fire_layer, 0);
        for (const auto& fire : world.every<songs::obj_fuego_gameplay>())
            EXPECT_EQ(fire->layer, fire_layer);
    }
}

// The pause button goes in the top right corner; nothing of the display may stand there.
TEST(PlayLayout, TheTopRightCornerStaysClear) {
    const BoundingBox corner{kCanvasWidth - 60, 0, kCanvasWidth, 60};
    for (const bool two : {false, true}) {
        PlayRig rig(two ? "corner-duo" : "corner-solo", with_chart("layout.ini", two), {{4, 30}});
        rig.frames(1);
        World& world = rig.game().world();
        for (const auto& inst : world.every<Instance>()) {
            const std::string name = inst->object_name();
            // What draws nothing cannot cover the corner, so instances that are hidden or have no
            // sprite are passed over.
            if (over_whole_lanes(name) || inst->sprite_index < 0 || !inst->visible) continue;
            const BoundingBox b = inst->bbox();
            // Two boxes meet when they overlap on both axes. The comparisons are strict, so a box
            // whose right edge is exactly at kCanvasWidth - 60 touches the corner without counting
            // as inside it.
            const bool meets = b.left < corner.right && corner.left < b.right &&
                               b.top < corner.bottom && corner.top < b.bottom;
            EXPECT_FALSE(meets) << name << (two ? " with two players" : " alone");
        }
    }
}

// Each lane button takes the bar and the miss mark of its own lane, on its player's line.
TEST(PlayLayout, LaneButtonsTakeTheirOwnBarAndMissMark) {
    for (const bool two : {false, true}) {
        PlayRig rig(two ? "lanes-duo" : "lanes-solo", with_chart("layout.ini", two), {{4, 30}});
        // The buttons find their bar and miss mark only after kButtonReadyFrames; read earlier,
        // the references below could still be empty.
        rig.frames(songs::kButtonReadyFrames + 1);
        for (const bool player2 : {false, true}) {
            if (player2 && !two) continue;
            const double line_y = player2 ? songs::kHitLineP2Y : songs::kHitLineY;
            for (int lane = 1; lane <= 4; ++lane) {
                auto button = songs::lane_button(rig.game(), lane, player2);
                ASSERT_TRUE(button);
                ASSERT_TRUE(button->barra && button->missObj) << "lane " << lane;
                EXPECT_STREQ(button->barra->object_name(), kBars[lane - 1]);
                EXPECT_EQ(button->barra->y, line_y) << "lane " << lane << " p2 " << player2;
                EXPECT_EQ(button->missObj->x, button->x);
                EXPECT_EQ(button->missObj->y, line_y);
                // A negative vertical scale flips the bar, so the sign must be negative for player
                // 2 and not for player 1.
                EXPECT_EQ(button->barra->image_yscale < 0, player2) << "player 2's are mirrored";
            }
        }
    }
}

// A hit lights the lane and shows the combo; the fire goes out on the next step without a
// tail, and a release keeps it dark for a quarter second.
TEST(LaneWiring, AHitLightsTheLaneAndAReleasePausesItsFire) {
    // The lane 1 note is the one played; the lane 4 note comes much later and does not disturb the
    // counts.
    PlayRig rig("wiring-hit", with_chart("wiring.ini"), {{1, 3.0}, {4, 30}});
    until_note_at_line(rig);
    auto button = songs::lane_button(rig.game(), 1, false);
    auto fire = button->fuego_dura;
    auto combo = rig.game().world().first<songs::obj_combo>();
    // Read before the key goes down, so that the full alpha after the hit is known to come from
    // the hit.
    EXPECT_DOUBLE_EQ(combo->image_alpha, 0);
    rig.game().input().key_down('1');
    rig.frames(1);
    // The rest means nothing unless the press counted as a hit, so the test stops here otherwise.
    ASSERT_EQ(songs::play_globals(rig.game()).acertadas, 1);
    EXPECT_EQ(fire->activado, 1);
    EXPECT_NEAR(fire->y, songs::kHitLineY, 10) << "the fire burns at the note's height";
    EXPECT_EQ(button->barra->animar, 1);
    EXPECT_DOUBLE_EQ(combo->image_alpha, 1);
    for (const auto& light : rig.game().world().every<songs::obj_luz>())
        EXPECT_TRUE(light->sumar);
    // The key is still down here: it is the missing tail, not a release, that puts the fire out.
    rig.frames(1);
    EXPECT_EQ(fire->activado, 0) << "no tail in the lane";
    rig.game().input().key_up('1');
    rig.frames(1);
    // The timer is set and first counted down within the release frame, hence one less than the
    // full hold-off.
    EXPECT_EQ(fire->temporizador, songs::kFireHoldOffFrames - 1) << "it counts from the release";
    // This runs one frame more than the timer has left, which also shows that it stops at zero
    // instead of going negative.
    rig.frames(songs::kFireHoldOffFrames);
    EXPECT_EQ(fire->temporizador, 0);
}

// The third number gives the note a tail. A plain note's fire is out one step after the hit, so a
// fire still burning after 30 frames must be fed by the tail.
TEST(LaneWiring, AHeldLongNoteKeepsItsFireBurning) {
    PlayRig rig("wiring-hold", with_chart("hold.ini"), {{2, 3.0, 90}, {4, 30}});
    until_note_at_line(rig);
    auto fire = songs::lane_button(rig.game(), 2, false)->fuego_dura;
    rig.game().input().key_down('2');
    rig.frames(30);
    EXPECT_EQ(fire->activado, 1);
    const ParticleSystem* flames = songs::lane_fire_flames(rig.game());
    ASSERT_TRUE(flames);
    EXPECT_FALSE(flames->particles().empty());
    // Letting go in the middle of the tail puts the fire out on the very next step.
    rig.game().input().key_up('2');
    rig.frames(1);
    EXPECT_EQ(fire->activado, 0);
}

TEST(LaneWiring, AMissMarksOnlyItsOwnLane) {
    PlayRig rig("wiring-miss", with_chart("miss.ini"), {{3, 2.0}, {4, 30}});
    // No key is pressed, so the lane 3 note must pass and raise the miss count. The lane 4 note is
    // far behind it and cannot be the first miss.
    while (songs::play_globals(rig.game()).miss == 0)
        rig.frames(1);
    for (int lane = 1; lane <= 4; ++lane) {
        auto mark = songs::lane_button(rig.game(), lane, false)->missObj;
        EXPECT_EQ(mark->image_alpha > 0, lane == 3) << "lane " << lane;
    }
}

}  // namespace lf::test
