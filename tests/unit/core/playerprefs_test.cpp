// The key-value store against its file: no value against absent, deletions that reach the
// file only with the next set, sets written together once a frame (and at once at a room change,
// in the background and at exit), one controller per game, and errors that name the file.
#include "core/playerprefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "phone.h"
#include "platform/files/secured_map.h"

namespace lf::test {
namespace {

using namespace core;

// Unlike a fixture that owns a game, this one holds only the folder. Each test opens its own
// Phones, so it decides when a game ends and when the next launch reads the file.
struct Store : ::testing::Test {
    std::filesystem::path save =
        temp_save(::testing::UnitTest::GetInstance()->current_test_info()->name());
    void TearDown() override { std::filesystem::remove_all(save); }
    // Reads the file from disk with the key from the game's settings, bypassing the map in memory,
    // so it shows what was really written. A file that cannot be loaded gives a null Value, on
    // which contains() answers false.
    Value file_map(Game& game) {
        auto key = game.platform().settings().get_text("store_secret_key", "");
        auto loaded = load_secured_map(save / kPlayerprefsFile, key);
        return loaded.map ? *loaded.map : Value();
    }
    // Every write replaces the file through a rename, so a new inode is a new write.
    ino_t file_id() {
        // 0 stands for a file that does not exist, so a test can tell "never written" from
        // "written again".
        struct stat st {};
        return ::stat((save / kPlayerprefsFile).c_str(), &st) == 0 ? st.st_ino : 0;
    }
};

// Sets "written" in its step, and asks for what the case needs in the same frame.
class obj_store_writer : public Instance {
  public:
    LF_OBJECT(obj_store_writer)
    bool change_room = false;
    // The set happens during the step, after the write at the frame's start, so without a special
    // event it has to wait for the next frame.
    void on_step() override {
        playerprefs_set(game(), "written", game().frame());
        if (change_room) world().room_goto("room_inicio");
    }
};

TEST_F(Store, ADefaultAnswersOnlyForAnAbsentKey) {
    Phone phone(save);
    Game& g = phone.game();
    EXPECT_EQ(playerprefs_get(g, "userImage", 5), 5);
    EXPECT_FALSE(playerprefs_has(g, "userImage"));
    // A null is stored as a value of its own: from here on the default 5 is no longer returned and
    // the key counts as present, in this launch and in the next.
    playerprefs_set(g, "userImage", Value());
    EXPECT_TRUE(playerprefs_get(g, "userImage", 5).is_null());
    EXPECT_TRUE(playerprefs_has(g, "userImage"));
    g.step();  // the frame's sets are written
    Phone next(save);
    EXPECT_TRUE(playerprefs_has(next.game(), "userImage"));
    EXPECT_TRUE(playerprefs_get(next.game(), "userImage", 5).is_null());
}

TEST_F(Store, NumbersTextsAndTruthValuesComeBackAsTheyWereStored) {
    const Value values = {{"n", 12}, {"r", 2.5}, {"t", "hola"}, {"b", true}, {"none", nullptr}};
    {
        // No step runs in this block. The sets reach the file only because the game ends with the
        // Phone at the closing brace.
        Phone phone(save);
        for (const auto& [k, v] : values.items())
            playerprefs_set(phone.game(), k, v);
    }
    Phone next(save);
    for (const auto& [k, v] : values.items())
        EXPECT_EQ(playerprefs_get(next.game(), k, "absent"), v) << k;
}

TEST_F(Store, SetsOfOneFrameAreWrittenOnceAtTheStartOfTheNext) {
    Phone phone(save);
    Game& g = phone.game();
    playerprefs_set(g, "a", 1);
    playerprefs_set(g, "b", 2);
    // The second set of "a" replaces the first before anything is written, so the file gets 3 and
    // never holds 1.
    playerprefs_set(g, "a", 3);
    EXPECT_EQ(file_id(), 0u) << "nothing is written before the frame ends";
    g.step();
    EXPECT_EQ(file_map(g), (Value{{"a", 3}, {"b", 2}}));
    const ino_t written = file_id();
    g.step();
    EXPECT_EQ(file_id(), written) << "a frame without sets writes nothing";
    // The file still holds "b" after this, as the unchanged inode shows: a deletion changes the
    // map in memory but does not ask for a write.
    playerprefs_delete(g, "b");
    g.step();
    EXPECT_EQ(file_id(), written) << "a deletion alone writes nothing";
}

TEST_F(Store, ARoomChangeOrTheBackgroundWritesTheFramesSetsAtOnce) {
    struct Case {
        const char* name;
        bool change_room, background, written_in_frame;
    };
    const Case cases[] = {{"room change", true, false, true},
                          {"to the background", false, true, true},
                          {"an ordinary frame", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with an empty folder and a new game; a "written" key left by the case
        // before would make the ordinary frame look as if it had been saved early.
        std::filesystem::remove_all(save);
        Phone phone(save);
        Game& g = phone.game();
        // The callback sets the flag on the new instance before the step below runs, so the room
        // change is asked for in the same frame as the set.
        g.world().create<obj_store_writer>(
            0, 0, 0, [&c](obj_store_writer& w) { w.change_room = c.change_room; });
        // The suspension is reported before the step, so it is handled in the frame in which the
        // writer sets its key.
        if (c.background) g.input().app_suspended();
        g.step();
        // This check separates the cases: only the ordinary frame has nothing in the file yet. The
        // check after the second step then holds for all three.
        EXPECT_EQ(file_map(g).contains("written"), c.written_in_frame);
        g.step();
        EXPECT_TRUE(file_map(g).contains("written")) << "written at the next frame's start";
    }
}

TEST_F(Store, AWriteThatFailsLeavesTheGameRunning) {
    Phone phone(save);
    Game& g = phone.game();
    playerprefs_set(g, "username", std::string("Jos\xE9"));  // Latin-1, not UTF-8
    // The bad text is accepted by the set and causes trouble only when the step tries to write it;
    // that failure must not escape the step or stop the game.
    EXPECT_NO_THROW(g.step());
    EXPECT_TRUE(g.running());
}

TEST_F(Store, ADamagedFileIsNamedAsTheSaveAreaKnowsIt) {
    std::filesystem::create_directories(save);
    std::ofstream(save / kPlayerprefsFile) << "not a store at all";
    Phone phone(save);
    EXPECT_FALSE(playerprefs_has(phone.game(), "anything"));
    bool named = false;
    for (const std::string& line : phone.lines) {
        // Only the store's own error lines are examined. They must give the name relative to the
        // save area, never the full path of the folder.
        if (line.find("ERROR: playerprefs:") == std::string::npos) continue;
        EXPECT_EQ(line.find(save.string()), std::string::npos) << line;
        named = named || line.find("playerprefs: playerprefs.sav: ") != std::string::npos;
    }
    EXPECT_TRUE(named);
    // The unreadable file is kept under a new name, so its content is not lost when the store is
    // next written.
    EXPECT_TRUE(std::filesystem::exists(save / "playerprefs.sav.bad"));
}

TEST_F(Store, ADeletionReachesTheFileOnlyWithTheNextSet) {
    for (bool set_between : {false, true}) {
        SCOPED_TRACE(set_between ? "set in between" : "no set in between");
        std::filesystem::remove_all(save);
        {
            Phone phone(save);
            playerprefs_set(phone.game(), "scores-pendientes", "[1]");
            phone.game().step();
            playerprefs_delete(phone.game(), "scores-pendientes");
            EXPECT_FALSE(playerprefs_has(phone.game(), "scores-pendientes"));
            if (set_between) playerprefs_set(phone.game(), "other", 1);
        }
        Phone next(save);
        // Without a set in between, the exit writes nothing and the deleted key is back at the
        // next launch. With one, the whole map is written, so the deletion goes with it.
        EXPECT_EQ(playerprefs_has(next.game(), "scores-pendientes"), !set_between);
    }
}

TEST_F(Store, DeleteAllThenOneSetLeavesOnlyThatKeyInTheFile) {
    Phone phone(save);
    Game& g = phone.game();
    playerprefs_set(g, "a", 1);
    playerprefs_set(g, "b", 2);
    g.step();
    playerprefs_delete_all(g);
    g.step();
    // Clearing the map leaves the file as it was. The set of "c" then writes the map as it stands,
    // which drops "a" and "b" from the file.
    EXPECT_EQ(file_map(g), (Value{{"a", 1}, {"b", 2}}));
    playerprefs_set(g, "c", 3);
    g.step();
    EXPECT_EQ(file_map(g), (Value{{"c", 3}}));
}

TEST_F(Store, ASecondControllerRemovesItselfAndTheFirstKeepsTheMap) {
    Phone phone(save);
    Game& g = phone.game();
    playerprefs_set(g, "kept", 1);
    playerprefs_delete(g, "kept");  // unsaved: a reload would bring it back
    auto first = playerprefs_get_instance(g);
    auto second = g.world().create<obj_playerprefs>(0, 0);
    // The extra controller is already gone when create returns; no step is needed. The deleted key
    // staying absent shows that the first one's map was not replaced.
    EXPECT_FALSE(second.exists());
    EXPECT_TRUE(first.exists());
    EXPECT_EQ(g.world().count<obj_playerprefs>(), 1);
    EXPECT_FALSE(playerprefs_has(g, "kept"));
    ASSERT_FALSE(phone.lines.empty());
    EXPECT_EQ(phone.lines.back(),
              "WARNING: Se ejecutó un singleton que devolvió true, no debería: obj_playerprefs ");
}

TEST_F(Store, ALostControllerIsRemadeFromTheFile) {
    Phone phone(save);
    Game& g = phone.game();
    playerprefs_set(g, "a", 1);
    playerprefs_get_instance(g)->destroy();
    EXPECT_NE(phone.lines.back().find("ERROR: Objeto playerprefs eliminado."), std::string::npos);
    // No step has run since the set, yet the value must survive the loss of the controller: this
    // read makes a new one that still answers 1.
    EXPECT_EQ(playerprefs_get(g, "a"), 1);
    EXPECT_TRUE(playerprefs_get_instance(g).exists());
}

}  // namespace
}  // namespace lf::test
