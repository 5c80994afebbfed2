/*
 * Feeds argument lists to parse_options and checks both outcomes: a full command line fills the
 * options and leaves the error empty, while a bad one yields an error text.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace lf {
namespace {

TEST(Options, ReadsEveryOption) {
    ParsedOptions p =
        parse_options({"--headless", "--frames", "120", "--screenshot", "a.png", "--save-dir", "/s",
                       "--data-dir", "/d", "--set", "a=1", "--set", "server_base=http://x:1/y=z",
                       "--seed", "7", "--log", "l.txt", "--script", "s.txt"});
    ASSERT_EQ(p.error, "");
    const AppOptions& o = p.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.save_dir, "/s");
    EXPECT_EQ(o.data_dir, "/d");
    // --set may repeat and the pairs keep their order, so index 1 is server_base.
    ASSERT_EQ(o.settings.size(), 2u);
    EXPECT_EQ(o.settings[1].first, "server_base");
    EXPECT_EQ(o.settings[1].second, "http://x:1/y=z");  // only the first '=' splits
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.log_file, "l.txt");
    EXPECT_EQ(o.script, "s.txt");
}

TEST(Options, RefusesWhatItDoesNotUnderstand) {
    // Each list is one command line: a missing value, a non-number, a negative count, a setting
    // without '=', one with an empty key, a bad seed and an unknown option.
    for (auto args : std::vector<std::vector<std::string>>{{"--frames"},
                                                           {"--frames", "ten"},
                                                           {"--frames", "-3"},
                                                           {"--set", "novalue"},
                                                           {"--set", "=3"},
                                                           {"--seed", "x"},
                                                           {"--wat"}}) {
        EXPECT_NE(parse_options(args).error, "") << args[0];
    }
}

}  // namespace
}  // namespace lf
