/*
 * Tests push messages and local notifications on a clock the tests set by hand: update takes the
 * current time in seconds, and whatever is due by then appears on the queue. PushTest covers the
 * install token, injected messages and the relay poll. The last test covers scheduled notes, which
 * use the same kind of queue and event.
 */
#include "platform/services/push.h"

#include <gtest/gtest.h>

#include "platform/services/local_notifications.h"
#include "platform/services/reply_types.h"
#include "temp_dir.h"

namespace lf {
namespace {

class PushTest : public ::testing::Test {
  protected:
    // Whatever options a test passes, the folder and the zero reply delay are set here. The
    // network state is read through a callback, so changing online_ after make() still affects the
    // service.
    PushService make(PushOptions options = {}) {
        options.save_dir = dir_.path();
        options.reply_seconds = 0;
        return PushService(
            queue_, options, [this] { return online_; },
            [this](LogLevel, const std::string& l) { log_ += l + "\n"; });
    }
    test::TempDir dir_;
    AsyncQueue queue_;
    bool online_ = true;
    std::string log_;
};

TEST_F(PushTest, TokenIsMadeOnceAndKeptPerInstall) {
    std::string first;
    {
        auto push = make();
        push.set_auto_init(true);
        push.update(0);
        auto events = test::drain(queue_);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].kind, AsyncKind::Social);
        EXPECT_EQ(events[0].data["type"], reply::kPushNewToken);
        first = events[0].data["value"];
        // The event data must hold the complete token, since its length and the later comparison
        // rely on it.
        EXPECT_EQ(first.size(), 64u);
    }
    auto again = make();
    again.set_auto_init(true);
    again.request_token();
    // Had the second service made a token of its own, a new-token notice would stand in the queue
    // beside the answer to the request.
    again.update(0);
    auto events = test::drain(queue_);
    ASSERT_EQ(events.size(), 1u) << "no new-token notice for a kept token";
    EXPECT_EQ(events[0].kind, AsyncKind::Service);
    EXPECT_EQ(events[0].data["type"], reply::kPushToken);
    EXPECT_EQ(events[0].data["success"], true);
    EXPECT_EQ(events[0].data["value"], first);
    EXPECT_EQ(log_.find(first), std::string::npos) << "the token is never logged";
}

TEST_F(PushTest, TokenRequestFailsOfflineOrWhenScripted) {
    // The first round is offline with no scripted failure; the second is online with token_fail
    // set. Each cause must be enough by itself.
    for (bool offline : {true, false}) {
        PushOptions options;
        options.token_fail = !offline;
        auto push = make(options);
        online_ = !offline;
        push.request_token();
        push.update(0);
        auto events = test::drain(queue_);
        ASSERT_FALSE(events.empty());
        // The answer is taken from the end of the queue, so an event queued ahead of it would not
        // disturb the check.
        const auto& reply = events.back().data;
        EXPECT_EQ(reply["type"], reply::kPushToken);
        EXPECT_EQ(reply["success"], false);
        EXPECT_EQ(reply["value"], "");
    }
}

TEST_F(PushTest, InjectedMessageArrivesAsTextMembers) {
    auto push = make();
    // Members that are not text are turned into it: the array becomes its JSON form and 12 becomes
    // "12". The type given here must lose to the service's own.
    push.inject(Value{{"ntf_type", "custom.notification"},
                      {"ntf_data", Value::array({"estrellas", 3})},
                      {"sender_id", 12},
                      {"type", "spoofed"}});
    // inject only hands the message over; it reaches the queue at the next update.
    EXPECT_TRUE(queue_.empty());
    push.update(0);
    auto events = test::drain(queue_);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, AsyncKind::Push);
    const auto& data = events[0].data;
    EXPECT_EQ(data["type"], reply::kPushRemote) << "routing members are the service's own";
    EXPECT_EQ(data["status"], "0");
    EXPECT_EQ(data["ntf_data"], R"(["estrellas",3])");
    EXPECT_EQ(data["sender_id"], "12");
    EXPECT_TRUE(data.contains("message_id"));
}

