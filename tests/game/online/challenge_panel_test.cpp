// Two games on one fake server: A reaches a challenge with taps alone, from the home screen
// through the online button, B's friend card and the set-up panel, and B receives it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "compete/challenge_panel.h"
#include "compete/challenge_panel_stake.h"
#include "compete/challenge_send.h"
#include "core/core_globals.h"
#include "core/record_member.h"
#include "online_game.h"
#include "social/invitation_balloon.h"
#include "social/online_duel.h"
#include "social/online_screen.h"
#include "social/user_records.h"
#include "songs/song_card_button.h"
#include "ui/bar_buttons.h"
#include "ui/loading.h"
#include "ui/overlay.h"
#include "ui/panels.h"
#include "ui/radio_option.h"
#include "ui/swiped_card.h"

namespace lf::test {
namespace {

// One player: a game of its own, its id on the server and the taps. The two players advance only
// when their own game is stepped, so waiting on one leaves the other standing still.
struct Phone {
    OnlineGame g;
    int64_t id = 0;

    // An empty base goes to the first player, whose server address is then passed to the second.
    // The wait for an id is bounded at 600 steps. A constructor cannot use ASSERT, so after a
    // failure id is 0 and the test goes on.
    explicit Phone(const std::string& base = "", bool offscreen = false)
        : g(base, {"push_relay_poll_seconds=0"}, offscreen) {
        EXPECT_TRUE(g.step_until([&] { return social::own_id(game()).has_value(); }, 600));
        id = social::own_id(game()).value_or(0);
    }
    Game& game() { return g.game(); }
    World& world() { return game().world(); }
    std::string name() {
        return core::member_of(core::globals(game()).userData, "username").get<std::string>();
    }
    // A loader may stay in the room with nothing left to load, so its count decides and not its
    // existence. The dark overlay must be gone as well.
    bool idle() {
        auto loader = world().first<ui::obj_cargando>();
        return (!loader || loader->cantidad_objetos_cargando == 0) &&
               !world().exists<ui::obj_oscuro>();
    }
    // Takes screen coordinates, as for the bar buttons. Press and release fall in separate steps
    // so that the game sees both.
    void tap_screen(double x, double y) {
        game().input().pointer_down(0, x, y);
        game().step();
        game().input().pointer_up(0, x, y);
        game().step();
    }
    // Searches all lines gathered so far and never clears them, so it tells that a text was logged
    // but not when.
    bool said(const std::string& text) {
        for (const auto& l : g.lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    // For objects placed in the room: their position is converted through the view first, as the
    // two differ once the camera has moved.
    void tap_room(const Instance& inst) {
        const auto [sx, sy] = world().room_to_screen(inst.x, inst.y);
        tap_screen(sx, sy);
    }
};

TEST(ChallengePanel, AFriendIsChallengedByTapsFromHomeAndReceivesTheChallenge) {
    // A comes first because its server is the one that B joins through a.g.base().
    Phone a("", true);
    // Names are drawn from the wall clock's second: a second apart, they differ.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    Phone b(a.g.base());
    FakeServer& server = a.g.server();
    // Pushes reach B once its push token is on the server.
    ASSERT_TRUE(b.g.step_until([&] {
        const Value t = core::member_of(core::globals(b.game()).userData, "_gcm_token");
        return t.is_string() && !t.get<std::string>().empty() &&
               server.user(b.id)->gcm_token == t.get<std::string>();
    }));
    for (Phone* p : {&a, &b}) {
        // A new player's first start ends in the tutorial; these have been home before.
        ASSERT_TRUE(p->g.step_until([&] { return p->world().room_name() != "room_intro"; }, 600));
        p->world().room_goto("room_inicio");
        ASSERT_TRUE(p->g.step_until([&] { return p->world().room_name() == "room_inicio"; }));
    }
    // Made directly on the server, and before A opens the online screen, which shows B's friend
    // card.
    server.make_friends(a.id, b.id);

    ASSERT_TRUE(
        a.g.step_until([&] { return a.world().room_name() == "room_inicio" && a.idle(); }, 900));
    // The button is tapped at its own x and y, so it has to have arrived there first.
    a.game().run_frames(150);  // the bar buttons pop in
    auto online = a.world().first<ui::obj_boton_online>();
    ASSERT_TRUE(online);
    a.tap_screen(online->x, online->y);
    ASSERT_TRUE(a.g.step_until([&] { return a.world().room_name() == social::kOnlineRoom; }));
    ASSERT_TRUE(a.g.step_until(
        [&] { return a.world().exists<social::obj_boton_nuevo_duelo>() && a.idle(); }, 300));
    // A reference to the live duel state, not a copy, so the checks further down see what each tap
    // has changed.
    const core::DuelState& duel = core::globals(a.game()).duel;
    EXPECT_EQ(duel.multiplayer, 0);

    // B's friend card, and its challenge button.
    auto card = a.world().first<ui::obj_cuadro_amigo>();
    ASSERT_TRUE(card);
    EXPECT_EQ(social::text_member(card->userData, "username"), b.name());
    auto challenge = a.world().first<social::obj_boton_nuevo_duelo>();
    // The challenge button is tied to its card, 35 to the right of it and 20 above, so it is found
    // with whichever place the card has.
    EXPECT_DOUBLE_EQ(challenge->x, card->x + 35);
    EXPECT_DOUBLE_EQ(challenge->y, card->y - 20);
    a.tap_room(*challenge);
    a.game().run_frames(3);
    // Both values are optional and are empty until a rival is chosen, so they are checked before
    // being read.
    ASSERT_TRUE(duel.id_enemigo && duel.nombre_enemigo);
    EXPECT_EQ(*duel.id_enemigo, Value(b.id));
    EXPECT_EQ(*duel.nombre_enemigo, Value(b.name()));
    EXPECT_EQ(duel.multiplayer, 0) << "a friend card's rival leaves multiplayer as it was";
    auto panel = a.world().first<ui::obj_menu_nuevo_duelo>();
    ASSERT_TRUE(panel);
    EXPECT_DOUBLE_EQ(panel->x, kCanvasWidth / 2);
    // An x beyond the canvas width puts the card off the right edge, where it cannot take taps
    // meant for the panel.
    EXPECT_GT(card->x, kCanvasWidth) << "the row cards stand aside";

    // Without a song, "desafiar" only asks for one. A new player's one open song is chosen on
    // the song panel ("Editar", its checkbox, "continuar").
    auto send = a.world().first<compete::obj_boton_ok_seleccion_canciones>();
    ASSERT_TRUE(send);
    // A null song means that none is chosen yet, while the difficulty starts at "normal".
    EXPECT_TRUE(send->cual_cancion.is_null());
    EXPECT_EQ(send->dificultad_seleccionada, "normal");
    // The first tap on send must be refused locally: a line is logged and the server gets no
    // request.
    a.tap_room(*send);
    a.game().run_frames(3);
    EXPECT_TRUE(a.said("Select a song to play"));
    EXPECT_TRUE(server.requests_to(FakeServer::api_path("challenge")).empty());
    a.tap_room(*a.world().first<compete::obj_seleccionar_canciones_duelo>());
    auto box = a.world().first<compete::obj_checkbox>();
    ASSERT_TRUE(box);
    // The checkbox refers to its song button through a more general type. The cast gives null for
    // anything else, hence the check that follows.
    auto* song = dynamic_cast<songs::obj_boton1*>(box->cualsigo.get());
    ASSERT_TRUE(song);
    EXPECT_DOUBLE_EQ(song->x, kCanvasWidth / 2) << "the song panel is in view";
    a.tap_room(*box);
    EXPECT_EQ(box->image_index, 1);
    // The tick stores the song on the send button at once, before "continuar" is tapped.
    EXPECT_EQ(send->cual_cancion, Value(song->cual));
    auto proceed = a.world().first<compete::obj_boton_elegir_desafio>();
    a.tap_screen(proceed->x, proceed->y);
    EXPECT_DOUBLE_EQ(panel->x, kCanvasWidth / 2);
    // ". . ." is what the panel shows while no song is chosen.
    EXPECT_NE(a.world().first<compete::obj_textos_desafio>()->cancion_seleccionada, ". . .");
    auto hard = a.world().first<ui::obj_botonhard>();
    a.tap_room(*hard);
    EXPECT_EQ(send->dificultad_seleccionada, "hard");
    auto free = a.world().first<compete::obj_jugar_gratis>();
    a.tap_room(*free);
    // Playing for free hides the x3 stake, so the diamond game is chosen again before x8 is
    // tapped.
    EXPECT_FALSE(a.world().first<compete::obj_diamantes_x3>()->visible);
    a.tap_room(*a.world().first<compete::obj_jugar_diamantes>());
    auto x8 = a.world().first<compete::obj_diamantes_x8>();
    a.tap_room(*x8);
    EXPECT_EQ(a.world().first<compete::obj_seleccion_diamantes>()->cuantos_diamantes, 8);
    a.game().run_frames(30);
    std::filesystem::create_directories(ARTEFACT_DIR);
    std::string error;
    EXPECT_TRUE(a.game().platform().screenshot(
        std::string(ARTEFACT_DIR) + "/duel-challenge-panel.png", error))
        << error;

    // "desafiar": the challenge goes with the game's one wager, whatever the stake shows.
    a.tap_room(*send);
    // The timer card is the sign that the challenge has gone out, so the requests are read only
    // after it appears.
    ASSERT_TRUE(
        a.g.step_until([&] { return a.world().exists<compete::obj_cuadro_desafio_timer>(); }));
    const auto posted = server.requests_to(FakeServer::api_path("challenge"));
    // Exactly one request: the earlier tap without a song added none.
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].params["id"], Value(b.id));
    EXPECT_EQ(posted[0].params["songs"], std::to_string(song->cual));
    // "hard" is sent as "3". The wager is 15 for both bounds although the panel was left at 8.
    EXPECT_EQ(posted[0].params["difficulties"], "3");
    EXPECT_EQ(posted[0].params["diamonds_min"], "15");
    EXPECT_EQ(posted[0].params["diamonds_max"], "15");
    EXPECT_EQ(duel.fixture_cuantos_diamantes, 15);
    // The rival's card left this at 0; it is the sent challenge that sets it to 1.
    EXPECT_EQ(duel.multiplayer, 1);

    // B, resting at home, is shown the invitation.
    ASSERT_TRUE(b.g.step_until(
        [&] {
            // step_until() drives B alone, so A is stepped inside the condition to keep both games
            // running while the push travels.
            a.game().step();
            return b.world().exists<social::obj_globo_notificacion_duelo>();
        },
        600));
    auto invitation = b.world().first<social::obj_globo_notificacion_duelo>();
    // The balloon carries the same wager that A's request held, so the amount has come through the
    // server unchanged.
    EXPECT_EQ(invitation->diamantes, Value(15));
}
}  // namespace
}  // namespace lf::test
