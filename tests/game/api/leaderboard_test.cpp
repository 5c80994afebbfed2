// Song leaderboards against one fake server: two phones post their scores on the same song
// and difficulty, the end screen shows each one's place, and the popup opened from it lists the
// rows best first with the player's own row standing out. A screenshot of the podium is kept.
#include <gtest/gtest.h>

#include <filesystem>

#include "compete/leaderboard.h"
#include "core/core_globals.h"
#include "core/czoapi_transport.h"
#include "core/record_member.h"
#include "online_game.h"
#include "social/czoapi_user.h"
#include "social/private_sync.h"
#include "social/request_errors.h"
#include "social/user_records.h"
#include "songs/play/play_driver.h"
#include "songs/play/play_globals.h"
#include "songs/play/play_state.h"
#include "songs/play/position_label.h"
#include "songs/script_commands.h"
#include "ui/avatar.h"
#include "ui/loading.h"
#include "ui/message_box.h"
#include "ui/popup_parts.h"
#include "ui/popup_ranking.h"

namespace lf::test {
namespace {

constexpr int kSong = 2;

Value member(Game& game, const char* key) {
    return core::member_of(core::globals(game).userData, key);
}

bool has_account(OnlineGame& g) {
    return g.step_until([&] { return !member(g.game(), "id_usuario").is_null(); });
}

void tap(Game& game, double x, double y) {
    game.input().pointer_down(0, x, y);
    game.step();
    game.input().pointer_up(0, x, y);
    game.step();
}

// Plays the song on hard and ends it with `score`; returns the end screen's label once the
// post is answered.
Ref<songs::obj_puesto_fin_cancion> play_for(OnlineGame& g, int score) {
    Game& game = g.game();
    EXPECT_FALSE(songs::start_song(game, {std::to_string(kSong), "hard"}));
    if (!g.step_until([&] { return bool(songs::play_state(game).driver); }, 30)) return {};
    game.run_frames(10);
    songs::play_globals(game).puntaje = score;
    songs::play_state(game).driver->alarm[songs::kEndAlarm] = 1;
    Ref<songs::obj_puesto_fin_cancion> label;
    g.step_until(
        [&] {
            label = game.world().first<songs::obj_puesto_fin_cancion>();
            return label && label->puntaje_enviado;
        },
        60 * 10);
    return label;
}

Ref<ui::obj_move_view_ranking> filled_list(OnlineGame& g) {
    Ref<ui::obj_move_view_ranking> list;
    g.step_until(
        [&] {
            list = g.game().world().first<ui::obj_move_view_ranking>();
            return list && list->listo;
        },
        60);
    return list;
}

TEST(Leaderboard, TwoPhonesPostAndTheSecondBestSeesItsPlaceAndTheRows) {
    OnlineGame a("", {}, true);
    OnlineGame b(a.base());
    ASSERT_TRUE(has_account(a));
    // The second phone draws the same new name as the first, so it signs in as Bea instead.
    b.game().run_frames(120);
    const auto bea = a.server().add_user("Bea", "tok-bea");
    Value& b_record = core::globals(b.game()).userData;
    b_record["username"] = "Bea";
    b_record["api_token"] = "tok-bea";
    b_record["id_usuario"] = bea;
    // Someone online at A's next sync: their row shows connected.
    const auto cleo = a.server().add_user("Cleo", "tok-cleo");
    a.server().set_connected(cleo, true);
    a.server().add_board_score(kSong, 3, cleo, 3000);

    auto b_label = play_for(b, 7000);
    ASSERT_TRUE(b_label);
    EXPECT_EQ(b_label->puesto, "POS #1");
    auto label = play_for(a, 5000);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->puesto, "POS #2");
    social::czoapi_user_get_private_data(*a.caller(), social::scr_callback_user_get_private_data,
                                         social::scr_callback_error_sin_mensaje);
    ASSERT_TRUE(a.step_until([&] { return social::isUserConnected(a.game(), cleo); }));

    Game& game = a.game();
    a.server().clear_requests();
    a.game().run_frames(70);  // the end screen has laid out its buttons
    std::filesystem::create_directories(ARTEFACT_DIR);
    std::string error;
    ASSERT_TRUE(
        game.platform().screenshot(std::string(ARTEFACT_DIR) + "/end-screen-position.png", error))
        << error;
    tap(game, label->x, label->y);
    auto list = filled_list(a);
    ASSERT_TRUE(list);
    const auto gets = a.server().requests_to(FakeServer::api_path("score"));
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_EQ(gets[0].method, "GET");
    EXPECT_FALSE(gets[0].params.contains("api_token")) << gets[0].query;
    EXPECT_EQ(gets[0].params["song"], std::to_string(kSong));
    EXPECT_EQ(gets[0].params["difficulty"], "3");
    EXPECT_EQ(gets[0].params["limit"], "100");
    EXPECT_EQ(gets[0].params["order"], "desc");

