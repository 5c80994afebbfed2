// The games-service sign-in against its stand-in: off by default (the guest road, no cloud
// save), the first sign-in creating the cloud save without the tokens, a cloud save found on
// a first sign-in restored member by member once the player agrees, and another account's
// save wiping nothing unless the player says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/core_globals.h"
#include "core/playerprefs.h"
#include "core/record_member.h"
#include "core/user_data.h"
#include "online_game.h"
#include "social/games_signin.h"
#include "ui/message_box.h"
#include "ui/start_button.h"

namespace lf::test {
namespace {

// Reads the record held in memory, not the store that playerprefs_get reads. The tests check both
// because the two can differ: after a restore cantidad_sesiones is 7 here and 8 in the store.
Value record(Game& game, const char* key) {
    return core::member_of(core::globals(game).userData, key);
}

// Both settings are needed for the button to stay: with games_service_enabled alone, as in the
// first test, it removes itself.
const std::vector<std::string> kSignInOn = {"games_service_enabled=true",
                                            "google_login_active=true"};

std::filesystem::path cloud_file(OnlineGame& g) {
    return g.save_dir() / "games_service" / "userData.json";
}

// Unpacks two layers of JSON: the file is a document whose "data" member is itself JSON held as
// text. No file gives nullopt; inner text that does not parse gives a discarded value instead of
// an exception, so a caller checks is_object() before using members.
std::optional<Value> cloud_data(OnlineGame& g) {
    std::ifstream in(cloud_file(g));
    if (!in) return std::nullopt;
    const Value doc = Value::parse(in, nullptr, false);
    return Value::parse(doc.value("data", ""), nullptr, false);
}

// A cloud save of an account, as another device left it.
void put_cloud_save(OnlineGame& g, const Value& data, const std::string& owner_id) {
    // An ofstream creates the file but not its folders, so without this the write would silently
    // produce nothing.
    std::filesystem::create_directories(cloud_file(g).parent_path());
    const Value doc = {{"uniqueName", "userData"},
                       {"description", "Information Cadenzo Games"},
                       {"owner",
                        {{"displayName", "Player"},
                         {"iconImageUri", "games-service://player/picture"},
                         {"playerId", owner_id}}},
                       {"data", data.dump()}};
    // The stream is a temporary, closed at the end of this statement, so the whole document is on
    // disk before the game runs another frame.
    std::ofstream(cloud_file(g)) << doc.dump();
}

// Answers the question on screen by tapping its OK or No button. The ASSERT leaves only this
// helper: if no box comes up, the calling test still carries on to its own checks.
void answer(OnlineGame& g, bool ok) {
    // Waits for the wanted button and not just for the box, since its position is read below.
    ASSERT_TRUE(g.step_until([&] {
        auto box = g.game().world().first<ui::obj_scr_mensaje>();
        return box && (ok ? box->boton_ok : box->boton_no).exists();
    }));
    auto box = g.game().world().first<ui::obj_scr_mensaje>();
    auto button = ok ? box->boton_ok : box->boton_no;
    g.game().input().pointer_down(0, button->x, button->y);
    // A frame between press and release, so that the game meets them as two separate events.
    g.game().step();
    g.game().input().pointer_up(0, button->x, button->y);
    g.game().run_frames(10);
}

// From the profile screen, whose sign-in button is the one outside the title (the title room
// shows no boxes, so a question asked there keeps the local data).
void sign_in(OnlineGame& g) {
    g.game().run_frames(30);  // start-up has taken the guest road
    // Comes after the start-up frames, so that the guest road is finished and the tap is the only
    // thing that starts a sign-in.
    g.game().world().room_goto("room_datos_usuario");
    g.game().run_frames(3);
    auto button = g.game().world().first<social::obj_boton_login>();
    ASSERT_TRUE(button.exists()) << "the profile screen offers the sign-in";
    g.game().input().pointer_down(0, button->x, button->y);
    g.game().step();
    // No frame runs after the release. The caller's next wait, answer() or step_until, is what
    // lets the tap take effect.
    g.game().input().pointer_up(0, button->x, button->y);
}

TEST(GamesSignIn, OffByDefaultThePlayerIsAGuestAndNothingGoesToTheCloud) {
    OnlineGame g("", {"games_service_enabled=true"});
    Game& game = g.game();
    game.run_frames(30);
    EXPECT_FALSE(core::globals(game).isLogged);
    EXPECT_EQ(core::playerprefs_get(game, "is_user_logged_before"), false);
    game.world().room_goto("room_datos_usuario");
    game.run_frames(3);
    EXPECT_FALSE(game.world().exists<social::obj_boton_login>()) << "it removes itself";
    // Changes a member of the record so that there is something new to save, then leaves 120
    // frames in which a cloud file could appear.
    core::setUserValue(game, "diamantes", 40);
    game.run_frames(120);
    EXPECT_FALSE(std::filesystem::exists(cloud_file(g)));
}

TEST(GamesSignIn, AFirstSignInWithoutACloudSaveCreatesItWithoutTheTokens) {
    OnlineGame g("", kSignInOn);
    Game& game = g.game();
    // Waits for the server account first. Without a token in the record, its absence from the
    // cloud save would prove nothing.
    ASSERT_TRUE(g.step_until([&] { return record(game, "api_token") != ""; }));
    sign_in(g);
    ASSERT_TRUE(g.step_until([&] { return core::globals(game).isLogged; }));
    EXPECT_EQ(core::playerprefs_get(game, "slot_created_before"), true);
    EXPECT_EQ(core::playerprefs_get(game, "is_user_logged_before"), true);
    // The save is not expected in the very frame isLogged turns true; these frames leave time for
    // the file to be written.
    g.game().run_frames(30);
    const auto data = cloud_data(g);
    ASSERT_TRUE(data && data->is_object());
    EXPECT_EQ((*data)["username"], record(game, "username"));
    EXPECT_FALSE(data->contains("api_token"));
    EXPECT_FALSE(data->contains("_gcm_token"));
}

// Runs the same scene twice, each time in a new game, so that nothing the Cancel run leaves behind
// reaches the OK run.
TEST(GamesSignIn, AFoundCloudSaveIsRestoredMemberByMemberOnceThePlayerAgrees) {
    for (const bool agree : {false, true}) {
        SCOPED_TRACE(agree ? "OK" : "Cancel");
        OnlineGame g("", kSignInOn);
        Game& game = g.game();
        ASSERT_TRUE(g.step_until([&] { return record(game, "api_token") != ""; }));
        // Differs from the cloud's 250, so the value left at the end tells which side won.
        core::setUserValue(game, "diamantes", 9);
        // Beside two members that should be restored stand three that should not: a username of
        // the wrong type, a token that belongs to another install and a key the game does not
        // sync. The owner id is the account signing in, so this is the player's own save.
        put_cloud_save(g,
                       {{"diamantes", 250},
                        {"cantidad_sesiones", 6},
                        {"username", 12345},
                        {"api_token", "tok-from-elsewhere"},
                        {"not_synced", "x"}},
                       "local-player");
        // Token and name are taken before the sign-in, to compare with what is there after the
        // wipe.
        const Value token = record(game, "api_token");
        const Value name = record(game, "username");
        sign_in(g);
        answer(g, agree);
        game.run_frames(30);
        EXPECT_EQ(record(game, "diamantes"), agree ? 250 : 9);
        EXPECT_EQ(core::globals(game).isLogged, agree);
        // After Cancel the local 9 diamantes and the signed-out state are all there is to check;
        // the rest describes a restore.
        if (!agree) continue;
        EXPECT_EQ(game.world().room_name(), "room_menu") << "a sign-in leaves the profile screen";
        // The saved count plus one; loading the player then counts this session in the store.
        EXPECT_EQ(record(game, "cantidad_sesiones"), 7);
        EXPECT_EQ(core::playerprefs_get(game, "cantidad_sesiones"), 8);
        EXPECT_EQ(core::playerprefs_get(game, "ownerId"), "local-player");
        EXPECT_FALSE(core::playerprefs_has(game, "not_synced"));
        // The install keeps its own server account through the wipe.
        EXPECT_EQ(record(game, "api_token"), token);
        // Checked in the store as well as in memory, since a token lost from the store alone would
        // show only at the next start.
        EXPECT_EQ(core::playerprefs_get(game, "api_token"), token);
        // The cloud's 12345 is a number where text is expected, so the name from before the
        // sign-in stays.
        EXPECT_EQ(record(game, "username"), name);
    }
}

TEST(GamesSignIn, AnotherAccountsSaveWipesNothingUnlessThePlayerSaysSo) {
    for (const bool agree : {false, true}) {
        SCOPED_TRACE(agree ? "OK" : "Cancel");
        OnlineGame g("", kSignInOn);
        Game& game = g.game();
        game.run_frames(30);
        // An owner id other than the cloud save's "local-player" is what makes that save count as
        // another account's.
        core::setUserValue(game, "ownerId", "local-player-from-before");
        core::setUserValue(game, "diamantes", 33);
        put_cloud_save(g, {{"diamantes", 250}}, "local-player");
        sign_in(g);
        answer(g, agree);
        // "wiped" is the default handed back when the key is gone. After OK the value is therefore
        // neither the local 33 nor the cloud's 250: the local data is cleared and the cloud save
        // is not yet restored. After Cancel the 33 is untouched.
        EXPECT_EQ(core::playerprefs_get(game, "diamantes", "wiped"),
                  agree ? Value("wiped") : Value(33));
        // Holds for both answers: agreeing to the wipe does not by itself sign the player in.
        EXPECT_FALSE(core::globals(game).isLogged);
    }
}

TEST(GamesSignIn, TheTitleOffersTheSignInAboveTheStartButtonAndFoldsItAfterwards) {
    OnlineGame g("", {"games_service_enabled=true", "google_login_active=true", "network=false"});
    Game& game = g.game();
    // Waits for the start button to stop moving, because the checks below compare positions and
    // the tap uses them.
    ASSERT_TRUE(g.step_until(
        [&] {
            auto start = game.world().first<ui::obj_button_start_game>();
            return start && !start->animando;
        },
        1200));
    auto start = game.world().first<ui::obj_button_start_game>();
    auto login = game.world().first<social::obj_boton_login>();
    ASSERT_TRUE(login);
    // The start button refers to this very login button, not merely to one of the same type.
    EXPECT_EQ(start->googleButton.get(), login.get());
    EXPECT_DOUBLE_EQ(login->y, start->y - ui::kLoginButtonAbove);
    EXPECT_DOUBLE_EQ(login->x, start->x);
    EXPECT_EQ(start->titleParams->_text, "Guest") << "a first session plays as a guest";

    game.input().pointer_down(0, login->x, login->y);
    game.step();
    game.input().pointer_up(0, login->x, login->y);
    // No question has to be answered here, as there is no cloud save to restore.
    ASSERT_TRUE(g.step_until([&] { return core::globals(game).isLogged; }));
    // The login button outlasts the sign-in by a short while; these frames let it fold away before
    // its absence is checked.
    game.run_frames(60);
    EXPECT_FALSE(game.world().exists<social::obj_boton_login>()) << "folded away";
    EXPECT_EQ(start->titleParams->_text, "PLAY");
    EXPECT_TRUE(std::filesystem::exists(cloud_file(g)));
}

}  // namespace
}  // namespace lf::test
