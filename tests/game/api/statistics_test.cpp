// The statistics screen against the fake server: the player's own profile from the top bar's
// drop-down (diamonds and stars, no friend or challenge button, the sync asked), another
// player's from the friend state button of their card (name, id, online word, win rate,
// medals, and the remove and challenge buttons), a profile that fails to load, and the win
// rate of the duel figures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/core_globals.h"
#include "core/record_member.h"
#include "core/user_data.h"
#include "online_game.h"
#include "social/friend_state_button.h"
#include "social/friendship.h"
#include "social/online_screen.h"
#include "social/profile_popup.h"
#include "social/profile_popup_buttons.h"
#include "social/user_records.h"
#include "ui/list_builder.h"
#include "ui/loading.h"
#include "ui/message_box.h"
#include "ui/swiped_card.h"
#include "ui/user_badge.h"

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

void tap(Game& game, double x, double y) {
    game.input().pointer_down(0, x, y);
    game.step();
    game.input().pointer_up(0, x, y);
    game.step();
}

// Waits for the popup to show its user, the loading overlay gone.
Ref<social::obj_info_usuario> loaded_popup(OnlineGame& g) {
    Game& game = g.game();
    EXPECT_TRUE(g.step_until([&] {
        auto p = game.world().first<social::obj_info_usuario>();
        return p && p->informacion_cargada && holds(game) == 0;
    }));
    return game.world().first<social::obj_info_usuario>();
}

void keep_screenshot(Game& game, const char* name) {
    game.run_frames(20);  // the loading overlay fades
    std::filesystem::create_directories(ARTEFACT_DIR);
    std::string error;
    EXPECT_TRUE(game.platform().screenshot(std::string(ARTEFACT_DIR) + "/" + name, error)) << error;
}

// What the popup writes, top to bottom.
std::vector<std::string> shown(social::obj_info_usuario& popup) {
    std::vector<std::string> out;
    for (const auto& t : popup.texts())
        out.push_back(t.text);
    return out;
}

template <class T>
size_t count(Game& game) {
    return game.world().every<T>().size();
}

TEST(ProfilePopup, TheWinRateOfTheDuelFigures) {
    Game game;
    const struct {
        Value wins, total;
        const char* line;
    } cases[] = {
        {0, 0, "WinRate: 0%"},      {1, 2, "WinRate: 50%"},    {2, 3, "WinRate: 66.67%"},
        {1, 3, "WinRate: 33.33%"},  {1, 8, "WinRate: 12.50%"}, {4, 4, "WinRate: 100%"},
        {"1", "2", "WinRate: 50%"}, {"x", 2, "WinRate: 0%"},
    };
    int64_t id = 500;
    for (const auto& c : cases) {
        const Value r = social::serverDataToUser(
            game, Value{{"id", ++id}, {"username", "u"}, {"wins", c.wins}, {"total", c.total}});
        EXPECT_EQ(social::win_rate_line(social::number_member(r, "winrate")), c.line)
            << c.wins << " of " << c.total;
    }
}

TEST(Statistics, TheOwnProfileFromTheTopBar) {
    OnlineGame g{"", {}, true};
    Game& game = g.game();
    const int64_t me = open_account(g);
    game.world().room_goto("room_inicio");
    game.run_frames(40);
    core::setUserValue(game, "diamantes", 37);
    core::setUserValue(game, "estrellas", 12);
    auto badge = game.world().first<ui::obj_usuario>();
    ASSERT_TRUE(badge);
    tap(game, badge->x, badge->y);
    game.run_frames(20);
    auto stats = game.world().first<ui::obj_boton_estadistic>();
    ASSERT_TRUE(stats);
    const size_t syncs = g.server().requests_to("user/private").size();
    tap(game, stats->x, stats->y);
    ASSERT_TRUE(g.step_until([&] { return game.world().room_name() == social::kStatisticsRoom; }));

    auto popup = loaded_popup(g);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->soy_yo, 1);
    EXPECT_EQ(popup->amigo_id, Value(me));
    EXPECT_EQ(g.server().requests_to("user/private").size(), syncs + 1);
    EXPECT_TRUE(g.server().requests_to("user/public").empty());
    const std::string name =
        core::member_of(core::globals(game).userData, "username").get<std::string>();
    EXPECT_EQ(shown(*popup), (std::vector<std::string>{name, "ID: " + std::to_string(me), "x37",
                                                       "x12", "WinRate: 0%", "Songs completed", "0",
                                                       "Tournament medals", "0", "0", "0", "0"}))
        << "no duels yet";
    EXPECT_EQ(count<social::obj_acciones_amigo>(game), 0u);
    EXPECT_EQ(count<social::obj_boton_popup_nuevo_duelo>(game), 0u);
    auto avatar = game.world().first<social::obj_avatar_estadisticas>();
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->statusSprite, game.sprites().find("spr_estado_usuario_grande"));
    EXPECT_DOUBLE_EQ(avatar->x, popup->x + 75);
    EXPECT_DOUBLE_EQ(avatar->y, popup->y + 122);
    keep_screenshot(game, "statistics-room.png");

    // A long name moves the name and the id line down by its wrapped height.
    const double one_line = popup->name_shift();
    popup->amigo_nombre = "Maximiliana Esperanza de los Rios Altos del Valle";
    EXPECT_GT(popup->name_shift(), one_line * 1.5);

    // Closing: once only, the avatar folds, the popup is gone half a second later.
    popup->event_user(social::kProfileCloseEvent);
    EXPECT_EQ(popup->untween, 1);
    social::scr_ocultar_info(game);
    game.run_frames(29);
    EXPECT_TRUE(popup);
    game.run_frames(2);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(avatar);
}

