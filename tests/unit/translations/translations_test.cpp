// Checks the shipped translation file against the key list and the loading tips. These files
// are edited by hand in eight languages, so the faults caught here are the usual ones: a key
// added to one file only, a language left out, a dropped "%%" or a lost leading space that
// glues a translated word to the value it follows.
#include "platform/value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace lf {
namespace {

// Written out here and not taken from core, which makes it a separate statement of what the file
// must hold. A new language has to be added here too, or the entry size check below fails.
const std::vector<std::string> kLanguages = {"es", "en", "pt", "fr", "it", "de", "nl", "pl"};

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct KeyLine {
    std::string key;
    std::string use;
    // Empty when the line has no third field; the comparison with the English text is then
    // skipped.
    std::string english_default;
};

// keys.tsv: a header line, then key, use and (optionally) the English default, tab-separated.
std::vector<KeyLine> read_key_list(const std::string& path) {
    std::ifstream in(path);
    std::vector<KeyLine> lines;
    std::string line;
    // Drops the header line, which would otherwise be taken for a key.
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (;;) {
            std::size_t tab = line.find('\t', start);
            // On the last field `tab` is npos, so the count is huge and substr cuts it at the end
            // of the line. For "a\tb" the first pass stores "a" and moves to 2, and the second
            // stores "b" and leaves the loop.
            fields.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        // Pads a short line with empty fields, so that the three reads below stay in range, and
        // drops whatever follows the third.
        fields.resize(3);
        lines.push_back({fields[0], fields[1], fields[2]});
    }
    return lines;
}

// What a text must carry over into every language: inserted values and line breaks.
std::map<std::string, int> placeholders(const std::string& text) {
    // Counts each mark but not its position, so a language may reorder its words. "%% {0}#{0}"
    // gives "%%" 1, "{0}" 2 and "#" 1.
    std::map<std::string, int> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "%%") == 0) {
            ++found["%%"];
            // Steps over the second percent sign, so "%%%%" counts as two marks and not three.
            ++i;
        } else if (text[i] == '{' && i + 2 < text.size() &&
                   std::isdigit(static_cast<unsigned char>(text[i + 1])) && text[i + 2] == '}') {
            // The digit is part of the map key, so swapping {0} for {1} shows up as a difference.
            // One digit is recognised: "{10}" is not counted.
            ++found[text.substr(i, 3)];
            i += 2;
        } else if (text[i] == '#') {
            ++found["#"];
        }
    }
    return found;
}

std::size_t code_points(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        // UTF-8 continuation bytes have the top bits 10. Leaving them out counts characters and
        // not bytes: "é" is two bytes, C3 A9, and counts as one.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

class TranslationFiles : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite. The tests share these values, so none of them
    // may change them.
    static void SetUpTestSuite() {
        // With exceptions turned off, a file that is missing or malformed gives a value that is
        // not an object. The is_object checks in the tests then report it with a readable message.
        texts_ =
            Value::parse(read_file(LANEFALL_SOURCE_DATA_DIR "/translate.json"), nullptr, false);
        tips_ =
            Value::parse(read_file(LANEFALL_TRANSLATION_TOOLS_DIR "/tips.json"), nullptr, false);
        keys_ = read_key_list(LANEFALL_TRANSLATION_TOOLS_DIR "/keys.tsv");
    }
    static Value texts_;
    static Value tips_;
    static std::vector<KeyLine> keys_;
};

Value TranslationFiles::texts_;
Value TranslationFiles::tips_;
std::vector<KeyLine> TranslationFiles::keys_;

TEST_F(TranslationFiles, EveryKeyHasAllEightLanguagesAndNothingElse) {
    ASSERT_TRUE(texts_.is_object()) << "translate.json does not parse as a JSON object";
    ASSERT_FALSE(texts_.empty());
    for (const auto& [key, entry] : texts_.items()) {
        ASSERT_TRUE(entry.is_object()) << key;
        for (const auto& language : kLanguages) {
            ASSERT_TRUE(entry.contains(language)) << key << " has no " << language << " text";
            ASSERT_TRUE(entry[language].is_string()) << key << "/" << language;
            EXPECT_FALSE(entry[language].get<std::string>().empty()) << key << "/" << language;
        }
        // All eight languages are known to be present by now, so a different size can only mean an
        // extra code.
        EXPECT_EQ(entry.size(), kLanguages.size())
            << key << " has a language code outside the eight";
    }
}