// The poll goes out every 5 seconds and may stay open for 30. The first is answered at once and
// the later ones are held open, so the times below show the interval first and then the time
// limit.
TEST_F(PushTest, RelayIsPolledAtItsIntervalAndBoundedInTime) {
    PushOptions options;
    options.poll_seconds = 5;
    options.poll_timeout_seconds = 30;
    auto push = make(options);
    int polls = 0;
    std::vector<PushPollDone> held;
    push.set_poll([&](PushPollDone done) {
        ++polls;
        if (polls == 1) {
            // The first answer is given inside the poll call itself, so the service must accept a
            // reply before that call has returned.
            done({Value{{"ntf_type", "friendship.received"}, {"message_id", "m1"}}});
        } else {
            held.push_back(std::move(done));  // the relay never answers these
        }
    });
    push.update(0);
    EXPECT_EQ(polls, 1);
    push.update(4.9);
    EXPECT_EQ(polls, 1);
    auto events = test::drain(queue_);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].data["message_id"], "m1");
    push.update(5);
    EXPECT_EQ(polls, 2);
    // The poll from second 5 has been open for 15 seconds; three more intervals have passed, but
    // no second poll may start beside it.
    push.update(20);
    EXPECT_EQ(polls, 2) << "one poll in flight at a time";
    // Second 35 is 5 + 30, the moment the open poll reaches its limit and a new one may go out.
    push.update(35);
    EXPECT_EQ(polls, 3) << "a poll that never answers is given up";
    ASSERT_EQ(held.size(), 2u);
    // held[0] belongs to the poll given up at second 35, while held[1] is the one now open. An
    // answer must count only for the poll it was made for.
    held[0]({Value{{"ntf_type", "late"}}});
    push.update(35.1);
    EXPECT_TRUE(queue_.empty()) << "a late answer of a given-up poll is dropped";
    online_ = false;
    // The third poll's limit ran out at second 65 and the interval is long over, so being offline
    // is the only thing left to hold a poll back.
    push.update(100);
    EXPECT_EQ(polls, 3) << "no poll offline";
}

TEST(LocalNotifications, DeliveredWhenDueReplacedAndCancelled) {
    test::TempDir dir;
    AsyncQueue queue;
    LocalNotifications notes(queue, dir.path(), {});
    // Sets the clock to 100 first, because the delays given to schedule count from the last
    // update.
    notes.update(100);
    notes.schedule("tournament_7_finished", 60, "Tournament 7", "See your place",
                   "tournament_7_finished");
    notes.schedule("a", 10, "A", "a", "");
    // Scheduling an id again replaces the earlier note, so a moves from second 110 to second 120
    // and is delivered once, as A2.
    notes.schedule("a", 20, "A2", "a", "");  // replaces
    notes.schedule("b", 5, "B", "b", "");
    EXPECT_TRUE(notes.cancel("b"));
    // cancel reports whether there was something to remove, so a second cancel of the same id
    // gives false.
    EXPECT_FALSE(notes.cancel("b"));
    // By now the first a (110) and b (105) would both have been due; an empty queue shows that
    // neither survived.
    notes.update(119.9);
    EXPECT_TRUE(queue.empty());
    // Both remaining notes are due at 160. They arrive by due time, a (120) before the tournament
    // (160), although the tournament was scheduled first.
    notes.update(160);
    auto events = test::drain(queue);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, AsyncKind::Push);
    EXPECT_EQ(events[0].data["type"], reply::kPushLocal);
    EXPECT_EQ(events[0].data["title"], "A2");
    EXPECT_EQ(events[1].data["id"], "tournament_7_finished");
    EXPECT_EQ(events[1].data["data"], "tournament_7_finished");
    // Delivered notes leave the schedule, so a later update cannot send them again.
    EXPECT_TRUE(notes.scheduled().empty());
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "notifications.log"));
}

}  // namespace
}  // namespace lf
