// The challenger's popup and the rival's invitation, played out on two phones: a rejected
// challenge, a popup that runs out, and a cancelled popup whose challenge is still accepted.
#include "compete/challenge_send.h"
#include "compete/duel_fixture.h"
#include "core/record_member.h"
#include "duel_phones.h"
#include "social/invitation_balloon.h"
#include "tests/support/fake_server/fake_server.h"
#include "ui/message_box.h"

namespace lf::test {
namespace {

// B's invitation for the challenge `id`, once its buttons are there.
Ref<social::obj_globo_notificacion_duelo> invitation(Duel& d, int64_t id) {
    Ref<social::obj_globo_notificacion_duelo> found;
    d.step_until(
        [&] {
            for (auto& b : d.b->game().world().every<social::obj_globo_notificacion_duelo>())
                if (b && core::member_of(b->desafio, "_id") == Value(id) && b->boton_ok) found = b;
            return found.exists();
        },
        5 * kFps);
    return found;
}

size_t deletes(Duel& d) {
    size_t n = 0;
    for (const auto& r : d.server().requests_to(FakeServer::api_path("challenge")))
        n += r.method == "DELETE";
    return n;
}

Ref<compete::obj_cuadro_desafio_timer> send_from_online(Duel& d) {
    Phone& a = d.a;
    a.game().world().room_goto("room_online");
    d.step_until([&] { return a.room == "room_online"; }, 10);
    d.seconds(0.5);
    EXPECT_TRUE(compete::send_challenge(*a.g.caller(), Value(d.b->id), Value(kSong), "normal"));
    d.step_until([&] { return a.game().world().exists<compete::obj_cuadro_desafio_timer>(); },
                 2 * kFps);
    return a.game().world().first<compete::obj_cuadro_desafio_timer>();
}

TEST(ChallengeRoads, RejectedTimedOutAndCancelledChallengesStayOnTheirOwnSide) {
    Duel d;
    Phone& a = d.a;
    Phone& b = *d.b;

    // B rejects from its invitation, after the question; A's popup knows nothing of it.
    auto popup = send_from_online(d);
    ASSERT_TRUE(popup);
    const int opened_at = a.frame;
    const int64_t first = d.server().challenges().back().id;
    auto balloon = invitation(d, first);
    ASSERT_TRUE(balloon);
    balloon->boton_no->event_user(10);
    ASSERT_TRUE(
        d.step_until([&] { return b.game().world().exists<ui::obj_scr_mensaje_ok>(); }, kFps));
    d.seconds(0.5);
    b.game().world().first<ui::obj_scr_mensaje_ok>()->on_click();
    ASSERT_TRUE(d.step_until([&] { return d.server().challenges().empty(); }, 2 * kFps));
    EXPECT_EQ(deletes(d), 1u);
    EXPECT_TRUE(popup && !popup->closed);

    // A's popup runs its minute out: six syncs, one close, nothing sent, then the screen anew.
    ASSERT_TRUE(d.step_until([&] { return !popup || popup->closed; }, 61 * kFps));
    EXPECT_NEAR(a.frame - opened_at, compete::kPopupSeconds * kFps, 1);
    EXPECT_EQ(popup->syncs_sent, 6);
    EXPECT_EQ(a.duel().multiplayer, 0);
    EXPECT_FALSE(a.duel().id_enemigo && !a.duel().id_enemigo->is_null());
    d.seconds(1.2);
    EXPECT_FALSE(popup) << "the online screen opened afresh";
    EXPECT_EQ(a.room, "room_online");
    EXPECT_EQ(deletes(d), 1u);

    // A cancels after 5 s; the challenge stays open, and B's later acceptance brings A in.
    popup = send_from_online(d);
    ASSERT_TRUE(popup);
    const int64_t second = d.server().challenges().back().id;
    d.seconds(5);
    auto cancel = a.game().world().first<compete::obj_cancelar_duelo>();
    ASSERT_TRUE(cancel);
    cancel->on_click();
    d.step();
    EXPECT_TRUE(popup->closed);
    EXPECT_EQ(popup->syncs_sent, 0);
    EXPECT_EQ(a.duel().multiplayer, 0);
    d.seconds(1.2);
    EXPECT_EQ(a.room, "room_online");
    ASSERT_EQ(d.server().challenges().size(), 1u);
    EXPECT_EQ(d.server().challenges().back().status, "PENDING");
    EXPECT_EQ(deletes(d), 1u);

    balloon = invitation(d, second);
    ASSERT_TRUE(balloon);
    balloon->boton_ok->event_user(10);
    ASSERT_TRUE(d.step_until([&] { return a.room == "room_fixture" && b.room == "room_fixture"; },
                             5 * kFps))
        << "A in " << a.room << ", B in " << b.room;
    EXPECT_EQ(d.server().challenges().back().status, "ACCEPTED");
    EXPECT_EQ(a.duel().desafioId, Value(second));
    d.seconds(1);
    auto card = a.game().world().first<compete::obj_fixture_cancion>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->cual_cancion, kSong);
    // The closed popup had ended the duel's mode; the duel screen takes it up again, so that
    // A's song comes back here to post its score.
    EXPECT_EQ(a.duel().multiplayer, 1);
}

}  // namespace
}  // namespace lf::test
