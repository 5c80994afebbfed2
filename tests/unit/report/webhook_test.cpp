// ERROR lines and reports as the chat webhook receives them: the decorated message, the cut
// of long reports, the player and room labels, test mode, and when nothing is posted.
#include <gtest/gtest.h>

#include "core/core_globals.h"
#include "core/error_report.h"
#include "core/print.h"
#include "report_phone.h"
#include "tests/support/webhook_sink/webhook_sink.h"

namespace lf::test {
namespace {

// The line of 21 dollar signs expected above and below an ERROR message in the log.
const std::string kDollars(21, '$');

// Gives each test its own cleared save directory and its own webhook sink, whose collected posts
// are what the tests inspect.
struct Webhook : ::testing::Test {
    std::filesystem::path save =
        report_dir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    WebhookSink sink;
    void TearDown() override { std::filesystem::remove_all(save); }

    // Points the error webhook at the sink and leaves the support webhook unset. The phone is
    // returned as a temporary, so it is built directly in the caller's variable and its log
    // callback keeps a valid this.
    ReportPhone phone(std::vector<std::string> extra = {},
                      const std::string& room = "room_inicio") {
        extra.push_back("error_webhook_url=" + sink.url());
        return ReportPhone(save, extra, room);
    }
    // Fills in the values that decorated() has written into its text, so call it before comparing
    // a whole message. A null username leaves the key out of userData, which differs from storing
    // an empty name.
    static void known_player(Game& g, const Value& username) {
        core::CoreGlobals& gl = core::globals(g);
        gl._os_version = "Android 14";
        gl.user_ts = "1700000000";
        if (!username.is_null()) gl.userData["username"] = username;
    }
    // The "text" of every post received, after the game has had a few frames to send them.
    std::vector<std::string> received(Game& g, std::size_t expected = 1) {
        // Stops once the expected number of posts is in, or after ten frames, so a missing post
        // fails the caller's comparison instead of hanging the test.
        for (int i = 0; i < 10 && sink.posts().size() < expected; ++i)
            g.step();
        std::vector<std::string> texts;
        for (const auto& post : sink.posts()) {
            // Parsing without exceptions turns a malformed body into a non-object, which the check
            // below reports together with the raw text.
            const Value body = Value::parse(post.body, nullptr, false);
            EXPECT_TRUE(body.is_object() && body.size() == 1 && body["text"].is_string())
                << post.body;
            texts.push_back(body.value("text", ""));
        }
        return texts;
    }
};

// Spells out the full decoration literally, so a change to any label, separator or the version
// breaks the comparison.
std::string decorated(const std::string& room, const std::string& user, const std::string& msg) {
    return "cdz2  - | ANDROID | -  - OSVersion: Android 14 - " + room + " \n User: 1700000000 - " +
           user + " - Version: 1.5.5 \n Message: " + msg;
}

TEST_F(Webhook, ErrorLineIsFramedInTheLogAndPostedDecorated) {
    ReportPhone p = phone();
    known_player(p.game(), "ana");
    // Level 3 makes this an ERROR line. Each argument is followed by a space, so "boom", 7 becomes
    // "ERROR: boom 7 " with a trailing space.
    core::print(p.game(), 3, "boom", 7);
    EXPECT_EQ(received(p.game()),
              std::vector<std::string>{decorated("room_inicio", "ana", "ERROR: boom 7 ")});
    const auto posts = sink.posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].accept, "application/json");
    EXPECT_EQ(posts[0].content_type, "application/json");
    // The dollar frame belongs to the log; the posted text compared above has none.
    const std::string framed = kDollars + "\nERROR: boom 7 \n" + kDollars;
    EXPECT_NE(std::find(p.lines.begin(), p.lines.end(), framed), p.lines.end());
    for (const auto& line : p.lines)
        EXPECT_EQ(line.find(sink.url()), std::string::npos) << "webhook URL logged: " << line;
}

TEST_F(Webhook, LabelsForTheRoomThePlayerAndTestMode) {
    struct Case {
        const char* room;
        Value username;
        bool testing;
        std::string expected;
    };
    // A missing and an empty username both read "sin user". The song number shows up for
    // room_cancion alone, and the testing mark goes in front of the whole decoration.
    const std::vector<Case> cases = {
        {"room_inicio", Value(), false, decorated("room_inicio", "sin user", "hi")},
        {"room_inicio", "", false, decorated("room_inicio", "sin user", "hi")},
        {"room_cancion", "ana", false, decorated("room_cancion / nivel: 4", "ana", "hi")},
        {"room_inicio", "ana", true, ": --- TESTING --- :" + decorated("room_inicio", "ana", "hi")},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty save directory, so nothing stored by the previous phone
        // can leak into its labels.
        std::filesystem::remove_all(save);
        ReportPhone p = phone({}, c.room);
        known_player(p.game(), c.username);
        core::globals(p.game()).testing = c.testing;
        // Installed for every case, so its absence from the room_inicio texts is a real result and
        // not a missing source.
        core::report_sources(p.game()).numero_cancion = [](Game&) { return Value(4); };
        EXPECT_EQ(core::slack_message(p.game(), "hi"), c.expected) << c.room;
    }
}

