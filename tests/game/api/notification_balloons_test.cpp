// The balloons a notification makes: the general one that drops in, can be swiped off and
// folds away; the duel invitation with its stake and avatar, its accept and reject for the
// challenge it was shown for, and its rematch reading; and the notification list screen.
// Screenshots of each are kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/core_globals.h"
#include "notification_player.h"
#include "social/invitation_balloon.h"
#include "social/notification_balloon.h"
#include "social/notification_room.h"
#include "social/user_records.h"
#include "ui/bar_buttons.h"
#include "ui/message_box.h"

namespace lf::test {
namespace {

// The values are text, numbers included. The confrontation id is derived from the challenge id, so
// challenge "7" gets "57" and the two cannot be mistaken for each other.
Value challenge(const std::string& message_id, const std::string& id, const std::string& stake) {
    return Value{{"message_id", message_id}, {"ntf_type", "challenge.received"},
                 {"username", "Bea"},        {"challenge_id", id},
                 {"sender_id", "41"},        {"confrontation_id", "5" + id},
                 {"song_number", "2"},       {"difficulty", "3"},
                 {"diamonds", stake}};
}

Value reward(const std::string& message_id) {
    return Value{{"message_id", message_id},
                 {"ntf_type", "reward.pending"},
                 {"Title", "A prize waits"},
                 {"Body", "Open the tournaments to claim it"}};
}

// The game must be made with offscreen set, so that there is a canvas to save. A failed save is
// reported with its error text but does not stop the test.
void keep_screenshot(Game& game, const std::string& name) {
    std::filesystem::create_directories(ARTEFACT_DIR);
    std::string error;
    EXPECT_TRUE(game.platform().screenshot(std::string(ARTEFACT_DIR) + "/" + name, error)) << error;
}

// Steps a fixed number of frames without adding input. The durations in these tests count 60
// frames to the second.
void run(Game& game, int frames) {
    for (int i = 0; i < frames; ++i)
        game.step();
}

// Four balloons are pushed in turn into the same game, each under its own message id. A Ref reads
// as false once its instance is gone, which is how the end of a balloon is seen.
TEST(NotificationBalloons, AGeneralBalloonDropsInCanBeSwipedAndFoldsAway) {
    Player p("", {}, true);
    Game& game = p.game();
    // The home screen's fade and button animations must end first, or they would show in the
    // screenshot.
    p.settle();
    p.push(reward("r1"));
    auto balloon = game.world().first<social::obj_globo_notificacion>();
    ASSERT_TRUE(balloon);
    EXPECT_TRUE(balloon->isPopup);
    // 40 frames are enough for the drop-in to end, so the position read next is the resting one.
    run(game, 40);
    EXPECT_DOUBLE_EQ(balloon->y, 60);
    EXPECT_TRUE(balloon->anim_completada);
    keep_screenshot(game, "notification-balloon.png");

    // Dragged halfway from the top band and let go: it stays there.
    const double start = balloon->x;
    game.input().pointer_down(0, 100, 30);
    game.step();
    // Eight moves of 10, each in a frame of its own, add up to the 80 by which the balloon must
    // have shifted.
    for (int dx = 10; dx <= 80; dx += 10) {
        game.input().pointer_move(0, 100 + dx, 30);
        game.step();
    }
    game.input().pointer_up(0, 180, 30);
    run(game, 5);
    EXPECT_DOUBLE_EQ(balloon->x, start + 80);
    EXPECT_EQ(game.world().room_name(), "room_inicio") << "a drag is not a tap";
    // A second balloon replaces the first, and folds away at 4 s.
    p.push(reward("r2"));
    EXPECT_FALSE(balloon) << "the older balloon is gone";
    auto second = game.world().first<social::obj_globo_notificacion>();
    ASSERT_TRUE(second);
    // With the two frames stepped inside push() this makes 232, just short of the 240 at which the
    // fold begins. The 30 after it reach 262, past the 255 where a 15-frame fold ends.
    run(game, 4 * 60 - 10);
    EXPECT_TRUE(second);
    run(game, 30);  // 4 s, and the quarter-second fold
    EXPECT_FALSE(second);

    // Swiped past the right edge it goes at once.
    p.push(reward("r3"));
    auto third = game.world().first<social::obj_globo_notificacion>();
    run(game, 40);
    game.input().pointer_down(0, 40, 30);
    game.step();
    for (int x = 80; x <= 360; x += 40) {
        game.input().pointer_move(0, x, 30);
        game.step();
    }
    // Checked while the pointer is still down: passing the edge is enough, without a release.
    EXPECT_FALSE(third);
    // The release comes after the check and before the next push, so that the tap below starts
    // with no pointer held.
    game.input().pointer_up(0, 360, 30);
    game.step();

    // A tap leads to the online screen.
    p.push(reward("r4"));
    run(game, 40);
    p.tap_at(180, 60);
    // One more frame lets the room change asked for by the tap take effect.
    game.step();
    EXPECT_EQ(game.world().room_name(), "room_online");
}

TEST(NotificationBalloons, TheInvitationAnswersTheChallengeItShows) {
    Player p("", {}, true);
    Game& game = p.game();
    p.settle();
    // Through the game server's relay, as a challenge arrives.
    const std::string token = game.platform().services().push().token();
    p.g.server().enqueue_push(token, challenge("c1", "7", "15"));
    // The relay is polled from the frame loop, so the number of frames until arrival is not fixed
    // and the test waits for the balloon itself.
    ASSERT_TRUE(p.g.step_until(
        [&] { return game.world().exists<social::obj_globo_notificacion_duelo>(); }));
    auto first = game.world().first<social::obj_globo_notificacion_duelo>();
    run(game, 40);
    EXPECT_DOUBLE_EQ(first->y, 82);
    // The stake was sent as the text "15" and is held as a number.
    EXPECT_EQ(first->diamantes, 15);
    EXPECT_TRUE(core::globals(game).duel.soyRecibidor);
    auto ok = game.world().first<social::obj_ok_aceptar_duelo>();
    auto no = game.world().first<social::obj_no_aceptar_duelo>();
    ASSERT_TRUE(ok && no);
    EXPECT_EQ(ok->label, "Accept");
    EXPECT_DOUBLE_EQ(ok->y, 137);
    EXPECT_DOUBLE_EQ(no->y, 137);
    // The challenger's face, small, left of the title and drawn over the balloon.
    auto avatar = game.world().first<social::obj_avatar_duelos>();
    ASSERT_TRUE(avatar);
    // The balloon's own reference and the avatar found in the world must be the same instance, not
    // two faces.
    EXPECT_EQ(avatar->id(), first->boton_avatar->id());
    EXPECT_DOUBLE_EQ(avatar->x, first->x - 120);
    EXPECT_DOUBLE_EQ(avatar->y, 40);
    EXPECT_DOUBLE_EQ(avatar->image_xscale, 0.56);
    EXPECT_LT(avatar->depth, first->depth);
    EXPECT_EQ(avatar->sprite_index, *game.sprites().find("spr_avatar_generico_chico"));
    keep_screenshot(game, "notification-invitation.png");

    // A second challenge takes the globals; the first balloon still answers its own.
    p.push(challenge("c2", "8", "40"));
    EXPECT_EQ(core::globals(game).duel.desafioId, 8);
    // Invitations stand side by side, unlike general balloons, where a newer one replaces the
    // older.
    EXPECT_EQ(game.world().count<social::obj_globo_notificacion_duelo>(), 2);
    // Emptying the log makes the first accept request found below the one sent by this click.
    p.g.server().clear_requests();
    // The handler is called directly, so it does not matter which of the two balloons lies on top.
    // This button belongs to the first, so challenge 7 with stake 15 must be sent, although the
    // globals now hold challenge 8.
    ok->on_click();
    run(game, 3);
    ASSERT_TRUE(
        p.g.step_until([&] { return !p.g.server().requests_to("challenge/accept").empty(); }));
    const auto accepted = p.g.server().requests_to("challenge/accept")[0].params;
    EXPECT_EQ(accepted["challenge"], 7);
    EXPECT_EQ(accepted["diamonds"], 15);
    EXPECT_EQ(core::globals(game).duel.multiplayer, 1);
    EXPECT_EQ(core::globals(game).duel.desafioId, 7) << "the fixture reads the accepted one";

    // Reject asks first; Cancel leaves everything as it was, OK sends the delete and folds.
    no->on_click();
    // The button opens a message box and sends nothing yet. The frames give the box time to appear
    // and be ready for its answer.
    run(game, 30);
    ASSERT_TRUE(game.world().exists<ui::obj_scr_mensaje_no>());
    game.world().first<ui::obj_scr_mensaje_no>()->on_click();
    run(game, 30);
    EXPECT_TRUE(first && ok && no);
    // After a cancel the same button must work again, so the second question is asked through the
    // very same instance.
    no->on_click();
    run(game, 30);
    ASSERT_TRUE(game.world().exists<ui::obj_scr_mensaje_ok>());
    game.world().first<ui::obj_scr_mensaje_ok>()->on_click();
    // The wait needs both the request logged and the balloon gone, as the two need not happen in
    // the same frame.
    ASSERT_TRUE(p.g.step_until(
        [&] { return !p.g.server().requests_to("challenge").empty() && !first; }, 120));
    const auto deleted = p.g.server().requests_to("challenge");
    EXPECT_EQ(deleted.back().method, "DELETE");
    EXPECT_EQ(deleted.back().params["challenge"], 7);
    // The two buttons are separate instances, so their going has to be checked apart from the
    // balloon's.
    EXPECT_FALSE(ok);
    EXPECT_FALSE(no);
}

TEST(NotificationBalloons, AnInvitationGoesWhenSwipedOffOrAfterAMinuteWithItsParts) {
    Player p;
    Game& game = p.game();
    World& w = game.world();
    // Counts over the whole world, so the figure fits one invitation only while no other is open:
    // one avatar, one accept and one reject make 3.
    auto parts_left = [&] {
        return w.count<social::obj_avatar_duelos>() + w.count<social::obj_ok_aceptar_duelo>() +
               w.count<social::obj_no_aceptar_duelo>();
    };
    p.push(challenge("c0", "6", "15"));
    auto swiped = w.first<social::obj_globo_notificacion_duelo>();
    run(game, 40);
    EXPECT_EQ(parts_left(), 3);
    game.input().pointer_down(0, 40, 30);
    game.step();
    // The pointer travels 320 to the right, from 40 to 360, the same swipe that removes a general
    // balloon.
    for (int x = 80; x <= 360; x += 40) {
        game.input().pointer_move(0, x, 30);
        game.step();
    }
    game.input().pointer_up(0, 360, 30);
    game.step();
    EXPECT_FALSE(swiped);
    EXPECT_EQ(parts_left(), 0) << "nothing of a swiped invitation stays behind";

    p.push(challenge("c1", "7", "15"));
    auto balloon = w.first<social::obj_globo_notificacion_duelo>();
    ASSERT_TRUE(balloon);
    // With the two frames of push() this is 3592 of the minute's 3600. The next 30 end at 3622,
    // past the minute and the closing animation.
    run(game, 60 * 60 - 10);
    EXPECT_TRUE(balloon);
    EXPECT_EQ(parts_left(), 3);
    run(game, 30);
    EXPECT_FALSE(balloon);
    EXPECT_EQ(parts_left(), 0);
}

TEST(NotificationBalloons, TheListShowsEveryEntryAndTakesNewOnes) {
    Player p("", {}, true);
    Game& game = p.game();
    p.settle();
    // None of the three messages is a challenge, so each makes a general balloon and one list
    // entry.
    p.push(reward("r1"));
    p.push(Value{{"message_id", "t1"},
                 {"ntf_type", "tournament.finished"},
                 {"Title", "The hour cup is over"},
                 {"Body", "See where you placed"}});
    p.push(Value{{"message_id", "f1"}, {"ntf_type", "friendship.accepted"}, {"username", "Bea"}});
    run(game, 4 * 60 + 30);  // the last balloon, over the bell, has folded away
    auto bell = game.world().first<ui::obj_boton_notificaciones>();
    ASSERT_TRUE(bell);
    p.tap_at(bell->x, bell->y);
    // The bell leads to the list through a room change that may take several frames, so the room's
    // name is awaited.
    ASSERT_TRUE(
        p.g.step_until([&] { return game.world().room_name() == social::kNotificationsRoom; }));
    run(game, 30);
    auto entries = game.world().every<social::obj_globo_notificacion>();
    ASSERT_EQ(entries.size(), 3u);
    // The list draws its entries with the same type as the balloons. This flag tells them apart,
    // and a popup left over from the home screen would fail here.
    for (auto& e : entries)
        EXPECT_FALSE(e->isPopup);
    EXPECT_LT(entries[0]->y, entries[1]->y);
    EXPECT_DOUBLE_EQ(entries[1]->y - entries[0]->y, 96 + 10);
    keep_screenshot(game, "notification-list.png");

    p.push(reward("r2"));
    EXPECT_EQ(game.world().count<social::obj_globo_notificacion>(), 4) << "the new entry joins";
    // A message that arrives while the list is open still starts unread, which gives the clear
    // button something to mark.
    EXPECT_EQ(p.list().back()["_read"], false);
    auto clear = game.world().first<social::obj_borrar_notificaciones>();
    ASSERT_TRUE(clear);
    p.tap_at(clear->x, clear->y);
    EXPECT_EQ(p.unread(), 0);
    for (const Value& e : p.list())
        EXPECT_EQ(e["_read"], true);
    EXPECT_EQ(p.list().size(), 4u) << "nothing is deleted";
}

}  // namespace
}  // namespace lf::test