TEST(Statistics, AnotherPlayersProfileFromTheirCard) {
    OnlineGame g{"", {}, true};
    Game& game = g.game();
    const int64_t me = open_account(g);
    FakeServer& server = g.server();
    UserSeed seed;
    seed.wins = 1;
    seed.total = 2;
    seed.songs_completed = 7;
    seed.tournaments = {2, 1, 0, 5};
    const int64_t bea = server.add_user("bea_stats", "tok-bea", seed);
    server.make_friends(me, bea);
    server.set_connected(me, true);
    server.set_connected(bea, true);

    // The recently-connected card of a friend shows View: it opens her profile.
    game.world().room_goto(social::kOnlineRoom);
    ASSERT_TRUE(g.step_until([&] {
        return game.world().room_name() == social::kOnlineRoom && holds(game) == 0 &&
               count<ui::obj_boton1_ultimos_conectados>(game) > 0;
    }));
    Ref<social::obj_acciones_amigo> view;
    for (auto& b : game.world().every<social::obj_acciones_amigo>())
        if (b->user_id() == bea) view = b;
    ASSERT_TRUE(view);
    EXPECT_EQ(view->image_index, social::kAmigo);
    view->on_click();
    ASSERT_TRUE(g.step_until([&] { return game.world().room_name() == social::kStatisticsRoom; }));
    EXPECT_EQ(core::globals(game).user_id_request_actual, Value(bea));

    auto popup = loaded_popup(g);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->soy_yo, 0);
    ASSERT_EQ(server.requests_to("user/public").size(), 1u);
    EXPECT_EQ(shown(*popup), (std::vector<std::string>{"bea_stats", "ID: " + std::to_string(bea),
                                                       "WinRate: 50%", "Songs completed", "7",
                                                       "Tournament medals", "2", "1", "0", "5"}))
        << "no diamonds or stars of hers";
    EXPECT_EQ(popup->userData["is_connected"], Value(true));
    EXPECT_EQ(popup->es_amigo, Value(true));

    // A friend: the remove control at the popup's top right, the challenge button below.
    auto state = game.world().first<social::obj_acciones_amigo_estadisticas>();
    auto duel = game.world().first<social::obj_boton_popup_nuevo_duelo>();
    ASSERT_TRUE(state && duel);
    EXPECT_EQ(state->image_index, social::kAmigo);
    EXPECT_LT(state->depth, popup->depth);
    EXPECT_LE(state->bbox().right, 360) << "on screen";
    EXPECT_DOUBLE_EQ(duel->y, popup->y + 550);
    EXPECT_LT(duel->depth, popup->depth);
    keep_screenshot(game, "profile-popup.png");

    // Removing her asks first; OK unfriends, and the control becomes Add below the popup.
    tap(game, state->x, state->y);
    game.run_frames(20);
    auto ok = game.world().first<ui::obj_scr_mensaje_ok>();
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->box->txt, "Do you really want to delete this friend?");
    ok->on_click();
    ASSERT_TRUE(g.step_until(
        [&] { return state->image_index == double{social::kSinRelacion} && holds(game) == 0; }));
    EXPECT_EQ(server.requests_to("friend/unfriend").size(), 1u);
    EXPECT_DOUBLE_EQ(state->y, popup->y + 630);

    // The challenge button takes her to the online screen as the rival.
    game.run_frames(20);  // the remove's own message is answered first
    auto said = game.world().first<ui::obj_scr_mensaje_ok>();
    ASSERT_TRUE(said);
    EXPECT_EQ(said->box->txt, "Friend deleted correctly");
    said->on_click();
    game.run_frames(30);
    tap(game, duel->x, duel->y);
    game.step();
    EXPECT_EQ(game.world().room_name(), social::kOnlineRoom);
    const core::DuelState& d = core::globals(game).duel;
    EXPECT_EQ(d.id_enemigo, std::optional<Value>(Value(bea)));
    EXPECT_EQ(d.nombre_enemigo, std::optional<Value>(Value("bea_stats")));
}

TEST(Statistics, AProfileThatCannotBeLoadedGoesHome) {
    OnlineGame g;
    Game& game = g.game();
    open_account(g);
    game.world().room_goto("room_inicio");
    game.run_frames(40);
    FakeServer& server = g.server();
    const int64_t cleo = server.add_user("cleo", "tok-cleo");
    const struct {
        const char* what;
        int64_t id;
        int status;  // of a reply put in the server's place; 0: none
        const char* body;
    } cases[] = {
        {"the server fails", cleo, 500, ""},
        {"an unknown user", 999999, 0, ""},
        {"a reply without the user's id", cleo, 200, "{\"username\":\"cleo\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.status) server.fail_next("user/public", 1, c.status, c.body);
        social::scr_mostrar_info_usuario(game, Value(std::to_string(c.id)));
        ASSERT_TRUE(
            g.step_until([&] { return game.world().room_name() == social::kStatisticsRoom; }));
        ASSERT_TRUE(g.step_until([&] { return game.world().room_name() == "room_inicio"; }));
        game.step();
        EXPECT_EQ(holds(game), 0);
        auto box = game.world().first<ui::obj_scr_mensaje>();  // told at home
        ASSERT_TRUE(box);
        EXPECT_EQ(box->txt, "There was an error, try again in a few seconds.");
        box->destroy();
        game.step();
    }
    // An id that is not a number goes nowhere.
    social::scr_mostrar_info_usuario(game, Value("12ab"));
    game.step();
    EXPECT_EQ(game.world().room_name(), "room_inicio");
}

}  // namespace
}  // namespace lf::test
