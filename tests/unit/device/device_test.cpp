/*
 * Checks the device layer: language and version lookup, which pages may be opened, toasts, dialogs
 * and permission requests. The plain functions are tested with tables of inputs and results. The
 * Device tests build their devices through a fixture that owns the event queue and the collected
 * log lines. Answers to dialogs and permission requests are not returned by the call: they arrive
 * as events in that queue once update has been given the time.
 */
#include "platform/device/device.h"

#include <gtest/gtest.h>

#include "platform/device/url_check.h"

namespace lf {
namespace {

TEST(DeviceInfo, LanguageComesFromSettingThenLangThenEnglish) {
    struct Case {
        const char* setting;
        const char* lang;
        const char* expected;
    };
    // A setting counts only when it is two letters, and is lowercased: "PT" gives "pt", while "x",
    // "eng" and "1a" are passed over. LANG comes next, cut to its language part, so "nl_NL" gives
    // "nl". "C" and "POSIX" name no language and end in English, as does an empty LANG.
    const Case cases[] = {
        {"fr", "de_DE.UTF-8", "fr"},
        {"PT", "", "pt"},
        {"", "de_DE.UTF-8", "de"},
        {"", "es", "es"},
        {"", "C", "en"},
        {"", "C.UTF-8", "en"},
        {"", "POSIX", "en"},
        {"", "", "en"},
        {"x", "nl_NL", "nl"},
        {"eng", "it_IT", "it"},
        {"1a", "", "en"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resolve_language(c.setting, c.lang), c.expected)
            << "setting '" << c.setting << "' LANG '" << c.lang << "'";
    }
}

TEST(DeviceInfo, OsVersionFromSettingElseTheSystem) {
    EXPECT_EQ(resolve_os_version("Android 14"), "Android 14");
    // The system's own version differs between machines, so the test can only ask that there is
    // one.
    EXPECT_FALSE(resolve_os_version("").empty());
}

TEST(UrlCheck, OnlyHttpAndHttpsPagesOpen) {
    struct Case {
        const char* url;
        bool ok;
    };
    // The scheme is matched without regard to case, but a right scheme is not enough. The address
    // also needs a host, may not have a user part before an @, and may not contain a space or a
    // line break.
    const Case cases[] = {
        {"https://example.org/page", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/a?b=c#d", true},
        {"http://127.0.0.1:8787/x", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:a@b.c", false},
        {"intent://scan/#Intent;end", false},
        {"ftp://example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user@evil.example", false},
        {"https://exa mple.org", false},
        {"https://example.org/\nx", false},
        {"example.org", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_openable_url(c.url), c.ok) << c.url;
}

class DeviceTest : public ::testing::Test {
  protected:
    // LANG is passed in as a fixed text, so the tests do not depend on the environment they run
    // in. The log hook captures the fixture, so a device must not outlive it.
    Device make(Settings settings = {}) {
        return Device(settings, queue_, DeviceConfig{false, true, "de_DE.UTF-8", log()});
    }
    LogHook log() {
        return [this](LogLevel, const std::string& line) { lines_.push_back(line); };
    }
    AsyncQueue queue_;
    std::vector<std::string> lines_;
};

TEST_F(DeviceTest, ReportsSettingsAndLang) {
    Settings s;
    s.set("network", false);
    s.set("hardware_keyboard_attached", true);
    s.set("display_width", 1080);
    s.set("display_height", 2400);
    auto device = make(s);
    EXPECT_EQ(device.language(), "de");
    EXPECT_FALSE(device.network());
    // The setting gives only the starting state; a later call replaces it while the device runs.
    device.set_network(true);
    EXPECT_TRUE(device.network());
    EXPECT_TRUE(device.hardware_keyboard_attached());
    EXPECT_EQ(device.display_size().width, 1080);
    EXPECT_EQ(device.display_size().height, 2400);
    EXPECT_EQ(make().display_size().width, 360) << "no display: the screen layer";
    EXPECT_FALSE(make().hardware_keyboard_attached());
}

TEST_F(DeviceTest, OpenUrlRecordsAllowedAndRefusesOthersWithoutLoggingThem) {
    auto device = make();
    EXPECT_TRUE(device.open_url("https://example.org/secret-path"));
    EXPECT_FALSE(device.open_url("file:///etc/passwd"));
    // A refused address is not recorded, so the list holds exactly what was allowed to open.
    ASSERT_EQ(device.opened_urls().size(), 1u);
    EXPECT_EQ(device.opened_urls()[0], "https://example.org/secret-path");
    for (const auto& line : lines_)
        EXPECT_EQ(line.find("passwd"), std::string::npos) << line;
}

TEST_F(DeviceTest, ShareRecordsTheTextAndShowsTheNotice) {
    auto device = make();
    device.share("Play Lanefall https://example.org", "Copied");
    ASSERT_EQ(device.shared().size(), 1u);
    // The notice is looked up after an update, the call that moves the toasts along.
    device.update(0);
    ASSERT_NE(device.toasts().current(), nullptr);
    EXPECT_EQ(device.toasts().current()->text, "Copied");
}

TEST(Toasts, AreLongPast30CharactersOrWhenAsked) {
    const std::string thirty(30, 'a');
    struct Case {
        std::string text;
        bool long_flag;
        bool long_form;
    };
    // Exactly 30 characters is still short and 31 is long; the flag makes any text long. Each ñ
    // takes two bytes in UTF-8, so a count of bytes would wrongly make the last text long.
    const Case cases[] = {
        {thirty, false, false},
        {thirty + "a", false, true},
        {thirty, true, true},
        {"short", true, true},
        {"ñññññññññññññññññññññññññññññ", false, false},  // characters, not bytes
    };
    for (const auto& c : cases) {
        // A new Toasts for each case, so that current() cannot return the toast of the case
        // before.
        Toasts toasts(nullptr);
        toasts.show(c.text, c.long_flag);
        toasts.update(0);
        ASSERT_NE(toasts.current(), nullptr);
        EXPECT_EQ(toasts.current()->long_form, c.long_form) << c.text << " " << c.long_flag;
        EXPECT_DOUBLE_EQ(toasts.current()->seconds,
                         c.long_form ? kLongToastSeconds : kShortToastSeconds);
    }
}

TEST_F(DeviceTest, HeadlessDialogsAlwaysGetABoundedAnswer) {
    Settings s;
    s.set("dialog_auto_answer_seconds", 0);  // "never" is not allowed headless
    auto device = make(s);
    device.dialogs().ask_question("Exit?");
    // Runs the clock from 0 to 660 / 60 = 11 seconds in steps of one frame. By then the question
    // must have been answered, once and with false, although the setting asked for no automatic
    // answer.
    for (int frame = 0; frame <= 60 * 11; ++frame)
        device.update(frame / 60.0);
    auto events = queue_.take();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].data["status"], false);
}

TEST_F(DeviceTest, NotificationPermissionRequestIsAnswered) {
    struct Case {
        const char* state;
        bool grant;
        bool status;
        Permission after;
    };
    // Where permission does not apply, the request succeeds and the state stays as it was. From
    // "denied", the grant setting decides both the reported status and the state afterwards.
    const Case cases[] = {
        {"not_applicable", true, true, Permission::NotApplicable},
        {"denied", true, true, Permission::Granted},
        {"denied", false, false, Permission::Denied},
        {"granted", true, true, Permission::Granted},
    };
    for (const auto& c : cases) {
        Settings s;
        s.set("notification_permission", c.state);
        s.set("notification_permission_grant", c.grant);
        auto device = make(s);
        int id = device.request_notification_permission();
        device.update(0);
        // Taking the events also empties the queue, which all cases share; otherwise the count of
        // one would fail from the second case on.
        auto events = queue_.take();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].kind, AsyncKind::Dialog);
        EXPECT_EQ(events[0].data["type"], "permission");
        // The event carries the id that the request returned, so a caller can match an answer to
        // its request.
        EXPECT_EQ(events[0].data["id"], id);
        EXPECT_EQ(events[0].data["status"], c.status) << c.state;
        EXPECT_EQ(device.notification_permission(), c.after) << c.state;
    }
}

TEST_F(DeviceTest, EndAppAndPowerSaveAreFlagsTheLoopReads) {
    auto device = make();
    EXPECT_FALSE(device.end_requested());
    // The call only raises a flag and returns; ending the program is left to the loop that reads
    // it.
    device.end_app();
    EXPECT_TRUE(device.end_requested());
    device.set_power_save(false);
    EXPECT_FALSE(device.power_save());
}

}  // namespace
}  // namespace lf
