/*
 * Checks how Toasts picks the long or short form from the text length and shows queued toasts one
 * at a time. A toast is only queued by show; update, given the current time, puts it on screen and
 * later takes it off.
 */
#include "platform/device/toasts.h"

#include <gtest/gtest.h>

namespace lf {
namespace {

TEST(Toasts, LongFormAboveThirtyCharacters) {
    struct Case {
        std::string text;
        bool long_form;
    };
    // The limit is exclusive: 30 characters are still short, 31 are long.
    const Case cases[] = {
        {std::string(30, 'a'), false},
        {std::string(31, 'a'), true},
        {"", false},
        // 30 accented letters are 60 bytes but still 30 characters.
        {[] {
             std::string s;
             for (int i = 0; i < 30; ++i)
                 s += "\xC3\xA9";
             return s;
         }(),
         false},
    };
    for (const auto& c : cases) {
        Toasts toasts({});
        toasts.show(c.text);
        toasts.update(0);
        ASSERT_NE(toasts.current(), nullptr);
        EXPECT_EQ(toasts.current()->long_form, c.long_form) << c.text;
        EXPECT_EQ(toasts.current()->seconds, c.long_form ? kLongToastSeconds : kShortToastSeconds);
    }
}

TEST(Toasts, QueueShowsOneAfterAnotherAndLogs) {
    std::vector<std::string> lines;
    Toasts toasts([&](LogLevel, const std::string& line) { lines.push_back(line); });
    toasts.show("first");
    toasts.show(std::string(40, 'b'));
    EXPECT_EQ(toasts.current(), nullptr) << "on screen from the next update";
    toasts.update(10);
    EXPECT_EQ(toasts.current()->text, "first");
    // The first toast started at 10 and lasts 2, so it is still there at 11.99. At 12 the long one
    // follows in the same update and lasts 3.5, until 15.5.
    toasts.update(11.99);
    EXPECT_EQ(toasts.current()->text, "first");
    toasts.update(12);
    ASSERT_NE(toasts.current(), nullptr);
    EXPECT_TRUE(toasts.current()->long_form);
    toasts.update(15.49);
    EXPECT_NE(toasts.current(), nullptr);
    toasts.update(15.5);
    EXPECT_EQ(toasts.current(), nullptr);
    // One log line per toast, not one per update.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "toast: first");
}

}  // namespace
}  // namespace lf
