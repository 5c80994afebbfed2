// The profile-data screen against the fake server: the name typed on the on-screen keyboard is
// saved with its hash and confirmed by a banner; a name another player holds keeps the old one
// and says so; the save button acts only on an unsaved change.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/core_globals.h"
#include "core/playerprefs.h"
#include "core/record_member.h"
#include "online_game.h"
#include "platform/root/platform.h"
#include "social/profile_save.h"
#include "tests/support/fake_server/md5.h"
#include "ui/banner.h"
#include "ui/keyboard.h"
#include "ui/keyboard_keys.h"
#include "ui/loading.h"
#include "ui/text_field.h"

namespace lf::test {
namespace {

// Reads one member of the player record. A null result means it is not there yet, which is how the
// tests wait for the background account creation to finish. The result is a value, so check a
// later state with a new call.
Value record(Game& game, const char* key) {
    return core::member_of(core::globals(game).userData, key);
}

// Each test gets its own game and fake server, and begins on the profile screen with an account
// already made.
struct ProfileScreen : ::testing::Test {
    OnlineGame g{"", {}, true};
    // Bound to the game inside g, so g has to stay declared before it.
    Game& game = g.game();
    // The name before any edit; a refused save must leave the record and the stored preference at
    // this value.
    std::string first_name;

    void SetUp() override {
        // The account must exist before the room is entered, since the name is read from its
        // record. A fatal failure in SetUp makes gtest skip the test body.
        ASSERT_TRUE(g.step_until([&] { return !record(game, "id_usuario").is_null(); }));
        first_name = record(game, "username").get<std::string>();
        game.world().room_goto(social::kProfileRoom);
        // A room change is only asked for by room_goto, so wait until the world reports the new
        // room before letting it run its first frames.
        ASSERT_TRUE(g.step_until([&] { return game.world().room_name() == social::kProfileRoom; }));
        game.run_frames(20);
    }
    // Press and release get a frame each, so the game sees them as two separate input states.
    void tap(double x, double y) {
        game.input().pointer_down(0, x, y);
        game.step();
        game.input().pointer_up(0, x, y);
        game.step();
    }
    // Returns straight after the first match, so the loop never goes on over keys that the tap may
    // have changed. A label without a key fails the test but does not stop it, so names typed here
    // must use labels the keyboard has.
    void tap_key(const std::string& label) {
        for (const auto& k : game.world().every<ui::obj_parent_teclado>())
            if (k->l == label) return tap(k->x, k->y);
        ADD_FAILURE() << "no key " << label;
    }
    // Gives an empty Ref when no field on the screen has this key.
    Ref<ui::obj_texto_clickeable> field(const char* key) {
        for (auto& f : game.world().every<ui::obj_texto_clickeable>())
            if (f->key == key) return f;
        return {};
    }
    Ref<social::obj_boton_guardar_cambios> save_button() {
        return game.world().first<social::obj_boton_guardar_cambios>();
    }
    // Opens the keyboard from the name field, types a new name over the shown one (none: the
    // shown one stays) and confirms.
    void type_name(const std::optional<std::string>& name) {
        auto name_field = field("username");
        tap(name_field->x, name_field->y);
        game.run_frames(30);
        auto box = game.world().first<ui::obj_texto>();
        ASSERT_TRUE(box) << "the keyboard opened";
        if (name) {
            // The length is read once, before the first tap, so the shrinking text does not
            // shorten the loop: a seven-letter name gets seven taps.
            for (size_t i = box->texto.size(); i > 0; --i)
                tap_key("borrar");
            for (char c : *name)
                tap_key(std::string(1, c));
        }
        tap_key("enter");
        game.run_frames(30);
        ASSERT_FALSE(game.world().exists<ui::obj_texto>());
    }
    // A fresh list at each call; a kept result does not grow when further saves are sent.
    std::vector<LoggedRequest> saves() { return g.server().requests_to("user/update_userdata"); }
    // Title and message joined as "Done! / Changes saved", with a missing part left empty. No
    // banner gives no value, so has_value() serves as the wait for one to appear.
    std::optional<std::string> banner_text() {
        auto banner = game.world().first<ui::obj_notificacion_animacion>();
        if (!banner) return std::nullopt;
        return banner->titulo.value_or("") + " / " + banner->mensaje.value_or("");
    }
    // No overlay and an overlay without holds both count as 0.
    int holds() {
        auto loader = game.world().first<ui::obj_cargando>();
        return loader ? loader->cantidad_objetos_cargando : 0;
    }
};

TEST_F(ProfileScreen, ShowsTheNameAndAnInertEmailAndSavesNothingUnchanged) {
    auto name_field = field("username");
    auto mail = field("email");
    ASSERT_TRUE(name_field && mail);
    EXPECT_EQ(name_field->texto, first_name);
    EXPECT_TRUE(name_field->editable);
    EXPECT_FALSE(mail->editable);
    EXPECT_EQ(mail->texto, "Only when login with Google");
    auto save = save_button();
    ASSERT_TRUE(save);
    EXPECT_EQ(save->image_index, 1) << "greyed while nothing changed";
    tap(save->x, save->y);
    // Leaves time for a wrongly sent request to show up before the log is checked for being empty.
    game.run_frames(10);
    EXPECT_TRUE(saves().empty());

    // The same name confirmed again changes nothing.
    type_name(std::nullopt);
    EXPECT_EQ(field("username")->texto, first_name);
    EXPECT_EQ(save->cambios_sin_guardar, 0);
}

TEST_F(ProfileScreen, ANewNameIsSavedWithItsHashAndABanner) {
    type_name("nuevo77");
    auto save = save_button();
    EXPECT_EQ(save->cambios_sin_guardar, 1);
    // The flag is up as soon as the name is confirmed; the picture is checked one frame later,
    // going from 1 (greyed) to 0.
    game.step();
    EXPECT_EQ(save->image_index, 0);
    tap(save->x, save->y);
    // Looked up before the wait below, because the hold is gone once the reply has been handled.
    auto loader = game.world().first<ui::obj_cargando>();
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->texto.value_or(""), "Saving...");
    ASSERT_TRUE(g.step_until([&] { return banner_text().has_value(); }));

