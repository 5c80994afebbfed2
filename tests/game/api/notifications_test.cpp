// Pushes into the game: the custom gift granted once per message, the notification list with
// its unread count and seen flags kept to the newest entries, malformed challenge numbers
// dropped, older kind names read as the dotted kinds, balloons outside the play rooms only,
// and the bell that marks everything read and opens the list without asking the server.
#include <gtest/gtest.h>

#include <string>

#include "core/core_globals.h"
#include "core/currencies.h"
#include "core/playerprefs.h"
#include "core/record_member.h"
#include "core/user_data.h"
#include "notification_player.h"
#include "platform/root/platform.h"
#include "social/czoapi_friend.h"
#include "social/notification_balloon.h"
#include "social/notification_list.h"
#include "social/request_errors.h"
#include "social/user_records.h"
#include "songs/script_commands.h"
#include "ui/bar_buttons.h"
#include "ui/message_box.h"
#include "ui/messages.h"
#include "ui/overlay.h"

namespace lf::test {
namespace {

// ntf_data is JSON written as text inside the message, so the receiver has to parse it a second
// time.
Value custom(const std::string& id, const std::string& data) {
    return Value{{"message_id", id}, {"ntf_type", "custom.notification"}, {"ntf_data", data}};
}

// A flat list in which keys and values alternate. One amount is a number and the other is text,
// and both must be granted: 3 estrellas and 5 diamantes.
constexpr const char* kGift = R"(["estrellas",3,"diamantes","5","message","Hi"])";

TEST(Notifications, ACustomGiftIsGrantedOncePerMessage) {
    Player p;
    // Balances are compared with these starting values, so the test does not depend on what a new
    // account is given.
    const long long stars = p.stars(), diamonds = p.diamonds();

    p.push(custom("m1", kGift));
    EXPECT_EQ(p.stars(), stars + 3);
    EXPECT_EQ(p.diamonds(), diamonds + 5);
    ASSERT_EQ(p.list().size(), 1u);
    // The entry is filed under the player's id and not the message id. Two custom messages
    // therefore share one entry, which is why m2 below replaces m1 and the list stays at 1.
    EXPECT_EQ(p.list()[0]["_id"], p.me) << "a custom entry is the player's own";
    EXPECT_EQ(p.list()[0]["_title"], "Hi");
    EXPECT_EQ(p.unread(), 1);

    // The same message id again must leave both balances alone. It still adds to the unread count,
    // so after m2 the count is 3: m1 twice and m2 once.
    p.push(custom("m1", kGift));  // delivered again
    EXPECT_EQ(p.stars(), stars + 3);
    EXPECT_EQ(p.diamonds(), diamonds + 5);

    p.push(custom("m2", kGift));
    EXPECT_EQ(p.stars(), stars + 6);
    EXPECT_EQ(p.diamonds(), diamonds + 10);
    EXPECT_EQ(p.list().size(), 1u) << "the newer custom entry replaces the older";
    EXPECT_EQ(p.unread(), 3) << "each custom message counts again";
    EXPECT_TRUE(p.game().world().exists<ui::obj_scr_mensaje>()) << "its message is shown";

    // The 2 stars bring the total from 6 to 8, so the pair before the incomplete key is still
    // honoured.
    p.push(custom("m3", R"(["estrellas","2","message"])"));  // a last key without a value
    EXPECT_EQ(p.stars(), stars + 8);
    EXPECT_EQ(p.unread(), 3) << "no message: no entry";
}

TEST(Notifications, AMalformedOrUnknownPushChangesNothingOrIsListedPlainly) {
    Player p;
    Game& game = p.game();
    struct Case {
        const char* key;
        const char* value;
    };
    // A challenge that is valid in all its fields. Each case below spoils one of them, so a
    // refusal can be put down to that field alone.
    const Value good{{"ntf_type", "challenge.received"},
                     {"username", "Bea"},
                     {"challenge_id", "7"},
                     {"sender_id", "3"},
                     {"confrontation_id", "9"},
                     {"song_number", "2"},
                     {"difficulty", "2"},
                     {"diamonds", "15"}};
    int n = 0;
    // Not one of these values is made of digits alone: a trailing letter, a path, a sign, an
    // exponent, empty text and a leading space. One bad field must drop the whole message, leaving
    // neither an entry nor a duel.
    for (const Case c :
         {Case{"challenge_id", "7a"}, Case{"song_number", "../../x"}, Case{"difficulty", "-1"},
          Case{"diamonds", "1e3"}, Case{"sender_id", ""}, Case{"confrontation_id", " 9"}}) {
        Value bad = good;
        bad[c.key] = c.value;
        // A new id for each case, from "bad1" to "bad6", so that none can be passed over as a
        // repeat of the one before.
        bad["message_id"] = "bad" + std::to_string(++n);
        p.push(bad);
        EXPECT_TRUE(p.list().empty()) << c.key << " = " << c.value;
        // This null holds only while no valid challenge has come in, so the loop has to run before
        // the aliased challenge below.
        EXPECT_TRUE(core::globals(game).duel.desafioId.is_null()) << c.key;
    }
    p.push(Value{{"message_id", "x1"}, {"Title", "T"}});  // no kind
    EXPECT_TRUE(p.list().empty());

    p.push(Value{{"message_id", "x2"},
                 {"ntf_type", "weather.report"},
                 {"Title", "Sun"},
                 {"Body", "All day"}});
    ASSERT_EQ(p.list().size(), 1u);
    // An unknown kind is kept with its title and body, but its type is stored as null and not as
    // the name that was sent.
    EXPECT_TRUE(p.list()[0]["_type"].is_null());
    EXPECT_EQ(p.list()[0]["_title"], "Sun");
    EXPECT_EQ(p.list()[0]["_text"], "All day");

    // An older kind name is a received challenge in every respect.
    Value aliased = good;
    aliased["ntf_type"] = "AppNotificationsChallengeReceived";
    aliased["message_id"] = "c1";
    p.push(aliased);
    ASSERT_EQ(p.list().size(), 2u);
    // The entry stores the dotted kind, so code that reads the list need not know the older name.
    // It sits at index 1, after the weather entry.
    EXPECT_EQ(p.list()[1]["_type"], "challenge.received");
    EXPECT_EQ(core::globals(game).duel.desafioId, 7);
    // The duel record holds the stake and song as numbers, converted from the text "15" and "2".
    const Value& duel = social::social_tables(game).desafioStruct;
    EXPECT_EQ(duel["_diamantes"], 15);
    EXPECT_EQ(duel["_adversarioUsername"], "Bea");
    EXPECT_EQ(duel["_songNumber"], 2);
}

TEST(Notifications, TheStoreKeepsTheNewestEntriesAndFlags) {
    Player p;
    Game& game = p.game();
    const size_t kept = social::kNotificationsKept;
    // Five more than the list can hold, so n0 to n4 fall out at the front and n5 becomes the first
    // entry.
    for (size_t i = 0; i < kept + 5; ++i)
        social::add_notification(game, "n" + std::to_string(i), "reward.pending", "T", "B", "now",
                                 false, Value::object());
    ASSERT_EQ(p.list().size(), kept);
    EXPECT_EQ(p.list()[0]["_id"], "n5");
    EXPECT_EQ(p.list()[kept - 1]["_id"], "n" + std::to_string(kept + 4));
    // The saved flag goes together with its entry, so flags do not pile up for trimmed ids: n4 has
    // lost its flag and n5 still has it.
    EXPECT_FALSE(core::playerprefs_has(game, "notification_saved_n4"));
    EXPECT_EQ(core::playerprefs_get(game, "notification_saved_n5"), 1);
    // The list is saved as JSON text in one user value, and must be parsed before it can be
    // compared with the one in memory.
    const Value stored = Value::parse(core::getUserValue(game, "notifications").get<std::string>());
    EXPECT_EQ(stored, p.list());

    // An id seen before but gone from the list comes back uncounted; one in the list is
    // replaced in place and counted again.
    const int unread = p.unread();
    // Setting the flag by hand gives an id that counts as seen but has no entry.
    social::set_notification_flag(game, "notification_saved_", "old");
    social::add_notification(game, "old", "reward.pending", "T", "B", "now", false, Value());
    EXPECT_EQ(p.unread(), unread);
    EXPECT_EQ(p.list()[kept - 1]["_id"], "old");
    social::add_notification(game, "n50", "reward.pending", "New", "B", "now", false, Value());
    EXPECT_EQ(p.unread(), unread + 1);
    // n50 stood at index 45, as the list began with n5. Adding "old" pushed n5 out and moved it to
    // 44, where the replacement must have left it.
    EXPECT_EQ(p.list()[44]["_title"], "New");
}

// B asks A for friendship; A sees the balloon outside a song, and during a song only the
// stored entry; a custom message during a song is a toast.
TEST(Notifications, AFriendRequestReachesTheOtherGameAsABalloonOutsideSongs) {
    Player a;
    // The second game joins the first one's server and starts none itself, so server state is read
    // through a.g and never through b.g.
    Player b(a.g.base());
    ASSERT_FALSE(record(a.game(), "username").is_null());
    const Value a_name = record(a.game(), "username");
    // Both requests report errors here, and both waits stop on it, so a refused request ends the
    // wait early.
    bool failed = false;
    // A's token came after its account was made: A sends it, so that the server can push.
    const std::string token = a.game().platform().services().push().token();
    social::czoapi_user_set_gcm_token(
        *a.g.caller(), token, [](Instance&, const Value&) {},
        [&](Instance&, int, const std::string&, const std::string&) { failed = true; });
    // The wait looks at the server's own record. The friend request must not go out before the
    // token is there, or the server would have nowhere to push to.
    ASSERT_TRUE(
        a.g.step_until([&] { return failed || a.g.server().user(a.me)->gcm_token == token; }));
    social::czoapi_friend_add(
        *b.g.caller(), a_name, [](Instance&, const Value&) {},
        [&](Instance&, int, const std::string&, const std::string&) { failed = true; });
    // step_until() advances only A's game. B has to be stepped inside the condition, or its
    // request would make no progress.
    const bool arrived = a.g.step_until([&] {
        b.game().step();
        return failed || a.list().size() == 1;
    });
    // Checked before the arrival, so that a refused request is not reported as a push that never
    // came.
    ASSERT_FALSE(failed);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(a.list()[0]["_type"], "friendship.received");
    // rfind() with position 0 matches only at the start, so a result of 0 means that the text
    // begins with B's name.
    EXPECT_EQ(a.list()[0]["_text"].get<std::string>().rfind(
                  record(b.game(), "username").get<std::string>(), 0),
              0u);
    EXPECT_EQ(a.balloons(), 1);
    EXPECT_EQ(a.unread(), 1);

    ASSERT_FALSE(songs::start_song(a.game(), {"1", "easy"}));
    a.game().step();
    ASSERT_EQ(a.game().world().room_name(), "room_cancion");
    a.push(Value{{"ntf_type", "tournament.started"}, {"Title", "Cup"}, {"Body", "Go"}});
    EXPECT_EQ(a.list().size(), 2u);
    EXPECT_EQ(a.unread(), 2);
    EXPECT_EQ(a.balloons(), 0) << "no balloon during a song";
    a.push(custom("m1", R"(["message","Well played"])"));
    // The toast may be missing, so the pointer is checked before its text is read.
    const Toast* toast = a.game().platform().device().toasts().current();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text, "Well played");
    EXPECT_FALSE(a.game().world().exists<ui::obj_scr_mensaje>());
    EXPECT_EQ(a.balloons(), 0);
}

TEST(Notifications, TheBellMarksEverythingReadAndOpensTheListLocally) {
    Player p;
    Game& game = p.game();
    p.push(Value{{"ntf_type", "reward.pending"}, {"Title", "Prize"}, {"Body", "Claim it"}});
    p.push(Value{{"ntf_type", "tournament.finished"}, {"Title", "Cup"}, {"Body", "Over"}});
    EXPECT_EQ(p.unread(), 2);
    // The badge takes its number when the room starts, so the room is restarted after the pushes
    // to show both.
    game.world().room_restart();
    game.step();
    p.settle();
    auto bell = game.world().first<ui::obj_boton_notificaciones>();
    ASSERT_TRUE(bell);
    EXPECT_EQ(bell->cantidad_notificaciones, 2) << "the badge is read at room start";

    // Cleared just before the tap, so that the later check sees requests caused by the tap and
    // none from start-up.
    p.g.server().clear_requests();
    p.tap_at(bell->x, bell->y);
    game.step();
    EXPECT_EQ(game.world().room_name(), social::kNotificationsRoom);
    EXPECT_EQ(p.unread(), 0);
    EXPECT_EQ(core::getUserValue(game, "notifications_unread"), 0);
    for (const Value& entry : p.list())
        EXPECT_EQ(entry["_read"], true);
    // Half a second of frames gives a request time to go out before its absence is checked.
    for (int i = 0; i < 30; ++i)
        game.step();
    EXPECT_TRUE(p.g.server().requests_to("notification/read").empty());
    EXPECT_EQ(bell->cantidad_notificaciones, 0);
}

}  // namespace
}  // namespace lf::test
