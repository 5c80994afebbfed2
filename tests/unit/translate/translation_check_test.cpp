// Every key the game's code looks up is in the shipped translation file, in all eight
// languages. The keys are taken from the sources: the string literal given to getTranslate.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "core/loading_tips.h"
#include "core/translate.h"
#include "platform/value.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

// Gives an empty string when the file can't be opened; the callers notice through the parse or
// through keys that are not found.
std::string read_all(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// key -> the first source file that looks it up.
std::map<std::string, std::string> keys_in_sources() {
    // Takes a first argument free of commas, quotes and semicolons, then captures the literal:
    // getTranslate(game, "jugar", ...) yields jugar, also when the call is split over lines. A key
    // held in a variable, or a first argument that itself contains a comma, does not match and so
    // is not checked. Escapes are captured as written in the source.
    const std::regex lookup(R"re(getTranslate\s*\(\s*[^,";]+,\s*"((?:[^"\\]|\\.)*)")re");
    std::map<std::string, std::string> keys;
    // A source folder left out of this list is not scanned, so new folders with lookups belong
    // here.
    for (const char* folder : {"core", "ui", "songs", "social", "compete", "app", "engine"}) {
        const fs::path root = fs::path(LANEFALL_SOURCE_DIR) / folder;
        // The directory iterator throws on a path that does not exist.
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            // Needs a name of its own, because the regex iterator keeps pointing into this string
            // during the loop.
            const std::string text = read_all(entry.path());
            // emplace leaves an existing entry alone, which is what keeps the first file found for
            // a key.
            for (std::sregex_iterator it(text.begin(), text.end(), lookup), end; it != end; ++it)
                keys.emplace((*it)[1], fs::relative(entry.path(), LANEFALL_SOURCE_DIR).string());
        }
    }
    return keys;
}

TEST(TranslationCheck, EveryKeyLookedUpIsInTheFileInAllLanguages) {
    const Value file = Value::parse(read_all(LANEFALL_SOURCE_DATA_DIR "/translate.json"));
    const auto keys = keys_in_sources();
    // Without this guard a broken pattern or a wrong folder would give an empty map, and the loop
    // below would pass having checked nothing.
    ASSERT_TRUE(keys.count("jugar")) << "the scan found none of the title screen's keys";
    for (const auto& [key, where] : keys) {
        // Has to stop the test, since the lookup of the entry below relies on the key being there.
        ASSERT_TRUE(file.contains(key))
            << where << " looks up \"" << key << "\", which translate.json lacks";
        for (const auto& language : core::translation_languages()) {
            const auto& entry = file[key];
            EXPECT_TRUE(entry.contains(language) && entry[language].is_string() &&
                        !entry[language].get<std::string>().empty())
                << key << " (" << where << ") has no " << language << " text";
        }
    }
}

TEST(TranslationCheck, BuiltInTipsMatchTheTipList) {
    const Value tips = Value::parse(read_all(LANEFALL_SOURCE_DIR "/tools/translations/tips.json"));
    // Compares whole arrays, so the order of the tips counts as well as their wording.
    EXPECT_EQ(Value(core::spanish_tips()), tips["es"]);
    EXPECT_EQ(Value(core::english_tips()), tips["en"]);
}

}  // namespace
}  // namespace lf::test
