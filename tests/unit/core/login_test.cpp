// The login controller's replies, leaving the title screen, the generated name, the loading
// dots and the lives tuning.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "core/core_globals.h"
#include "core/playerprefs.h"
#include "core/remote_config.h"
#include "core/title_screen.h"
#include "core/user_controller.h"
#include "core/user_data.h"
#include "phone.h"
#include "social/account.h"

namespace lf::test {
namespace {

using namespace core;

// Members are built in this order: the folder path, the Phone that opens it, then the reference to
// its game. The running test's name goes into the path, so tests do not share a store.
struct Login : ::testing::Test {
    std::filesystem::path save =
        temp_save(::testing::UnitTest::GetInstance()->current_test_info()->name());
    Phone phone{save};
    Game& g = phone.game();
    // The record gets its defaults before loadUserData reads the store over them, so each test
    // starts from a complete record.
    void SetUp() override {
        social::register_startup_hooks(g);
        setUserDataDefault(g);
        init_keys_to_sync(g);
        loadUserData(g);
    }
    void TearDown() override { std::filesystem::remove_all(save); }
};

TEST_F(Login, ANewPushTokenReachesTheRecordAndTheStoreAndAReplyWithoutTypeIsIgnored) {
    auto controller = g.world().create<obj_userController>(0, 0);
    // The reply without a type goes in first and both are handled in one step, so ignoring it must
    // not stop the token reply behind it from being processed.
    g.async_queue().push(AsyncKind::Social, Value{{"value", "ignored"}});
    g.async_queue().push(AsyncKind::Social, Value{{"type", "push_new_token"}, {"value", "t-1"}});
    g.step();
    EXPECT_EQ(globals(g).userData["_gcm_token"], "t-1");
    EXPECT_EQ(playerprefs_get(g, "_gcm_token"), "t-1");
    for (const auto& line : phone.lines)
        EXPECT_EQ(line.find("t-1"), std::string::npos) << "a token never reaches the log";
    EXPECT_TRUE(controller.exists());
}

TEST_F(Login, LeavingTheTitleScreenDependsOnTheRoomAndTheEarlierSessions) {
    struct Case {
        const char* from;
        int earlier;
        const char* to;
    };
    // From room_intro, zero earlier sessions lead to the tutorial and one or more to room_inicio.
    // From room_online the call changes nothing, even with zero sessions.
    for (const Case& c :
         {Case{"room_intro", 0, "room_tutorial"}, Case{"room_intro", 1, "room_inicio"},
          Case{"room_intro", 5, "room_inicio"}, Case{"room_online", 0, "room_online"}}) {
        g.world().room_goto(c.from);
        // The step lets the room change take effect, so that continueToInicio sees the case's room
        // as the current one.
        g.step();
        globals(g).userData["cantidad_sesiones"] = c.earlier;
        social::continueToInicio(g);
        g.step();
        EXPECT_EQ(g.world().room_name(), c.to) << c.from << " " << c.earlier;
    }
}

TEST_F(Login, AGeneratedNameIsUserAndSixDigitsThatGamesOfOneSecondDrawApart) {
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(std::regex_match(social::generateRandomName(g), std::regex("User[0-9]{6}")));
    // Forty games started at once, each on its own seed: their names differ in every part.
    std::set<std::string> names, leading;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        g.rng().set_seed(seed);
        const std::string name = social::generateRandomName(g);
        names.insert(name);
        // substr(4, 3) skips "User" and takes the first three of the six digits. Names that
        // differed only in their last digits would pass the check on names but leave few distinct
        // entries here; a few chance repeats are allowed for, hence 30 and not 40.
        leading.insert(name.substr(4, 3));
    }
    EXPECT_EQ(names.size(), 40u);
    EXPECT_GT(leading.size(), 30u) << "the first digits vary too";
}

TEST_F(Login, HavingAServerAccountMeansANonEmptyToken) {
    // Only a text with something in it counts: the empty text, no value and the number 12 all mean
    // no account.
    for (const auto& [token, has] : std::vector<std::pair<Value, bool>>{
             {"", false}, {Value(), false}, {"abc", true}, {12, false}}) {
        globals(g).userData["api_token"] = token;
        EXPECT_EQ(social::have_user(g), has) << token;
    }
}

TEST_F(Login, TheLoadingDotsCycleEveryHalfSecond) {
    auto text = g.world().create<obj_seq_text>(180, 780);
    // The frames are counted from creation, and the text changes every 30. Three dots show only at
    // the start: after the empty text at frame 90, the cycle resumes with two dots at 120.
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "..."}, {29, "..."}, {30, ".."}, {60, "."}, {90, ""}, {120, ".."}, {150, "."}};
    int frame = 0;
    for (const auto& [at, dots] : expected) {
        // Only the difference is run, for example 30 frames to get from 30 to 60, because the same
        // text lives through the whole table.
        g.run_frames(at - frame);
        frame = at;
        EXPECT_EQ(text->puntitos_text, dots) << "frame " << at;
    }
    text->cargando = false;
    g.run_frames(30);
    EXPECT_EQ(text->puntitos_text, "");
    g.run_frames(1000);
    EXPECT_FALSE(text.exists()) << "it fades out and removes itself";
}

TEST_F(Login, LivesTuningFallsBackWhenTheValueLeavesNoLives) {
    struct Case {
        Value stored, lives;
    };
    for (const Case& c : {Case{12, 12}, Case{0, 30}, Case{-3, 30}, Case{Value(), 30}}) {
        // An absent value is made by deleting the key, since storing a null would leave the key
        // present with no value.
        if (c.stored.is_null()) {
            playerprefs_delete(g, "ux_vidas");
        } else {
            playerprefs_set(g, "ux_vidas", c.stored);
        }
        initConfigValues(g);
        EXPECT_EQ(globals(g).cantidad_vidas, c.lives) << c.stored;
        EXPECT_EQ(globals(g).puede_perder, 1);
    }
}

}  // namespace
}  // namespace lf::test
