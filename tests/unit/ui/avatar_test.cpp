// Avatars and icons: the podium frames, the picture and its frame, the online dot, the top-bar
// avatar finding the profile badge, the notification icons, and the display size.
#include <gtest/gtest.h>

#include "core/core_globals.h"
#include "tests/unit/ui/ui_fixture.h"
#include "ui/avatar.h"
#include "ui/avatar_icons.h"
#include "ui/display_size.h"

namespace lf::test {
namespace {

// The profile badge of the top bar, as far as the avatar cares.
class obj_usuario : public ui::obj_parent_botones {
  public:
    // The type sits in an unnamed namespace, so the avatar code cannot refer to it. What it can
    // recognise is the object's name or its obj_parent_botones base.
    LF_OBJECT(obj_usuario)
};

struct AvatarTest : UiTest {
    // The rooms have to exist before a test goes to them or a tap leads there, room_estadisticas
    // being the target of the leaderboard tap.
    AvatarTest() {
        for (const char* room :
             {"room_menu", "room_torneos", "room_dosjugadores", "room_estadisticas"})
            add_room(room);
    }
    // The lookup result is dereferenced, so the name must be that of a sprite the fixture has
    // loaded.
    int sprite(const char* name) { return *game.sprites().find(name); }
};

TEST_F(AvatarTest, ThePodiumThePictureAndTheDotFollowThePlaceAndTheRoom) {
    struct Case {
        const char* what;
        const char* room;
        // Passed on to plan_avatar. A place counts only together with it: place 0 gives the podium
        // sprite with it and the generic face without.
        bool ranking;
        int place;
        bool picture;
        const char* sprite;  // what the avatar shows
        int frame;
        // True where the picture gets a frame round it. A podium picture has none, nor has an
        // avatar without a picture.
        bool framed;
        double dot_dx, dot_dy;  // from the avatar's position
    };
    // The podium sprite is 72 square, the generic face 64 and the stand-in picture 48.
    const Case cases[] = {
        {"first place", "room_cancion", true, 0, false, "spr_avatar_ranking_tops_sin_foto", 0,
         false, 0.3 * 72, 0.25 * 72},
        {"second place", "room_cancion", true, 1, false, "spr_avatar_ranking_tops_sin_foto", 1,
         false, 0.3 * 72, 0.25 * 72},
        {"third place", "room_cancion", true, 2, false, "spr_avatar_ranking_tops_sin_foto", 2,
         false, 0.3 * 72, 0.25 * 72},
        {"fourth place", "room_cancion", true, 3, false, "spr_avatar_generico_chico", 0, false,
         0.4 * 64, 0.4 * 64},
        {"a place off a leaderboard", "room_cancion", false, 0, false, "spr_avatar_generico_chico",
         0, false, 0.4 * 64, 0.4 * 64},
        {"a podium picture", "room_cancion", true, 1, true, "spr_icon_message", 0, false, 0.3 * 48,
         0.25 * 48},
        {"a picture at home", "room_inicio", false, -1, true, "spr_icon_message", 0, true, 0.4 * 48,
         0.4 * 48},
        {"a picture in the song list", "room_menu", false, -1, true, "spr_icon_message", 0, true,
         0.4 * 48, 0.4 * 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        go(c.room);
        auto avatar = game.world().create<ui::obj_avatar_ranking>(600, 400, 0);
        avatar->rankingPosition = c.place;
        avatar->drawAvatarStatus = true;
        // Shifts the dot sideways only. For first place the dot is at x = 600 + 0.3 * 72 + 2 =
        // 623.6 and y = 400 + 0.25 * 72 = 418.
        avatar->number_auxiliar_x = 2;
        avatar->userData = {{"is_connected", true}};
        if (c.picture) avatar->userData["userImage"] = sprite("spr_icon_message");
        // Planning also writes to the avatar: sprite_index and image_index are set by this call,
        // so they are checked after it. The dot offsets follow the size of the sprite chosen here.
        const ui::AvatarPlan plan = ui::plan_avatar(*avatar, *avatar, c.ranking);
        EXPECT_TRUE(plan.draws);
        EXPECT_EQ(avatar->sprite_index, sprite(c.sprite));
        EXPECT_EQ(avatar->image_index, c.frame);
        EXPECT_EQ(plan.frame_scale.has_value(), c.framed);
        if (c.framed) {
            // The frame is scaled to the picture's width, so a 48 wide picture in a 64 wide frame
            // gives 0.75.
            EXPECT_DOUBLE_EQ(*plan.frame_scale, 48.0 / 64) << "picture / frame width";
        }
        EXPECT_TRUE(plan.dot);
        EXPECT_EQ(plan.dot_frame, 1);
        EXPECT_DOUBLE_EQ(plan.dot_x, 600 + c.dot_dx + 2);
        EXPECT_DOUBLE_EQ(plan.dot_y, 400 + c.dot_dy);
    }
}

TEST_F(AvatarTest, NothingIsDrawnHiddenOrWithoutARecordAndTheDotOnlyWhenAsked) {
    go("room_cancion");
    auto avatar = game.world().create<ui::obj_avatar_ranking>(600, 400, 0);
    // The flag is given as the number 0 here and as true in the table above; both forms have to be
    // understood.
    avatar->userData = {{"is_connected", 0}, {"userImage", -1}};
    avatar->drawAvatarStatus = false;
    ui::AvatarPlan plan = ui::plan_avatar(*avatar, *avatar, true);
    EXPECT_TRUE(plan.draws);
    EXPECT_FALSE(plan.dot);
    EXPECT_EQ(avatar->sprite_index, sprite("spr_avatar_generico_chico")) << "-1 is no picture";
    avatar->drawAvatarStatus = true;
    EXPECT_EQ(ui::plan_avatar(*avatar, *avatar, true).dot_frame, 0) << "offline";
    avatar->mostrar = false;
    EXPECT_FALSE(ui::plan_avatar(*avatar, *avatar, true).draws);
    // Made visible again, so that the next check can fail only because of the missing record.
    avatar->mostrar = true;
    avatar->userData = Value();
    EXPECT_FALSE(ui::plan_avatar(*avatar, *avatar, true).draws);
    go("room_torneos");
    // Nothing sets the flag on this new avatar, so the value comes from its creation in the
    // tournaments room.
    EXPECT_FALSE(game.world().create<ui::obj_avatar_ranking>(0, 0, 0)->drawAvatarStatus)
        << "no online dot in the tournaments";
}

// A row id may be a number or a string of digits, and "77" ends up as the number 77. "7x" is not
// an id, so the tap does nothing. In the tournaments the tap shows the player's own statistics,
// 42, whatever the row says.
TEST_F(AvatarTest, ALeaderboardAvatarOpensTheStatisticsOfItsUserButNotInASong) {
    struct Case {
        const char* room;
        Value row_id;
        Value shown;  // user_id_request_actual after the tap; null: the room stays
    };
    // The player is 42; the row is another player's.
    const Case cases[] = {
        {"room_menu", 77, 77},    {"room_menu", "77", 77},       {"room_menu", "7x", Value()},
        {"room_torneos", 77, 42}, {"room_cancion", 77, Value()}, {"room_dosjugadores", 77, Value()},
    };
    core::globals(game).userData = {{"id_usuario", 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " " + c.row_id.dump());
        go(c.room);
        // Reset for each case, so an id left by the case before cannot pass for a result; a tap
        // that does nothing must leave this 0.
        core::globals(game).user_id_request_actual = 0;
        auto avatar = game.world().create<ui::obj_avatar_ranking>(100, 100, 0);
        avatar->userData = {{"id_usuario", c.row_id}};
        avatar->on_click();
        // The room change asked for by the tap takes effect during the step, not inside on_click.
        game.step();
        EXPECT_EQ(game.world().room_name(), c.shown.is_null() ? c.room : "room_estadisticas");
        EXPECT_EQ(core::globals(game).user_id_request_actual,
                  c.shown.is_null() ? Value(0) : c.shown);
    }
}

TEST_F(AvatarTest, TheTopBarAvatarFollowsTheBadgeOnceItComes) {
    go("room_inicio");
    core::globals(game).userData = {{"username", "Ana"}, {"is_connected", true}};
    auto avatar = game.world().create<ui::obj_avatar>(40, 30, 0);
    EXPECT_EQ(avatar->depth, ui::kTopBarAvatarDepth);
    EXPECT_TRUE(avatar->arriba);
    EXPECT_EQ(avatar->userData["username"], "Ana");
    // The badge may come later than the avatar, so the search has to be repeated from step to step
    // and not given up after the first.
    frames(2);
    EXPECT_FALSE(avatar->vinculado) << "no badge yet";
    auto badge = game.world().create<obj_usuario>(100, 30, 0);
    game.step();
    EXPECT_TRUE(avatar->vinculado);
    // The badge holds its avatar as the base type, so the reference is converted before the two
    // are compared.
    EXPECT_EQ(badge->avatar, avatar.as<ui::obj_parent_botones>());
    // Moving the badge moves nobody by itself; the followers are placed in user event 11. The
    // avatar takes over the change in y and keeps its own x of 40.
    badge->y = 10;
    badge->event_user(11);  // the badge places its followers
    EXPECT_EQ(avatar->y, 10);
    EXPECT_EQ(avatar->x, 40);
    EXPECT_EQ(badge->obj_seguidor.size(), 1u) << "linked once";
}

TEST_F(AvatarTest, TheTopBarAvatarFollowsThePlayersPictureAndFramesIt) {
    go("room_inicio");
    core::globals(game).userData = {{"username", "Ana"}, {"is_connected", true}};
    auto avatar = game.world().create<ui::obj_avatar>(40, 30, 0);
    // The avatar takes its record from the player's global one during a step, so each change to
    // the global below needs a step before the plan can show it.
    game.step();
    ui::plan_avatar(*avatar, *avatar, false);
    EXPECT_EQ(avatar->sprite_index, sprite("spr_avatar_generico_chico"));
    core::globals(game).userData["userImage"] = sprite("spr_icon_message");
    game.step();
    const ui::AvatarPlan plan = ui::plan_avatar(*avatar, *avatar, false);
    EXPECT_EQ(avatar->sprite_index, sprite("spr_icon_message"));
    EXPECT_TRUE(plan.frame_scale.has_value()) << "framed at home";
    // A record that goes away must be followed as well, and the avatar must not go on with the
    // last one it had.
    core::globals(game).userData = Value();
    game.step();
    EXPECT_FALSE(ui::plan_avatar(*avatar, *avatar, false).draws) << "no record, nothing drawn";
}

TEST_F(AvatarTest, EachNotificationTypeHasItsIconAndOthersNone) {
    struct Case {
        const char* type;
        const char* icon;
    };
    for (const Case& c : {Case{"friendship.received", "spr_avatar_generico_chico"},
                          Case{"friendship.accepted", "spr_avatar_generico_chico"},
                          Case{"challenge.received", "spr_icon_new_duel"},
                          Case{"challenge.accepted", "spr_icon_new_duel"},
                          Case{"custom.notification", "spr_icon_message"},
                          Case{"tournament.started", "spr_icono_torneo_comenzo"},
                          Case{"tournament.finished", "spr_icono_torneo_termino"},
                          Case{"reward.pending", "spr_icon_recompensa_pendiente"}}) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(ui::getIconByType(game, c.type), sprite(c.icon));
    }
    // The match is exact: a bare prefix, other capitals and a trailing space all miss. Each of the
    // four misses writes one log line, and the count below relies on that.
    for (const char* other : {"", "friendship", "Reward.Pending", "reward.pending "}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(ui::getIconByType(game, other));
    }
    EXPECT_EQ(lines_with("no icon for the notification type"), 4);
}

// Without an argument the size is that of the fixture's display; a given value is returned in its
// place.
TEST_F(AvatarTest, TheDisplaySizeTakesAnOverride) {
    EXPECT_EQ(ui::scr_display_get_width(game), 360);
    EXPECT_EQ(ui::scr_display_get_height(game), 840);
    EXPECT_EQ(ui::scr_display_get_width(game, 1080), 1080);
    EXPECT_EQ(ui::scr_display_get_height(game, 2400), 2400);
}

}  // namespace
}  // namespace lf::test
