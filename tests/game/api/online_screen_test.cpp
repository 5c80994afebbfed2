// The online screen against the fake server: a player with a request from a second game,
// friends and recently connected users sees one card per entry at its row's place, in the
// order of the server's reply; without requests the lower rows move up; the reload locks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/core_globals.h"
#include "core/record_member.h"
#include "online_game.h"
#include "social/friend_actions.h"
#include "social/friend_cards.h"
#include "social/friend_search.h"
#include "social/friend_state_button.h"
#include "social/friendship.h"
#include "social/online_avatar.h"
#include "social/online_duel.h"
#include "social/online_screen.h"
#include "social/user_records.h"
#include "ui/list_builder.h"
#include "ui/loading.h"
#include "ui/swiped_card.h"

namespace lf::test {
namespace {

int holds(Game& game) {
    auto loader = game.world().first<ui::obj_cargando>();
    return loader ? loader->cantidad_objetos_cargando : 0;
}

int64_t open_account(OnlineGame& g) {
    EXPECT_TRUE(g.step_until([&] { return social::own_id(g.game()).has_value(); }, 600));
    return social::own_id(g.game()).value_or(0);
}

std::string own_name(Game& game) {
    return core::member_of(core::globals(game).userData, "username").get<std::string>();
}

size_t syncs(OnlineGame& g) {
    return g.server().requests_to("user/private").size();
}

// Opens the online screen and waits for its first sync to end.
void open_online(OnlineGame& g) {
    g.game().world().room_goto(social::kOnlineRoom);
    ASSERT_TRUE(g.step_until([&] { return g.game().world().room_name() == social::kOnlineRoom; }));
    ASSERT_TRUE(g.step_until([&] { return holds(g.game()) == 0; }));
}

template <class T>
std::vector<Ref<T>> all(Game& game) {
    std::vector<Ref<T>> out;
    for (auto& inst : game.world().every<T>())
        out.push_back(inst);
    return out;
}

std::string card_name(const ui::obj_parent_lista& card) {
    return social::text_member(card.userData, "username");
}

// Each card of a row in its place, numbered from 1, with the row's count.
template <class Card>
std::vector<std::string> check_row(Game& game, double x0, double y0, double step) {
    std::vector<std::string> names;
    auto cards = all<Card>(game);
    for (size_t i = 0; i < cards.size(); ++i) {
        const Card& c = *cards[i];
        EXPECT_DOUBLE_EQ(c.x, x0 + step * static_cast<double>(i)) << card_name(c);
        EXPECT_DOUBLE_EQ(c.y, y0) << card_name(c);
        EXPECT_EQ(c.nro_boton, static_cast<int>(i) + 1);
        EXPECT_EQ(c.cantidad, static_cast<int>(cards.size()));
        names.push_back(card_name(c));
    }
    return names;
}

// The names of a table of user id to name, in the table's order.
std::vector<std::string> table_names(const Value& table) {
    std::vector<std::string> names;
    for (const auto& [id, name] : table.items())
        names.push_back(name.get<std::string>());
    return names;
}

TEST(OnlineScreen, RowsOfRequestsFriendsAndRecentlyConnected) {
    OnlineGame a{"", {}, true};
    const int64_t a_id = open_account(a);
    // A new name is drawn from the game's seed: another seed, another name.
    OnlineGame b{a.base(), {}, false, 1};
    const int64_t b_id = open_account(b);
    social::friend_add(*b.caller(), own_name(a.game()));
    ASSERT_TRUE(b.step_until([&] { return holds(b.game()) == 0; }));

    FakeServer& server = a.server();
    for (const char* name : {"zoe_friend", "abel_friend"})
        server.make_friends(a_id, server.add_user(name, std::string("tok-") + name));
    server.set_connected(server.add_user("dora_online", "tok-dora"), true);
    server.set_connected(a_id, true);
    server.set_connected(b_id, true);

    open_online(a);
    Game& game = a.game();
    World& w = game.world();
    auto requests = w.first<ui::obj_crea_botones_aceptar_amigos>();
    auto friends = w.first<ui::obj_muestra_amigos>();
    auto connected = w.first<ui::obj_crea_botones_ultimos_conectados>();
    ASSERT_TRUE(requests && friends && connected);
    EXPECT_EQ(requests->caption(), "Friend requests (1)");
    EXPECT_EQ(requests->cuanto, requests->y);
    EXPECT_EQ(friends->y, social::kFriendsRowY);
    EXPECT_EQ(connected->y, social::kConnectedRowY);

    EXPECT_EQ(check_row<ui::obj_boton1_aceptar_amigos>(game, requests->x - 4, requests->y, 364),
              std::vector<std::string>{own_name(b.game())});
    auto request = all<ui::obj_boton1_aceptar_amigos>(game).at(0);
    ASSERT_TRUE(request->boton_ok && request->boton_no);
    EXPECT_DOUBLE_EQ(request->boton_ok->x, request->x + 252);
    EXPECT_DOUBLE_EQ(request->boton_no->x, request->x + 90);
    EXPECT_DOUBLE_EQ(request->boton_no->y, request->y + 100);

    const core::CoreGlobals& gl = core::globals(game);
    EXPECT_EQ(check_row<ui::obj_cuadro_amigo>(game, friends->x + 80, friends->y + 60, 150),
              table_names(gl.amigos));
    EXPECT_EQ(gl.amigos.size(), 2u);

    const auto met =
        check_row<ui::obj_boton1_ultimos_conectados>(game, connected->x, connected->y, 167);
    EXPECT_EQ(met, table_names(gl.usuarios_conectados));
    EXPECT_EQ(std::count(met.begin(), met.end(), own_name(game)), 0);
    EXPECT_EQ(std::count(met.begin(), met.end(), "dora_online"), 1);
    for (auto& button : all<social::obj_acciones_amigo>(game)) {
        const bool is_b = button->user_id() == b_id;
        EXPECT_EQ(button->image_index, is_b ? social::kSolicitudRecibida : social::kSinRelacion);
    }

    a.game().run_frames(20);  // the loading overlay fades
    std::filesystem::create_directories(ARTEFACT_DIR);
    std::string error;
    EXPECT_TRUE(game.platform().screenshot(std::string(ARTEFACT_DIR) + "/online-screen.png", error))
        << error;

    // Reload: locked for 4 s after a click; the sync after it leaves one card per entry.
    auto reload = w.first<social::obj_boton_reload>();
    ASSERT_TRUE(reload);
    const size_t before = syncs(a);
    reload->on_click();
    a.game().run_frames(4 * 60 - 40);
    reload->on_click();
    a.game().run_frames(5);
    EXPECT_EQ(syncs(a), before);
    a.game().run_frames(40);
    EXPECT_EQ(reload->limit, 0);
    reload->on_click();
    ASSERT_TRUE(a.step_until([&] { return holds(game) == 0; }));
    EXPECT_EQ(syncs(a), before + 1);
    EXPECT_EQ(all<ui::obj_boton1_aceptar_amigos>(game).size(), 1u);
    EXPECT_EQ(all<social::obj_ok_aceptar_amigo>(game).size(), 1u);
    EXPECT_EQ(all<social::obj_no_aceptar_amigo>(game).size(), 1u);
    EXPECT_EQ(all<ui::obj_cuadro_amigo>(game).size(), 2u);
    EXPECT_EQ(all<social::obj_acciones_amigo>(game).size(), met.size());
    a.game().run_frames(social::kCardPartsDelay + 1);  // the friend cards' parts come later
    EXPECT_EQ(all<social::obj_boton_nuevo_duelo>(game).size(), 2u);
    EXPECT_EQ(all<social::obj_avatar_amigos>(game).size(), 1u + 2u + met.size())
        << "one avatar per card, none left from the first sync";
    for (auto& card : all<ui::obj_parent_lista>(game)) {
        ASSERT_TRUE(card->avatar) << card_name(*card);
        EXPECT_EQ(
            social::text_member(card->avatar.as<social::obj_avatar_amigos>()->userData, "username"),
            card_name(*card));
    }

    // Asked to restart (as an accepted request does), the screen opens afresh a second later
    // and syncs again at once.
    reload->event_user(social::kReloadRestartEvent);
    a.game().run_frames(58);
    EXPECT_TRUE(reload);
    a.game().run_frames(3);
    EXPECT_FALSE(reload);
    ASSERT_TRUE(a.step_until([&] { return holds(game) == 0; }));
    EXPECT_EQ(syncs(a), before + 2);
    EXPECT_EQ(all<ui::obj_cuadro_amigo>(game).size(), 2u);
}

TEST(OnlineScreen, WithoutRequestsTheLowerRowsMoveUp) {
    OnlineGame a;
    open_account(a);
    open_online(a);
    World& w = a.game().world();
    auto requests = w.first<ui::obj_crea_botones_aceptar_amigos>();
    auto friends = w.first<ui::obj_muestra_amigos>();
    auto connected = w.first<ui::obj_crea_botones_ultimos_conectados>();
    ASSERT_TRUE(requests && friends && connected);
    EXPECT_EQ(requests->caption(), "Friend requests (0)");
    EXPECT_EQ(requests->cuanto, 0);
    EXPECT_EQ(friends->y, social::kFriendsRowUpY);
    EXPECT_EQ(connected->y, social::kConnectedRowUpY);
    EXPECT_EQ(friends->caption(), "You have no friends yet");
    EXPECT_TRUE(w.first<social::obj_buscar_amigos>());
    EXPECT_TRUE(all<ui::obj_parent_lista>(a.game()).empty());
}

// Offline the screen sends nothing and takes the player home, saying why.
TEST(OnlineScreen, OfflineTheScreenSendsNothingAndGoesHome) {
    OnlineGame a;
    open_account(a);
    a.game().platform().device().set_network(false);
    const size_t before = syncs(a);
    a.game().world().room_goto(social::kOnlineRoom);
    a.game().run_frames(10);
    EXPECT_EQ(syncs(a), before);
    EXPECT_EQ(a.game().world().room_name(), "room_inicio");
    const std::string why = "Connect to the internet to play online";
    EXPECT_TRUE(std::any_of(a.lines.begin(), a.lines.end(), [&](const std::string& l) {
        return l.find(why) != std::string::npos;
    }));
}

}  // namespace
}  // namespace lf::test
