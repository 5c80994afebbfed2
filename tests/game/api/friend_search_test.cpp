// The friend search screen: the keyboard it opens, the player's own name or id refused before
// anything is sent, and a typed name or id sent as a friend request to the fake server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "core/core_globals.h"
#include "core/record_member.h"
#include "engine/game.h"
#include "online_game.h"
#include "social/friend_search.h"
#include "social/user_records.h"
#include "ui/keyboard.h"
#include "ui/loading.h"
#include "ui/message_box.h"
#include "ui/text_field.h"

namespace lf::test {
namespace {

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

struct Search {
    OnlineGame g{"", {}, true};
    Game& game = g.game();
    int64_t me = 0;
    std::string my_name;

    Search() {
        EXPECT_TRUE(g.step_until([&] { return social::own_id(game).has_value(); }, 600));
        me = social::own_id(game).value_or(0);
        my_name = core::member_of(core::globals(game).userData, "username").get<std::string>();
        game.world().room_goto(social::kFriendSearchRoom);
        game.run_frames(3);
    }
    Ref<social::obj_buscaramigo> controller() {
        return game.world().first<social::obj_buscaramigo>();
    }
    // Confirms a text as the keyboard does, and waits for what follows.
    std::string confirm(const std::string& text) {
        if (auto kb = game.world().first<ui::obj_texto>()) kb->destroy();
        controller()->text_teclado = text;
        controller()->event_user(9);
        g.step_until([&] {
            auto loader = game.world().first<ui::obj_cargando>();
            return !loader || loader->cantidad_objetos_cargando == 0;
        });
        std::string said;
        for (auto& box : game.world().every<ui::obj_scr_mensaje>()) {
            said = box->txt;
            box->destroy();
        }
        return said;
    }
    size_t requests() { return g.server().requests_to("friend/add").size(); }
};

TEST(FriendSearch, TheKeyboardTakesANameOrAnId) {
    Search s;
    ASSERT_EQ(s.game.world().room_name(), social::kFriendSearchRoom);
    auto field = s.game.world().first<ui::obj_texto_clickeable>();
    ASSERT_TRUE(field);
    field->on_click();
    auto kb = s.game.world().first<ui::obj_texto>();
    ASSERT_TRUE(kb);
    EXPECT_EQ(kb->titulo, "User ID or name");
    EXPECT_EQ(kb->minimo, 1);
    EXPECT_EQ(kb->maximo, 17);
    EXPECT_EQ(kb->cualsoy, s.controller());
    s.game.run_frames(30);
    std::filesystem::create_directories(ARTEFACT_DIR);
    std::string error;
    ASSERT_TRUE(
        s.game.platform().screenshot(std::string(ARTEFACT_DIR) + "/friend-search.png", error))
        << error;
}

TEST(FriendSearch, OwnAccountRefusedOthersAsked) {
    Search s;
    FakeServer& server = s.g.server();
    const auto bea = server.add_user("Bea", "tok-bea");
    const auto caro = server.add_user("Caro", "tok-caro");
    constexpr const char* kRefused = "Do not enter your ID or username.";

    // By name, the own name in any case is refused; the own id is a name nobody has.
    EXPECT_EQ(s.confirm(upper(s.my_name)), kRefused);
    EXPECT_EQ(s.requests(), 0u);
    EXPECT_EQ(s.confirm("Bea"), "Request sent correctly");
    ASSERT_EQ(s.requests(), 1u);
    EXPECT_TRUE(server.user(bea).has_value());

    // A second request to the same player fails on the server and says so on this screen.
    EXPECT_EQ(s.confirm(std::to_string(bea)).rfind("There was an error, maybe", 0), 0u);

    // The id button: the own id is refused, another's is sent as typed.
    auto id_button = s.game.world().first<social::obj_buscar_id>();
    ASSERT_TRUE(id_button);
    id_button->on_click();
    EXPECT_EQ(s.controller()->buscarid, 1);
    EXPECT_TRUE(s.game.world().first<ui::obj_texto>());
    const size_t before = s.requests();
    EXPECT_EQ(s.confirm(std::to_string(s.me)), kRefused);
    EXPECT_EQ(s.requests(), before);
    EXPECT_EQ(s.confirm(std::to_string(caro)), "Request sent correctly");
    EXPECT_EQ(s.requests(), before + 1);
}

TEST(FriendSearch, WithoutAnAccountOnlyAToast) {
    OnlineGame g("", {"network=false"});
    Game& game = g.game();
    game.run_frames(30);
    game.world().room_goto(social::kFriendSearchRoom);
    game.run_frames(3);
    game.world().first<social::obj_buscar_id>()->on_click();
    EXPECT_FALSE(game.world().first<ui::obj_texto>());
    game.run_frames(2);
    const Toast* toast = game.platform().device().toasts().current();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->text,
              "Your user has not been created yet. Connect to the internet and try again.");
}

}  // namespace
}  // namespace lf::test
