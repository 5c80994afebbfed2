// The user/private sync: the social tables rebuilt from the fake server's reply, the friend
// badge counted once per request, and replies that are newer, or lack parts, handled without
// losing what the last sync left.
#include <gtest/gtest.h>

#include <string>

#include "core/controllers.h"
#include "core/core_globals.h"
#include "core/czoapi.h"
#include "core/playerprefs.h"
#include "core/record_member.h"
#include "core/user_data.h"
#include "online_game.h"
#include "social/czoapi_user.h"
#include "social/private_sync.h"
#include "social/user_records.h"
#include "ui/loading.h"

namespace lf::test {
namespace {

Value record(Game& game, const char* key) {
    return core::member_of(core::globals(game).userData, key);
}

int holds(Game& game) {
    auto loader = game.world().first<ui::obj_cargando>();
    return loader ? loader->cantidad_objetos_cargando : 0;
}

// A game whose background creation made its account on the fake server.
struct Synced {
    OnlineGame g;
    int64_t me = 0;
    Synced() {
        EXPECT_TRUE(g.step_until([&] { return !record(g.game(), "id_usuario").is_null(); }));
        me = record(g.game(), "id_usuario").get<int64_t>();
    }
    // One sync from a screen that opened a hold for it; true when it was applied.
    bool sync() {
        ui::scr_cargar(g.game(), "Loading");
        bool failed = false;
        const size_t before = g.server().requests_to("user/private").size();
        social::czoapi_user_get_private_data(
            *g.caller(), social::scr_callback_user_get_private_data,
            [&](Instance&, int, const std::string&, const std::string&) { failed = true; });
        return g.step_until([&] {
            return failed ||
                   (g.server().requests_to("user/private").size() > before && holds(g.game()) == 0);
        }) && !failed;
    }
};

TEST(PrivateSync, RebuildsTheTablesFromTheServersReply) {
    Synced s;
    Game& game = s.g.game();
    FakeServer& server = s.g.server();
    UserSeed online;
    online.connected = true;
    online.wins = 3;
    online.total = 4;
    const auto ana = server.add_user("Ana", "tok-ana", online);
    const auto bea = server.add_user("Bea", "tok-bea");
    const auto caro = server.add_user("Caro", "tok-caro", online);
    server.make_friends(s.me, ana);
    server.make_friends(s.me, bea);
    server.add_friend_request(caro, s.me);
    server.set_connected(s.me, true);
    core::setUserValue(game, "canciones_completadas", 5);

    ASSERT_TRUE(s.sync());
    core::CoreGlobals& g = core::globals(game);
    social::SocialTables& t = social::social_tables(game);
    EXPECT_EQ(g.cantidad_amigos, 2);
    EXPECT_EQ(t.array_amigos, (Value{"Ana", "Bea"}));
    EXPECT_EQ(g.amigos, (Value{{std::to_string(ana), "Ana"}, {std::to_string(bea), "Bea"}}));
    ASSERT_EQ(t.array_solicitudes.size(), 1u);
    EXPECT_EQ(t.array_solicitudes[0]["id"], caro);
    EXPECT_EQ(g.friendsNotificationsUnread, 1);
    EXPECT_EQ(core::playerprefs_get(game, "friends_notifications_unread"), 1);
    // The player is listed as connected: skipped, yet counted.
    EXPECT_EQ(g.cantidad_usuarios_conectados, 3);
    EXPECT_FALSE(g.usuarios_conectados.contains(std::to_string(s.me)));
    EXPECT_TRUE(g.usuarios_conectados.contains(std::to_string(ana)));

    const Value a = social::getUserData(game, ana);
    EXPECT_EQ(a["es_amigo"], true);
    EXPECT_EQ(a["duelos_perdidos"], 1);
    EXPECT_DOUBLE_EQ(a["winrate"].get<double>(), 75.0);
    EXPECT_TRUE(social::isUserConnected(game, ana));
    EXPECT_FALSE(social::isUserConnected(game, bea));
    const Value c = social::getUserData(game, caro);
    EXPECT_EQ(c["solicitud_recibida"], 1);
    EXPECT_EQ(c["es_amigo"], false);
    // The player's own map writes the player record itself.
    EXPECT_EQ(record(game, "canciones_completadas"), 5);
    EXPECT_EQ(record(game, "is_connected"), true);
    EXPECT_EQ(core::playerprefs_get(game, "mis_totales_" + std::to_string(s.me)), 0);
    EXPECT_EQ(core::held_controller<core::obj_czoapi>(game)->sistemaIniciadoCorrectamente, 1);

    // A request still open at the next sync is not counted again; Ana went offline, yet
    // shows online until the sync after, as friends come before the connected list.
    server.set_connected(ana, false);
    ASSERT_TRUE(s.sync());
    EXPECT_EQ(g.friendsNotificationsUnread, 1);
    EXPECT_TRUE(social::isUserConnected(game, ana));
    ASSERT_TRUE(s.sync());
    EXPECT_FALSE(social::isUserConnected(game, ana));
}

// The reply of a server with one friend, one open request and two challenges.
Value reply_for(int64_t me, const Value& version = "3") {
    const Value confrontation = {{"id", 70},
                                 {"song", 2},
                                 {"difficulty", 3},
                                 {std::to_string(me) + "_score", 900},
                                 {"55_score", 1200}};
    return Value{{"engine_version", version},
                 {"actual_date", 1700000000},
                 {"user",
                  {{"id", me},
                   {"username", "Server Name"},
                   {"wins", 1},
                   {"total", 2},
                   {"tournaments", {{"win_1", 1}, {"win_2", 0}, {"win_3", 2}, {"total", 6}}},
                   {"friends", {{{"id", 55}, {"username", "Rival"}, {"wins", 0}, {"total", 0}}}},
                   {"friend_requests", Value::array()},
                   {"challenges",
                    {{{"id", 9},
                      {"status", "PENDING"},
                      {"diamonds_min", 15},
                      {"sender", {{"id", 55}, {"username", "Rival"}}},
                      {"recipient", {{"id", me}, {"username", "Server Name"}}},
                      {"confrontations", {confrontation}}},
                     {{"id", 10}, {"status", "PENDING"}, {"confrontations", Value::array()}}}}}},
                 {"connected", Value::array()}};
}

// Runs the sync's ok callback on a reply, as the caller that opened one hold.
void apply_reply(OnlineGame& g, const Value& reply) {
    ui::scr_cargar(g.game(), "Loading");
    social::scr_callback_user_get_private_data(*g.caller(), reply);
}

TEST(PrivateSync, AppliesAKnownVersionAndStopsAtANewerOne) {
    struct Case {
        Value version;
        bool applied;
    };
    Synced s;
    Game& game = s.g.game();
    const Case cases[] = {{Value("4"), false}, {Value("3.1"), false}, {Value("10"), false},
                          {Value(4), false},   {Value("3"), true},    {Value("2"), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version.dump());
        core::globals(game).userData["username"] = "Local Name";
        apply_reply(s.g, reply_for(s.me, c.version));
        EXPECT_EQ(record(game, "username"), c.applied ? "Server Name" : "Local Name");
        EXPECT_EQ(holds(game), 0) << "the asker's hold is released either way";
        if (!c.applied) {
            EXPECT_TRUE(game.world().room_change_pending());
        }
        game.run_frames(2);
    }
    // The last challenge with a confrontation is the current one.
    const Value& d = social::social_tables(game).desafioStruct;
    EXPECT_EQ(d["_id"], 9);
    EXPECT_EQ(d["_adversarioId"], 55);
    EXPECT_EQ(d["_adversarioUsername"], "---");
    EXPECT_EQ(d["_songNumber"], 2);
    EXPECT_EQ(d["_confrontationId"], 70);
    EXPECT_EQ(d["_dificultad"], 3);
    EXPECT_EQ(d["_puntajeAdversario"], 1200);
    EXPECT_EQ(d["_puntajePropio"], 900);
    EXPECT_EQ(social::social_tables(game).cantidad_desafios, 2);
    EXPECT_EQ(core::globals(game).duel.desafioId, 9);
    EXPECT_EQ(core::playerprefs_get(game, "mi_win3_" + std::to_string(s.me)), 2);
}

TEST(PrivateSync, AReplyLackingPartsIsAppliedAsFarAsItGoes) {
    Synced s;
    Game& game = s.g.game();
    apply_reply(s.g, reply_for(s.me));
    ASSERT_EQ(core::globals(game).cantidad_amigos, 1);

    Value lacking = reply_for(s.me);
    lacking.erase("engine_version");
    lacking["user"].erase("friends");
    lacking["user"].erase("tournaments");
    lacking["user"]["challenges"] = "not a list";
    lacking["user"]["friend_requests"] = {{{"id", "x1"}}, {{"id", 77}, {"username", "Nora"}}};
    lacking["connected"] = {{{"id", 88}, {"username", "Omar"}}};
    const size_t lines = s.g.lines.size();
    apply_reply(s.g, lacking);
    EXPECT_EQ(holds(game), 0);
    // What the reply lacks keeps the last sync's content; what it has is applied.
    EXPECT_EQ(core::globals(game).cantidad_amigos, 1);
    EXPECT_EQ(social::social_tables(game).desafioStruct["_id"], 9);
    ASSERT_EQ(social::social_tables(game).array_solicitudes.size(), 1u);
    EXPECT_EQ(social::getUserData(game, 77)["username"], "Nora");
    EXPECT_EQ(social::getUserData(game, 88)["win_1"], 0) << "no tournaments: zeros";
    int logged = 0;
    for (size_t i = lines; i < s.g.lines.size(); ++i)
        logged += s.g.lines[i].find("The sync reply has no") != std::string::npos;
    EXPECT_EQ(logged, 4) << "engine_version, friends, tournaments, challenges";

    apply_reply(s.g, Value("garbage"));
    EXPECT_EQ(holds(game), 0);
    EXPECT_EQ(core::globals(game).cantidad_amigos, 1);
}

}  // namespace
}  // namespace lf::test
