// Analytics, crash reports and the review prompt: the stand-ins that keep records.
#include <gtest/gtest.h>

#include "platform/services/analytics.h"
#include "platform/services/crash_reports.h"
#include "platform/services/reply_types.h"
#include "platform/services/review_prompt.h"
#include "platform/services/save_files.h"
#include "temp_dir.h"

namespace lf {
namespace {

// Collection is off only around the event named "dropped", so three of the four calls leave a
// trace, both in events() and in analytics.log.
TEST(Analytics, EventsAreRecordedAndAppendedWhileCollecting) {
    test::TempDir dir;
    Analytics analytics(dir.path(), {});
    analytics.log_event("screen_view", R"({"screen_name":"room_intro"})");
    analytics.log_event("segunda_sesion", "");
    analytics.set_collection(false);
    analytics.log_event("dropped", "");
    analytics.set_collection(true);
    analytics.log_event("odd", "not json\n{");
    ASSERT_EQ(analytics.events().size(), 3u);
    EXPECT_EQ(analytics.events()[0].params_json, R"({"screen_name":"room_intro"})");

    auto log = read_text_file(dir.path() / "analytics.log");
    ASSERT_TRUE(log.has_value());
    std::vector<Value> lines;
    size_t start = 0;
    // Only text that ends in a newline is taken as a line, so the count of three below also shows
    // that the last event was terminated and not left open.
    for (size_t end; (end = log->find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(Value::parse(log->substr(start, end - start)));
    }
    ASSERT_EQ(lines.size(), 3u) << "one line per event, newlines in parameters escaped";
    EXPECT_EQ(lines[0]["params"]["screen_name"], "room_intro");
    // Empty parameter text is logged as an empty object, while text that does not parse is kept
    // whole as a string, so odd parameters cannot spoil the line they are on.
    EXPECT_EQ(lines[1]["params"], Value::object());
    EXPECT_EQ(lines[2]["params"], "not json\n{");
}

TEST(CrashReports, CrashIsRecordedSeenByTheNextRunAndSent) {
    test::TempDir dir;
    {
        // The first reporter is destroyed at the end of this scope, so what the next one learns
        // can only come through the shared folder.
        CrashReports reports(dir.path(), {});
        EXPECT_FALSE(reports.did_previous_run_crash());
        reports.set_key("room_name", "room_cancion");
        reports.set_user_id("42");
        auto file = reports.record_crash(R"({"message":"boom"})");
        ASSERT_FALSE(file.empty());
        auto saved = Value::parse(*read_text_file(file));
        EXPECT_EQ(saved["error"]["message"], "boom");
        EXPECT_EQ(saved["keys"]["room_name"], "room_cancion");
        EXPECT_EQ(saved["user_id"], "42");
    }
    CrashReports next(dir.path(), {});
    EXPECT_TRUE(next.did_previous_run_crash());
    EXPECT_EQ(next.pending_count(), 1);
    // The return value counts the reports sent by this call. Sending takes them out of the pending
    // count, which is why a second call returns 0.
    EXPECT_EQ(next.send_unsent_reports(), 1);
    EXPECT_EQ(next.pending_count(), 0);
    EXPECT_EQ(next.send_unsent_reports(), 0);
    EXPECT_FALSE(CrashReports(dir.path(), {}).did_previous_run_crash()) << "told once";
}

TEST(CrashReports, NothingIsKeptWhileCollectionIsOff) {
    test::TempDir dir;
    CrashReports reports(dir.path(), {});
    reports.set_collection(false);
    // An empty path means that no report was written. The second object on the same folder then
    // confirms that no trace of a crash was left for a later run.
    EXPECT_TRUE(reports.record_crash("{}").empty());
    EXPECT_FALSE(CrashReports(dir.path(), {}).did_previous_run_crash());
}

TEST(ReviewPrompt, AnswersEveryRequestAsSet) {
    for (bool succeeds : {true, false}) {
        AsyncQueue queue;
        ReviewPrompt review(queue, succeeds, 0.5);
        review.request();
        review.request();
        // Both requests precede the first update, so with a delay of 0.5 neither is due at 0.4 and
        // both are at 0.5. They are not merged: each request gets its own reply.
        review.update(0.4);
        EXPECT_TRUE(queue.empty());
        review.update(0.5);
        auto events = test::drain(queue);
        ASSERT_EQ(events.size(), 2u);
        for (const auto& e : events) {
            EXPECT_EQ(e.kind, AsyncKind::Review);
            EXPECT_EQ(e.data["type"], reply::kReview);
            EXPECT_EQ(e.data["success"], succeeds);
        }
    }
}

}  // namespace
}  // namespace lf
