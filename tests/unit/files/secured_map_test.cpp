/*
 * Each case saves a map under a key into a fresh folder, then loads it back and checks what came
 * of it. Between the two steps the tests edit, cut or swap the file, change the key, or block the
 * temporary path that saving goes through. A load has to give either the complete map or no map
 * with an error naming the file, and a save that fails must leave the last good file readable. The
 * digest checks at the end use neither the fixture nor any file.
 */
#include "platform/files/secured_map.h"

#include <gtest/gtest.h>

#include "platform/files/atomic_write.h"
#include "platform/files/md5.h"
#include "tests/unit/files/temp_folder.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kKey = "a key the game sets";

Value sample_map() {
    Value map = Value::object();
    map["estrellas"] = 25;
    // This is 2^53 + 1, which a double cannot hold: it would come back as 9007199254740992. A
    // loader that passes numbers through doubles therefore fails the round trip.
    map["big"] = int64_t{9007199254740993};
    map["ratio"] = 0.1;
    map["negative"] = -3.75;
    map["username"] = "Zoë \"quoted\"\nline two";
    map["sonido"] = true;
    map["ya_comparti_juego"] = false;
    map["userImage"] = nullptr;
    map["dlc"] = {{"musica7_dlc", {{"version", 1}, {"label", "Seven"}}}};
    return map;
}

class SecuredMapTest : public ::testing::Test {
  protected:
    test::TempFolder folder;
    fs::path file = folder / "playerprefs.sav";
};

TEST_F(SecuredMapTest, RoundTripsEveryValueKindKeepingNullApartFromAbsent) {
    std::string error;
    ASSERT_TRUE(save_secured_map(file, sample_map(), kKey, &error)) << error;
    SecuredMapLoad loaded = load_secured_map(file, kKey);
    ASSERT_TRUE(loaded.map) << loaded.error;
    EXPECT_EQ(*loaded.map, sample_map());
    // Comparing the texts is stricter than comparing the values: 25 coming back as 25.0, or keys
    // in another order, changes the dump.
    EXPECT_EQ(loaded.map->dump(), sample_map().dump()) << "types and key order kept";
    EXPECT_TRUE(loaded.map->contains("userImage"));
    EXPECT_TRUE(loaded.map->at("userImage").is_null());
    EXPECT_FALSE(loaded.map->contains("email"));
    EXPECT_TRUE(loaded.map->at("estrellas").is_number_integer());
}

TEST_F(SecuredMapTest, RefusesAlteredDamagedOrForeignFiles) {
    ASSERT_TRUE(save_secured_map(file, sample_map(), kKey));
    const std::string good = test::read_file(file);
    std::string edited = good;
    // Two characters replace two, so the length stays the same and only content differs. Were "25"
    // not in the file, find would return npos and replace would throw, so the case cannot pass on
    // an unedited copy.
    edited.replace(edited.find("25"), 2, "99");

    struct Case {
        const char* why;
        std::string content;
        std::string_view key;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"value edited", edited, kKey},
             {"truncated", good.substr(0, good.size() - 5), kKey},
             {"other key", good, "another key"},
             {"plain json", sample_map().dump(), kKey},
             {"empty", "", kKey},
         }) {
        SCOPED_TRACE(c.why);
        test::write_file(file, c.content);
        SecuredMapLoad loaded = load_secured_map(file, c.key);
        EXPECT_FALSE(loaded.map);
        EXPECT_NE(loaded.error.find("playerprefs.sav"), std::string::npos) << loaded.error;
    }
    EXPECT_FALSE(load_secured_map(folder / "missing.sav", kKey).map);
}

TEST_F(SecuredMapTest, InterruptedWritesLeaveTheOldFileWhole) {
    ASSERT_TRUE(save_secured_map(file, {{"estrellas", 1}}, kKey));

    // A crash mid-write leaves a partial temporary file beside the real one.
    test::write_file(temp_path_for(file), "lanefall-map 1 0123");
    EXPECT_EQ(load_secured_map(file, kKey).map, Value({{"estrellas", 1}}));

    // A write that cannot complete (here: the temporary file cannot be created).
    fs::remove(temp_path_for(file));
    // A folder at the temporary path stops a file from being opened there even for root, which
    // permission bits would not do.
    fs::create_directory(temp_path_for(file));
    std::string error;
    EXPECT_FALSE(save_secured_map(file, {{"estrellas", 2}}, kKey, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(load_secured_map(file, kKey).map, Value({{"estrellas", 1}}));

    // Clearing the obstacle and saving again shows that a failed save does not block later ones.
    fs::remove(temp_path_for(file));
    ASSERT_TRUE(save_secured_map(file, {{"estrellas", 3}}, kKey));
    EXPECT_EQ(load_secured_map(file, kKey).map, Value({{"estrellas", 3}}));
}

TEST_F(SecuredMapTest, RefusesToSaveWithoutAKeyOrAMap) {
    EXPECT_FALSE(save_secured_map(file, sample_map(), ""));
    EXPECT_FALSE(save_secured_map(file, Value::array({1, 2}), kKey));
    // Neither refusal may leave a file behind, not even an empty one.
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SecuredMapTest, TextsThatAreNotUtf8AreSavedWithTheBadBytesReplaced) {
    Value map = {{"username", "Jos\xE9"}};  // Latin-1, as a server may send it
    std::string error;
    ASSERT_TRUE(save_secured_map(file, map, kKey, &error)) << error;
    SecuredMapLoad loaded = load_secured_map(file, kKey);
    ASSERT_TRUE(loaded.map) << loaded.error;
    // The lone byte E9 opens a multi-byte UTF-8 sequence that never continues, so it becomes
    // U+FFFD while "Jos" stays.
    EXPECT_EQ((*loaded.map)["username"], "Jos\uFFFD");
}

TEST(Md5Test, HashesUtf8TextAsLowerCaseHex) {
    EXPECT_EQ(md5_hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5_hex("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(md5_hex("\xc3\xa9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
    EXPECT_EQ(md5_hex("8UserName12345678"), "44b44af0b6a762f8e0f65d70002375c9");
}

}  // namespace
}  // namespace lf
