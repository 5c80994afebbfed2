/*
 * Checks where settings come from and how they are read: built-in defaults, the data folder's
 * file, the save folder's file and key=value overrides, each able to replace the one before. Tests
 * on loading use a fixture with temporary data and save folders, while the rest work on a Settings
 * object directly. Getters take a fallback, and the tests usually pass one that differs from the
 * expected value, so that a pass shows the setting was really found.
 */
#include "platform/settings/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace lf {
namespace {

namespace fs = std::filesystem;

class SettingsFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ =
            fs::temp_directory_path() /
            ("lf_settings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        data_ = root_ / "data";
        save_ = root_ / "save";
        // Files left by a run that ended before TearDown would be read as settings, so the folder
        // is cleared before use too.
        fs::remove_all(root_);
        fs::create_directories(data_);
        fs::create_directories(save_);
    }
    void TearDown() override { fs::remove_all(root_); }
    static void write(const fs::path& file, const std::string& text) {
        std::ofstream(file) << text;
    }
    fs::path root_;
    fs::path data_;
    fs::path save_;
};

TEST_F(SettingsFiles, LaterSourcesWinKeyByKey) {
    // The three keys show the order: a is set only here, b is replaced by the save file, and c is
    // replaced again by the override.
    write(data_ / "settings.json", R"({"a": "data", "b": "data", "c": "data"})");
    write(save_ / "settings.json", R"({"b": "save", "c": "save"})");
    auto s = Settings::load(data_, save_, {"c=cli"});
    EXPECT_EQ(s.get_text("a", ""), "data");
    EXPECT_EQ(s.get_text("b", ""), "save");
    EXPECT_EQ(s.get_text("c", ""), "cli");
    EXPECT_TRUE(s.problems().empty());
}

TEST_F(SettingsFiles, BrokenSaveFileIsReportedAndSkipped) {
    write(data_ / "settings.json", R"({"network": false})");
    write(save_ / "settings.json", "{not json");
    // The three problems are the unreadable save file, an override without a key and one without
    // an equals sign. The data file's value still applies, so one bad source does not discard the
    // others.
    auto s = Settings::load(data_, save_, {"=x", "novalue"});
    EXPECT_FALSE(s.get_bool("network", true));
    EXPECT_EQ(s.problems().size(), 3u);
}

TEST_F(SettingsFiles, MissingFilesLeaveBuiltInDefaults) {
    // A folder or file that does not exist is not counted as a problem, unlike one that cannot be
    // parsed.
    auto s = Settings::load(root_ / "nowhere", save_, {});
    EXPECT_TRUE(s.get_bool("network", false));
    EXPECT_FALSE(s.get_bool("hardware_keyboard_attached", true));
    EXPECT_FALSE(s.get_bool("games_service_enabled", true));
    EXPECT_TRUE(s.problems().empty());
}

TEST(Settings, ShippedFileHoldsTheFixedNames) {
    Settings s;
    ASSERT_TRUE(s.merge_file(fs::path(LANEFALL_DATA_DIR) / "settings.json"));
    EXPECT_EQ(s.get_text("server_base", ""), "http://127.0.0.1:8787");
    EXPECT_EQ(s.get_text("api_password", "").size(), 8u);
    EXPECT_EQ(s.get_text("error_webhook_url", "x"), "");
    EXPECT_EQ(s.get_text("support_webhook_url", "x"), "");
    EXPECT_TRUE(s.get_bool("network", false));
    EXPECT_FALSE(s.get_bool("hardware_keyboard_attached", true));
    EXPECT_TRUE(s.has("language"));
    EXPECT_TRUE(s.has("window_scale"));
    // Every built-in default is also listed in the shipped file, so the file documents them.
    Settings builtin;
    // The check runs one way: a default added in code must be added to the shipped file as well,
    // but the file may hold more keys.
    for (auto& [key, value] : builtin.values().items())
        EXPECT_TRUE(s.has(key)) << key;
}

TEST(Settings, OverrideValuesAreTyped) {
    struct Case {
        const char* text;
        Value expected;
    };
    // Only lower-case true and false and text that is a number from end to end change type. A
    // leading plus or space, trailing letters, inf and nan leave the value as the text it was.
    const Case cases[] = {
        {"true", true},  {"false", false}, {"42", 42},     {"-3", -3},         {"2.5", 2.5},
        {"1e3", 1000.0}, {"True", "True"}, {"", ""},       {"12abc", "12abc"}, {"inf", "inf"},
        {"nan", "nan"},  {"+1", "+1"},     {"a=b", "a=b"}, {" 1", " 1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Settings::parse_value(c.text), c.expected) << '"' << c.text << '"';
    }
    Settings s;
    // The split is at the first equals sign, so later ones stay in the value.
    ASSERT_TRUE(s.apply_override("url=http://h/?a=b"));
    EXPECT_EQ(s.get_text("url", ""), "http://h/?a=b");
}

TEST(Settings, GettersFallBackOnMissingOrWrongType) {
    Settings s;
    s.set("text", "hello");
    s.set("num", 7.9);
    s.set("huge", 1e12);
    // Fractions are cut off, not rounded, so 7.9 gives 7. A number too large for an int, such as
    // 1e12, gives the fallback and does not wrap.
    EXPECT_EQ(s.get_int("num", 0), 7);
    EXPECT_EQ(s.get_int("huge", -1), -1);
    EXPECT_EQ(s.get_int("text", -1), -1);
    EXPECT_EQ(s.get_number("missing", 1.5), 1.5);
    EXPECT_TRUE(s.get_bool("text", true));
    // Reading as text is the lenient case: a number is written out, where get_int and get_bool
    // fall back on text.
    EXPECT_EQ(s.get_text("num", ""), "7.9");
    EXPECT_EQ(s.get_text("missing", "fb"), "fb");
}

TEST(Settings, SecretsAreNeverPrintable) {
    // Secrecy is decided from the key's name alone, with no Settings object, so it holds whether
    // or not the key has a value.
    for (auto key :
         {"api_password", "server_base", "error_webhook_url", "support_webhook_url",
          "store_page_url", "chat_group_link", "ad_app_id", "ad_reward_unit", "push_token"}) {
        EXPECT_TRUE(Settings::is_secret(key)) << key;
    }
    for (auto key : {"network", "language", "hardware_keyboard_attached", "window_scale",
                     "ads_fill", "review_answer", "ads_video_seconds"}) {
        EXPECT_FALSE(Settings::is_secret(key)) << key;
    }
    Settings s;
    s.set("api_password", "abcdefgh");
    // printable() puts a fixed marker in place of a secret, so not even its length shows. Other
    // values are written as text, here the built-in default of network.
    EXPECT_EQ(s.printable("api_password"), "<hidden>");
    EXPECT_EQ(s.printable("network"), "true");
}

}  // namespace
}  // namespace lf
