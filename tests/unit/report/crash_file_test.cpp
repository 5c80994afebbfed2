// The crash file: what the handler writes, how the next start reports it, and when it stays.
#include <gtest/gtest.h>

#include <fstream>

#include "core/core_globals.h"
#include "core/crash_report.h"
#include "core/error_report.h"
#include "report_phone.h"
#include "tests/support/webhook_sink/webhook_sink.h"

namespace lf::test {
namespace {

// The terminator is a parameter so that the same lines can be built with Unix or Windows line
// ends.
std::string numbered_lines(int count, const char* end = "\n") {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "line" + std::to_string(i) + end;
    return text;
}

// Builds the expected report text: a count of 3 gives "line1line2line3".
std::string joined_lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "line" + std::to_string(i);
    return text;
}

TEST(CrashReportText, FirstThirtyLinesJoinedWithNothingBetween) {
    // Of 40 lines the first 30 survive, shorter texts pass whole, and a "\r\n" must leave no stray
    // "\r" behind.
    EXPECT_EQ(core::crash_report_text(numbered_lines(40)), joined_lines(30));
    EXPECT_EQ(core::crash_report_text(numbered_lines(3)), joined_lines(3));
    EXPECT_EQ(core::crash_report_text(numbered_lines(3, "\r\n")), joined_lines(3));
    EXPECT_EQ(core::crash_report_text("no break at the end"), "no break at the end");
    EXPECT_EQ(core::crash_report_text(""), "");
}

// Each test works in its own directory, named after the running test. report_dir() clears what an
// earlier run left there, so no crash file exists until a test makes one.
struct CrashFile : ::testing::Test {
    std::filesystem::path save =
        report_dir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    WebhookSink sink;
    void TearDown() override { std::filesystem::remove_all(save); }

    std::vector<std::string> with_webhook(std::vector<std::string> extra = {}) {
        extra.push_back("error_webhook_url=" + sink.url());
        return extra;
    }
    bool crash_file_exists() const { return std::filesystem::exists(save / core::kCrashFile); }
    // Called before the phone is built, as if an earlier run had crashed. The directory must be
    // created first because report_dir() only removes it, and the temporary stream closes at the
    // end of its statement, so the text is written when this returns.
    void leave_crash_file(const std::string& text) {
        std::filesystem::create_directories(save);
        std::ofstream(save / core::kCrashFile) << text;
    }
};

TEST_F(CrashFile, HandlerWritesTheFileAndRecordsTheCrash) {
    ReportPhone p(save, with_webhook());
    core::scr_handle_errors(p.game());
    p.game().report_unhandled({"bad lane index 7", "obj_creanotas", "step", 42});
    EXPECT_FALSE(p.game().running());
    EXPECT_EQ(p.game().exit_code(), 1);
    const auto text = p.platform().files().read_text(core::kCrashFile);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("bad lane index 7"), std::string::npos);
    EXPECT_NE(text->find("obj_creanotas"), std::string::npos);
    EXPECT_NE(text->find("step"), std::string::npos);
    // The room is not part of the error passed in, so the handler has to take it from the running
    // game.
    EXPECT_NE(text->find("room_inicio"), std::string::npos);
    EXPECT_EQ(p.platform().services().crash_reports().pending_count(), 1);
    // The last log line has to be the JSON record of the crash, so this fails if anything is
    // logged after it.
    const Value logged = Value::parse(p.lines.back(), nullptr, false);
    EXPECT_EQ(logged.value("message", ""), "bad lane index 7");
    EXPECT_EQ(logged.value("object", ""), "obj_creanotas");
}

TEST_F(CrashFile, TestModeInstallsNoHandler) {
    ReportPhone p(save, with_webhook());
    // Set before scr_handle_errors() so that the installation already sees test mode.
    core::globals(p.game()).testing = true;
    core::scr_handle_errors(p.game());
    p.game().report_unhandled({"boom", "obj_x", "step", 1});
    // The error still stops the game; what test mode drops is the file and the recorded crash.
    EXPECT_FALSE(p.game().running());
    EXPECT_FALSE(crash_file_exists());
    EXPECT_EQ(p.platform().services().crash_reports().pending_count(), 0);
}

TEST_F(CrashFile, PostedAndDeletedOnceTheWebhookTakesIt) {
    leave_crash_file(numbered_lines(40));
    ReportPhone p(save, with_webhook());
    core::report_crash_file(p.game());
    EXPECT_TRUE(crash_file_exists()) << "deleted before the webhook answered";
    // The reply is handled while the game steps, so deletion takes some frames. The loop ends as
    // soon as the file is gone and gives up after ten.
    for (int i = 0; i < 10 && crash_file_exists(); ++i)
        p.game().step();
    EXPECT_FALSE(crash_file_exists());
    const auto posts = sink.posts();
    ASSERT_EQ(posts.size(), 1u);
    const std::string text = Value::parse(posts[0].body).value("text", "");
    // Only the end is compared, since the text before it carries player and device labels this
    // test does not set.
    EXPECT_TRUE(text.ends_with(" \n Message: " + joined_lines(30))) << text;
    EXPECT_FALSE(p.game().world().exists<core::crash_report_watch>());
}

TEST_F(CrashFile, StaysOfflineWithoutAWebhookOrWhenThePostFails) {
    struct Case {
        const char* name;
        std::vector<std::string> overrides;
        int status;
        // The number of posts this case adds, not the total in the sink.
        std::size_t posts;
    };
    const std::vector<Case> cases = {
        {"offline", with_webhook({"network=false"}), 200, 0},
        {"no webhook", {}, 200, 0},
        {"server error", with_webhook(), 500, 1},
        {"not found", with_webhook(), 404, 1},
    };
    // The sink is shared by the cases and keeps its posts, so the expected total runs 0, 0, 1, 2.
    std::size_t total = 0;
    for (const Case& c : cases) {
        std::filesystem::remove_all(save);
        leave_crash_file(numbered_lines(3));
        sink.set_status(c.status);
        ReportPhone p(save, c.overrides);
        core::report_crash_file(p.game());
        p.game().run_frames(5);
        total += c.posts;
        EXPECT_EQ(sink.posts().size(), total) << c.name;
        EXPECT_TRUE(crash_file_exists()) << c.name;
        // The watch must end even when the post fails, while the file stays for a later start.
        EXPECT_FALSE(p.game().world().exists<core::crash_report_watch>()) << c.name;
    }
}

}  // namespace
}  // namespace lf::test