TEST_F(TranslationFiles, KeyListAndFileHoldTheSameKeysInOrder) {
    ASSERT_TRUE(texts_.is_object());
    ASSERT_FALSE(keys_.empty());
    std::vector<std::string> file_keys;
    for (const auto& [key, entry] : texts_.items())
        file_keys.push_back(key);
    // Strings are compared byte by byte, so capitals sort before small letters.
    EXPECT_TRUE(std::is_sorted(file_keys.begin(), file_keys.end()))
        << "translate.json keys unsorted";

    std::set<std::string> listed;
    for (const auto& line : keys_) {
        // `second` is false when the key was already in the set.
        EXPECT_TRUE(listed.insert(line.key).second) << line.key << " is listed twice in keys.tsv";
        EXPECT_FALSE(line.use.empty()) << line.key << " has no use in keys.tsv";
        EXPECT_TRUE(texts_.contains(line.key))
            << line.key << " is listed but not in translate.json";
    }
    // The other direction: the loop above finds listed keys that the file lacks, this one finds
    // keys in the file that nobody listed.
    for (const auto& key : file_keys) {
        EXPECT_TRUE(listed.count(key)) << key << " is in translate.json but not in keys.tsv";
    }
}

TEST_F(TranslationFiles, EnglishMatchesTheGivenDefault) {
    ASSERT_TRUE(texts_.is_object());
    for (const auto& line : keys_) {
        // The contains check also protects the shared data, because indexing a non-const object
        // with a missing key would insert it.
        if (line.english_default.empty() || !texts_.contains(line.key)) continue;
        EXPECT_EQ(texts_[line.key].value("en", ""), line.english_default) << line.key;
    }
}

TEST_F(TranslationFiles, NoLanguageDropsAPlaceholderOrAJoiningSpace) {
    ASSERT_TRUE(texts_.is_object());
    for (const auto& [key, entry] : texts_.items()) {
        const std::string english = entry.value("en", "");
        // Empty texts are reported by the test of the eight languages. They are skipped here
        // because front() and back() need at least one character.
        if (english.empty()) continue;
        const auto wanted = placeholders(english);
        for (const auto& language : kLanguages) {
            const std::string text = entry.value(language, "");
            if (text.empty()) continue;
            // If the English text has one "%%" and a translation has none, an empty map meets
            // {"%%": 1} and the text is printed.
            EXPECT_EQ(placeholders(text), wanted) << key << "/" << language << ": " << text;
            // Texts drawn right after a name or before a number carry the space themselves.
            EXPECT_EQ(text.front() == ' ', english.front() == ' ') << key << "/" << language;
            // Compares whether each text has the space, so one that was added fails just like one
            // that was lost.
            EXPECT_EQ(text.back() == ' ', english.back() == ' ') << key << "/" << language;
        }
    }
}

TEST_F(TranslationFiles, LoadingTipsAreFortyPerLanguageWithinLength) {
    ASSERT_TRUE(tips_.is_object()) << "tips.json does not parse as a JSON object";
    for (const char* language : {"es", "en"}) {
        ASSERT_TRUE(tips_.contains(language) && tips_[language].is_array()) << language;
        const auto& list = tips_[language];
        EXPECT_EQ(list.size(), 40u) << language;
        std::set<std::string> seen;
        for (const auto& tip : list) {
            ASSERT_TRUE(tip.is_string()) << language;
            const auto text = tip.get<std::string>();
            // Measured in characters, so accented letters don't use up the limit twice. Both
            // bounds, 39 and 116, are allowed.
            const auto length = code_points(text);
            EXPECT_GE(length, 39u) << language << ": " << text;
            EXPECT_LE(length, 116u) << language << ": " << text;
            EXPECT_TRUE(seen.insert(text).second) << language << " repeats: " << text;
        }
    }
}

}  // namespace
}  // namespace lf