TEST_F(Webhook, LongReportsAreCutAtTwelveHundredCharacters) {
    // Exactly 1200 characters pass untouched. From 1500, 1200 are kept, and the prefix comes on
    // top of them.
    EXPECT_EQ(core::reducir_mensaje(std::string(1200, 'a')), std::string(1200, 'a'));
    EXPECT_EQ(core::reducir_mensaje(std::string(1500, 'b')),
              "Largo_reducido: " + std::string(1200, 'b'));
    // Cut between characters, never inside one: the body must stay valid UTF-8.
    std::string accents;
    // Each "é" takes two bytes in UTF-8, so 1300 of them are 2600 bytes. A cut at 1200 bytes would
    // leave only 600 letters and fail the comparison.
    for (int i = 0; i < 1300; ++i)
        accents += "é";
    std::string expected = "Largo_reducido: ";
    for (int i = 0; i < 1200; ++i)
        expected += "é";
    EXPECT_EQ(core::reducir_mensaje(accents), expected);

    ReportPhone p = phone();
    known_player(p.game(), "ana");
    // Sends the same text through the whole path, showing that the cut is applied before posting.
    ASSERT_TRUE(core::scr_slack_notification(p.game(), accents, core::kErrorChannel));
    const auto texts = received(p.game());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].ends_with(" \n Message: " + expected));
}

TEST_F(Webhook, QuotesAndLineBreaksArriveIntact) {
    ReportPhone p = phone();
    // The username needs JSON escaping as much as the message does, so it too carries a quote and
    // a backslash.
    known_player(p.game(), "a\"na\\");
    const std::string text = "say \"hi\"\nthen {\"x\": 1}\t\\";
    ASSERT_TRUE(core::scr_slack_notification(p.game(), text, core::kErrorChannel));
    EXPECT_EQ(received(p.game()),
              std::vector<std::string>{decorated("room_inicio", "a\"na\\", text)});
}

TEST_F(Webhook, BrokenUtf8IsReplacedNotFatal) {
    ReportPhone p = phone();
    known_player(p.game(), "ana");
    // The byte 0xFF never occurs in UTF-8. It must arrive as U+FFFD, the bytes EF BF BD, with the
    // text on both sides kept.
    ASSERT_TRUE(core::scr_slack_notification(p.game(), "bad \xff byte", core::kErrorChannel));
    const auto texts = received(p.game());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].ends_with("Message: bad \xEF\xBF\xBD byte")) << texts[0];
}

TEST_F(Webhook, NothingIsPostedOfflineOrWithoutAWebhook) {
    {
        // The webhook is set here, so the network override alone has to stop the post, while the
        // ERROR line must still reach the log.
        ReportPhone p = phone({"network=false"});
        core::print(p.game(), 3, "offline");
        EXPECT_FALSE(core::scr_slack_notification(p.game(), "x", core::kErrorChannel));
        EXPECT_EQ(p.lines.back(), kDollars + "\nERROR: offline \n" + kDollars);
        // Gives a post that was queued by mistake time to reach the sink before the final check.
        p.game().run_frames(3);
    }
    {
        std::filesystem::remove_all(save);
        ReportPhone p(save, {});  // no webhook URLs set
        EXPECT_FALSE(core::scr_slack_notification(p.game(), "x", core::kErrorChannel));
        EXPECT_FALSE(core::scr_slack_notification(p.game(), "x", core::kSupportChannel));
        core::print(p.game(), 3, "unset");
        p.game().run_frames(3);
    }
    // The sink outlives both blocks, so this covers the offline phone and the one without
    // webhooks.
    EXPECT_TRUE(sink.posts().empty());
}

TEST_F(Webhook, SupportTicketsGoToTheSupportWebhook) {
    std::filesystem::remove_all(save);
    // Only the support webhook is set: a ticket on the error channel must be refused, not
    // rerouted. The "/support" suffix on the received path proves which URL was used.
    ReportPhone p(save, {"support_webhook_url=" + sink.url() + "/support"});
    EXPECT_FALSE(core::scr_slack_notification(p.game(), "ticket", core::kErrorChannel));
    ASSERT_TRUE(core::scr_slack_notification(p.game(), "ticket", core::kSupportChannel));
    ASSERT_EQ(received(p.game()).size(), 1u);
    EXPECT_TRUE(sink.posts()[0].path.ends_with("/support"));
}

}  // namespace
}  // namespace lf::test