    ASSERT_EQ(list->maximo, 2);
    const auto& rows = list->arrayTopPlayersStructs;
    EXPECT_EQ(rows[0].userScore, 7000);
    EXPECT_EQ(rows[0].id_usuario, bea);
    EXPECT_TRUE(rows[0].is_connected) << "B posted just before A's sync";
    EXPECT_EQ(rows[1].userScore, 5000);
    EXPECT_EQ(rows[1].username, member(game, "username"));
    EXPECT_TRUE(rows[1].is_connected) << "the player's own row";
    EXPECT_EQ(rows[2].username, "Cleo");
    EXPECT_TRUE(rows[2].is_connected);
    EXPECT_EQ(list->mis_posiciones, std::vector<int>{1});
    EXPECT_EQ(list->row_colour(1), 0xFFFF00) << "the player's own row is cyan";
    EXPECT_EQ(list->row_colour(0), kWhite);
    EXPECT_FALSE(game.world().exists<ui::obj_cargando>()) << "the loading hold is released";

    a.game().run_frames(40);  // the band has darkened, the avatars are made
    EXPECT_EQ(game.world().every<ui::obj_avatar_ranking>().size(), 3u);
    ASSERT_TRUE(
        game.platform().screenshot(std::string(ARTEFACT_DIR) + "/leaderboard-podium.png", error))
        << error;
}

// The fake server keeps every row; the game asks for and shows the first 100, numbered on.
TEST(Leaderboard, OfManyStoredRowsTheFirstHundredCome) {
    OnlineGame g("", {}, true);
    ASSERT_TRUE(has_account(g));
    for (int i = 0; i < 150; ++i) {
        const std::string name = "Player" + std::to_string(i);
        g.server().add_board_score(kSong, 1, g.server().add_user(name, "tok-" + name), 1000 + i);
    }
    Game& game = g.game();
    ASSERT_FALSE(songs::start_song(game, {std::to_string(kSong), "easy"}));
    game.step();
    ui::openPopupRanking(*g.caller(), kSong, 1);
    auto list = filled_list(g);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->maximo, 99);
    EXPECT_EQ(list->arrayTopPlayersStructs.front().userScore, 1149);
    EXPECT_EQ(list->arrayTopPlayersStructs.back().userScore, 1050);
    EXPECT_TRUE(list->mis_posiciones.empty());
    EXPECT_EQ(list->row_colour(3), core::globals(game).palette.color_azul_violet);
    game.run_frames(2);
    EXPECT_DOUBLE_EQ(list->drag.yfinal, list->ystart + 80 * 100);
    EXPECT_DOUBLE_EQ(game.world().first<ui::obj_listado_ranking>()->alto, 80 * 100 + 320);
}

// A failed request: the error box, the hold released, the popup gone. A reply that comes after
// the popup was closed is dropped, and its hold released too.
TEST(Leaderboard, AFailedOrLateReplyLeavesNoPopupAndNoHold) {
    OnlineGame g;
    ASSERT_TRUE(has_account(g));
    Game& game = g.game();
    World& w = game.world();
    w.room_goto("room_inicio");
    game.step();
    g.server().fail_next("score", 1, 500);
    ui::openPopupRanking(*g.caller(), kSong, 2);
    EXPECT_TRUE(w.exists<ui::obj_cargando>());
    ASSERT_TRUE(g.step_until([&] { return !w.exists<ui::obj_cargando>(); }));
    EXPECT_TRUE(w.exists<ui::obj_scr_mensaje>());
    game.run_frames(30);
    EXPECT_FALSE(w.exists<ui::obj_ranking_popup>());
    EXPECT_FALSE(w.exists<ui::obj_move_view_ranking>());

    for (auto& box : w.every<ui::obj_scr_mensaje>())
        box->destroy();
    ui::openPopupRanking(*g.caller(), kSong, 2);
    ui::closePopupRanking(game, 1);
    EXPECT_TRUE(w.exists<ui::obj_cargando>()) << "the overlay waits for the reply";
    ASSERT_TRUE(g.step_until([&] { return !w.exists<ui::obj_cargando>(); }));
    EXPECT_FALSE(core::czoapi_globals(game).llamaranking);
    EXPECT_FALSE(w.exists<ui::obj_scr_mensaje>());
}

TEST(Leaderboard, TheHeaderTimeHasTwoDigitSeconds) {
    EXPECT_EQ(compete::header_minutes("3"), "03");
    EXPECT_EQ(compete::header_minutes("-"), "-");
    EXPECT_EQ(compete::header_seconds("7"), "07");
    EXPECT_EQ(compete::header_seconds("42"), "42");
    EXPECT_EQ(compete::header_seconds("-"), "-");
}

}  // namespace
}  // namespace lf::test