    const auto sent = saves();
    ASSERT_EQ(sent.size(), 1u);
    const Value id = record(game, "id_usuario");
    EXPECT_EQ(sent[0].params["username"], "nuevo77");
    EXPECT_EQ(sent[0].params["id"], std::to_string(id.get<int64_t>()));
    // The hash input is "8", the id and the password joined without separators, so for id 12 it
    // starts with "812". The id is sent as text, hence the conversion from the numeric record
    // member.
    EXPECT_EQ(sent[0].params["hash"], md5_hex("8" + std::to_string(id.get<int64_t>()) + kPassword));
    EXPECT_FALSE(sent[0].params.contains("email")) << "only editable fields are sent";
    EXPECT_EQ(*banner_text(), "Done! / Changes saved");
    EXPECT_EQ(record(game, "username"), "nuevo77");
    EXPECT_EQ(core::playerprefs_get(game, "username"), "nuevo77");
    EXPECT_EQ(g.server().user(id.get<int64_t>())->username, "nuevo77");
    EXPECT_EQ(save->cambios_sin_guardar, 0);
    EXPECT_EQ(holds(), 0);

    game.run_frames(20);  // the banner has grown in
    std::filesystem::create_directories(ARTEFACT_DIR);
    std::string error;
    ASSERT_TRUE(game.platform().screenshot(std::string(ARTEFACT_DIR) + "/profile-saved.png", error))
        << error;
}

TEST_F(ProfileScreen, ANameInUseKeepsTheOldOneAndTheButtonStaysOn) {
    // The name must be held by someone else before the save, or the server would accept it.
    g.server().add_user("taken55", "tok-other");
    type_name("taken55");
    auto save = save_button();
    tap(save->x, save->y);
    ASSERT_TRUE(g.step_until([&] { return banner_text().has_value(); }));
    EXPECT_EQ(saves().size(), 1u);
    EXPECT_EQ(saves()[0].status, 422);
    EXPECT_EQ(*banner_text(), "Error / User in use, try a different one.");
    EXPECT_EQ(record(game, "username"), first_name);
    EXPECT_EQ(core::playerprefs_get(game, "username"), first_name);
    EXPECT_EQ(field("username")->texto, "taken55") << "the typed name stays for another try";
    // The change still counts as unsaved, which lets the second tap below send it again without
    // retyping.
    EXPECT_EQ(save->cambios_sin_guardar, 1);
    EXPECT_EQ(holds(), 0);

    // Another failure says only that the change was not saved.
    g.server().fail_next("user/update_userdata", 1, 500);
    // banner_text() reads the first banner it finds, so the old one must be gone or its text would
    // be compared instead.
    game.run_frames(200);  // the first banner folds away
    tap(save->x, save->y);
    ASSERT_TRUE(g.step_until([&] { return saves().size() == 2 && holds() == 0; }));
    EXPECT_EQ(*banner_text(), "Error / The changes could not be saved");
}

}  // namespace
}  // namespace lf::test

namespace lf::test {
namespace {

// The name and its flag are set by hand, as a rename still to be sent. Entering a room sends it; a
// failure must leave the flag up so that the next room tries again.
TEST(BackgroundRename, AFailedNameChangeIsSentAgainAtTheNextRoom) {
    OnlineGame g;
    Game& game = g.game();
    ASSERT_TRUE(g.step_until([&] { return !record(game, "id_usuario").is_null(); }));
    const int64_t id = record(game, "id_usuario").get<int64_t>();
    core::globals(game).userData["username"] = "renamed9";
    core::globals(game).updateServer.actualizar_username = true;
    g.server().fail_next("user/update_userdata", 1, 500);
    auto sends = [&] { return g.server().requests_to("user/update_userdata").size(); };
    game.world().room_goto("room_inicio");
    ASSERT_TRUE(g.step_until([&] { return sends() == 1; }));
    // Waits for the flag to be up after the failed send, so the second room is not entered before
    // the game can retry.
    ASSERT_TRUE(g.step_until([&] { return core::globals(game).updateServer.actualizar_username; }));
    EXPECT_NE(g.server().user(id)->username, "renamed9");

    game.world().room_goto("room_menu");
    ASSERT_TRUE(g.step_until([&] { return g.server().user(id)->username == "renamed9"; }));
    EXPECT_EQ(sends(), 2u);
    // The server takes the new name before the game has handled the reply, so a few frames pass
    // before the game's own state is checked.
    game.run_frames(5);
    EXPECT_FALSE(core::globals(game).updateServer.actualizar_username);
    EXPECT_EQ(core::playerprefs_get(game, "username"), "renamed9");
}

}  // namespace
}  // namespace lf::test
