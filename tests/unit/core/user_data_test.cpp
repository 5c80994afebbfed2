// The player record: defaults over an empty store, record before store, duel figures, the
// avatar rule, the cloud-save schedule and the new server account.
#include "core/user_data.h"

#include <gtest/gtest.h>

#include "core/core_globals.h"
#include "core/playerprefs.h"
#include "core/user_controller.h"
#include "phone.h"

namespace lf::test {
namespace {

using namespace core;

struct Record : ::testing::Test {
    std::filesystem::path save =
        temp_save(::testing::UnitTest::GetInstance()->current_test_info()->name());
    Phone phone{save};
    Game& g = phone.game();
    void TearDown() override { std::filesystem::remove_all(save); }
    // Called by the tests and not by SetUp, so that a test can put keys in the store first and see
    // how the record takes them up. The defaults must come first, because loadUserData works over
    // them.
    void load() {
        setUserDataDefault(g);
        init_keys_to_sync(g);
        loadUserData(g);
    }
};

TEST_F(Record, AnEmptyStoreGivesACompleteRecord) {
    load();
    const Value& r = globals(g).userData;
    EXPECT_EQ(r["estrellas"], 2);
    EXPECT_EQ(r["diamantes"], 9);
    EXPECT_EQ(r["username"], "");
    EXPECT_EQ(r["api_token"], "");
    EXPECT_TRUE(r["id_usuario"].is_null());
    EXPECT_EQ(r["cantidad_sesiones"], 0);
    EXPECT_EQ(r["jsonCanciones"], "{}");
    EXPECT_TRUE(getUserValue(g, "email", "").is_null()) << "the member exists with no value";
    // Neither the record nor the store has this key, so the default answers. Once the store has
    // it, the same call returns the stored text without a reload. The order is therefore record,
    // store, default.
    EXPECT_EQ(getUserValue(g, "sugerencias", 0), 0);
    playerprefs_set(g, "sugerencias", "more songs");
    EXPECT_EQ(getUserValue(g, "sugerencias", 0), "more songs");
}

TEST_F(Record, DuelFiguresComeFromTheStoreKeys) {
    struct Case {
        Value total, wins, lost, rate;
    };
    // Lost duels are total minus wins and the rate is wins in each hundred: 10 and 4 give 6 and
    // 40, while 3 and 3 give 0 and 100. With no stored figures both are 0, so nothing is divided
    // by a total of zero.
    for (const Case& c : {Case{10, 4, 6, 40}, Case{Value(), Value(), 0, 0}, Case{3, 3, 0, 100}}) {
        if (c.total.is_null()) {
            // The keys of the case before are still in the store, so they have to be removed for
            // this case to have none.
            playerprefs_delete(g, "total");
            playerprefs_delete(g, "wins");
        } else {
            playerprefs_set(g, "total", c.total);
            playerprefs_set(g, "wins", c.wins);
        }
        load();
        const Value& r = globals(g).userData;
        // Both sides are read as doubles, so it does not matter whether a figure is held as an
        // integer or a real.
        EXPECT_EQ(r["duelos_perdidos"].get<double>(), c.lost.get<double>()) << c.total;
        EXPECT_EQ(r["winrate"].get<double>(), c.rate.get<double>()) << c.total;
        EXPECT_EQ(r["total"], 0) << "the tournament figure, not the store's duel count";
    }
}

TEST_F(Record, APictureWithoutItsPathIsCleared) {
    playerprefs_set(g, "userImagePath", "");
    playerprefs_set(g, "userImage", "avatar.png");
    load();
    EXPECT_TRUE(globals(g).userData["userImage"].is_null());
    // The picture is cleared in the store too, by writing a null and not by deleting the key; a
    // deleted key would have returned "absent".
    EXPECT_TRUE(playerprefs_get(g, "userImage", "absent").is_null());
    EXPECT_EQ(playerprefs_get(g, "userImagePath"), "");
    playerprefs_set(g, "userImagePath", "pic/me.png");
    playerprefs_set(g, "userImage", "me.png");
    load();
    EXPECT_EQ(globals(g).userData["userImage"], "me.png");
}

TEST_F(Record, AStoredSessionCountWithNoValueBecomesOne) {
    // The key exists but holds null. That differs from a missing key, which gives 0 sessions in a
    // fresh record.
    playerprefs_set(g, "cantidad_sesiones", Value());
    load();
    EXPECT_EQ(globals(g).userData["cantidad_sesiones"], 1) << "setUserValue writes the member";
    EXPECT_EQ(playerprefs_get(g, "cantidad_sesiones"), 1);
}

TEST_F(Record, SyncedWritesWhileSignedInLeadToOneCloudSaveAfterTheLast) {
    load();
    auto controller = g.world().create<obj_userController>(0, 0);
    globals(g).isLogged = true;
    // Each synced write starts the wait of 90 frames again. The writes fall at frames 0, 30 and
    // 60, so the save is due at 150: it has not begun after 60 + 89 = 149 frames and begins with
    // the next step. Counted from the first write, it would have begun at 90.
    setUserValue(g, "diamantes", 12);
    g.run_frames(30);
    setUserValue(g, "diamantes", 13);
    g.run_frames(30);
    setUserValue(g, "diamantes", 14);
    g.run_frames(89);
    EXPECT_FALSE(controller->actualizandoData);
    g.step();
    EXPECT_TRUE(controller->actualizandoData) << "saved 1.5 s after the third write";
    // The tokens are put straight into the record, so their absence from the data below shows that
    // cloud_save_data leaves them out, not that they were never there.
    globals(g).userData["api_token"] = "tok-secret";
    globals(g).userData["_gcm_token"] = "push-secret";
    const Value data = cloud_save_data(g);
    EXPECT_EQ(data["diamantes"], 14);
    EXPECT_FALSE(data.contains("notifications"));
    EXPECT_FALSE(data.contains("api_token"));
    EXPECT_FALSE(data.contains("_gcm_token"));
    EXPECT_TRUE(data.contains("username"));
}

TEST_F(Record, WritesThatScheduleNoCloudSave) {
    load();
    auto controller = g.world().create<obj_userController>(0, 0);
    struct Case {
        bool logged;
        const char* key;
        std::optional<bool> sync;
        bool scheduled;
    };
    // An empty sync leaves the choice to the key, and "notifications" is not synced by itself. An
    // explicit true overrides that, an explicit false prevents the save, and without a login
    // nothing is scheduled even when sync is true.
    for (const Case& c :
         {Case{true, "gameId", false, false}, Case{true, "notifications", {}, false},
          Case{true, "notifications", true, true}, Case{false, "diamantes", true, false}}) {
        // Stops a timer left by an earlier case; a value above 0 afterwards can then only come
        // from this case's write.
        controller->alarm[1] = -1;
        globals(g).isLogged = c.logged;
        setUserValue(g, c.key, 8, c.sync);
        EXPECT_EQ(controller->alarm[1] > 0, c.scheduled) << c.key << " logged " << c.logged;
    }
}

TEST_F(Record, ANewServerAccountIsStoredOnlyWhenTheReplyIsWhole) {
    load();
    // Marks the account as still to be created. The mark must outlast every refused reply and is
    // cleared only when an account has been stored.
    globals(g).updateServer.crear_user_custom = true;
    auto controller = g.world().create<obj_userController>(0, 0);
    const Value whole = {{"id", 41}, {"username", "User123456"}, {"api_token", "tok"}};
    for (const char* missing : {"id", "username", "api_token"}) {
        Value reply = whole;
        reply.erase(missing);
        EXPECT_FALSE(scr_callback_background_create_user(*controller, reply)) << missing;
        // A refused reply must leave nothing behind, not even the members that were present and
        // correct.
        EXPECT_EQ(playerprefs_get(g, "api_token", "absent"), "absent");
        EXPECT_TRUE(globals(g).updateServer.crear_user_custom);
    }
    // Here every member is present but one has the wrong type. The id must be a number, so the
    // text "41" is refused although it reads like one.
    for (const auto& [member, wrong] : {std::pair<const char*, Value>{"id", "41"},
                                        {"id", Value::object()},
                                        {"username", 7},
                                        {"api_token", Value::array()}}) {
        Value reply = whole;
        reply[member] = wrong;
        EXPECT_FALSE(scr_callback_background_create_user(*controller, reply)) << member;
        EXPECT_EQ(playerprefs_get(g, "id_usuario", "absent"), "absent") << member;
    }
    ASSERT_TRUE(scr_callback_background_create_user(*controller, whole));
    EXPECT_EQ(playerprefs_get(g, "id_usuario"), 41);
    EXPECT_EQ(playerprefs_get(g, "api_token"), "tok");
    EXPECT_EQ(globals(g).userData["is_connected"], true);
    EXPECT_FALSE(globals(g).updateServer.crear_user_custom);
}

}  // namespace
}  // namespace lf::test
