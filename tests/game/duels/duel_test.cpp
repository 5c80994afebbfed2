// Two phones on one fake server play a duel: A challenges B, B accepts, both play the song
// and post their scores, and each fixture settles the result from the server's readings.
#include "compete/duel_fixture.h"
#include "compete/duel_result.h"
#include "core/record_member.h"
#include "duel_phones.h"
#include "social/invitation_balloon.h"
#include "tests/support/fake_server/fake_server.h"

namespace lf::test {
namespace {

TEST(Duel, TheWinnerIsCreditedTheWagerOnceAndTheLoserIsOfferedARematch) {
    Duel d(true);
    Phone& a = d.a;
    Phone& b = *d.b;
    const long long a_before = a.diamonds(), b_before = b.diamonds();
    d.challenge_and_accept();
    const auto& posted = d.server().requests_to(FakeServer::api_path("challenge"));
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].params["difficulties"], "2");
    EXPECT_EQ(posted[0].params["diamonds_min"], "15");
    EXPECT_EQ(posted[0].params["diamonds_max"], "15");

    // Before the song: the card of the duel, then the song 7.7 s after entering.
    d.seconds(1);
    auto card = a.game().world().first<compete::obj_fixture_cancion>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->dificultad, "NORMAL");
    EXPECT_EQ(card->cual_cancion, kSong);
    a.screenshot("duel-fixture-before-song.png");
    ASSERT_TRUE(d.in_song(a));
    ASSERT_TRUE(d.in_song(b));
    EXPECT_EQ(a.entered_song - a.entered_fixture, 462);
    EXPECT_EQ(b.entered_song - b.entered_fixture, 462);

    a.end_song(5000);
    b.end_song(3000);
    ASSERT_TRUE(d.both_see_results());
    d.seconds(4);  // the count up of the wager
    EXPECT_EQ(a.diamonds(), a_before + 15);
    EXPECT_EQ(b.diamonds(), b_before);
    EXPECT_FALSE(a.game().world().exists<compete::obj_revancha_duelo>());
    EXPECT_TRUE(b.game().world().exists<compete::obj_revancha_duelo>());
    EXPECT_EQ(d.server().requests_to(FakeServer::api_path("confrontation")).size(), 2u);
    a.screenshot("duel-result-won.png");
    d.seconds(5);
    EXPECT_EQ(a.diamonds(), a_before + 15) << "the wager is credited once";
}

// Both songs end below the floor: both post 2, both see a tie, nobody is credited.
TEST(Duel, ATieByTheFloorCreditsNobodyAndOffersBothARematch) {
    Duel d;
    Phone& a = d.a;
    Phone& b = *d.b;
    const long long a_before = a.diamonds(), b_before = b.diamonds();
    d.both_in_song();
    a.end_song(0);
    b.end_song(1);
    ASSERT_TRUE(d.both_see_results());
    d.seconds(4);
    for (Phone* p : {&a, &b}) {
        auto panel = p->game().world().first<compete::obj_elganador>();
        EXPECT_TRUE(panel->empate.is_boolean());
        EXPECT_FALSE(panel->gano_local_user);
        EXPECT_EQ(panel->usuario_ganador, "");
        EXPECT_TRUE(p->game().world().exists<compete::obj_revancha_duelo>());
        EXPECT_EQ(p->duel().fixture_score_yo, 2);
        EXPECT_EQ(p->duel().fixture_score_enemigo, 2);
    }
    const Confrontation f = d.server().challenges().front().confrontations.front();
    EXPECT_EQ(f.sender_score, 2);
    EXPECT_EQ(f.recipient_score, 2);
    EXPECT_EQ(a.diamonds(), a_before);
    EXPECT_EQ(b.diamonds(), b_before);
}

// B posts first; A's first reading comes `gap` server seconds later.
void rival_posted_first(int gap) {
    Duel d;
    Phone& a = d.a;
    Phone& b = *d.b;
    const long long a_before = a.diamonds(), b_before = b.diamonds();
    d.both_in_song();
    d.server_clock = false;
    b.end_song(4000);
    ASSERT_TRUE(d.step_until(
        [&] { return d.server().challenges().front().confrontations.front().recipient_posted; },
        20 * kFps));
    d.server().set_time(d.updated_at() + gap);
    a.end_song(3000);
    if (gap < compete::kLostByTimeSeconds) {
        ASSERT_TRUE(d.both_see_results());
        d.seconds(4);
        EXPECT_EQ(b.diamonds(), b_before + 15);
        EXPECT_EQ(a.diamonds(), a_before);
        return;
    }
    ASSERT_TRUE(d.step_until(
        [&] { return a.game().world().exists<compete::obj_perdiste_x_tiempo>(); }, 20 * kFps));
    EXPECT_FALSE(d.server().challenges().front().confrontations.front().sender_posted)
        << "a loss by time posts nothing";
    EXPECT_EQ(a.duel().multiplayer, 1);
    EXPECT_FALSE(a.game().world().exists<compete::obj_elganador>());
    EXPECT_FALSE(a.game().world().exists<compete::obj_revancha_duelo>());
    // B waits out its counter and ends without A's score.
    ASSERT_TRUE(d.step_until(
        [&] { return b.game().world().exists<compete::obj_volver_inicio_fixture>(); }, 60 * kFps));
    EXPECT_TRUE(b.said("err_enviando_punt"));
    EXPECT_FALSE(b.game().world().exists<compete::obj_elganador>());
    EXPECT_EQ(a.diamonds(), a_before);
    EXPECT_EQ(b.diamonds(), b_before);
}

TEST(Duel, AReadingOfARivalScore42SecondsOldGivesAResult) {
    rival_posted_first(42);
}

TEST(Duel, AReadingOfARivalScore43SecondsOldIsALossByTime) {
    rival_posted_first(43);
}

// B leaves its song: A posts, reads every 8 s and gives up 46 s after its counter appeared.
TEST(Duel, ARivalWhoNeverPlaysLeavesTheMissingScoreMessage) {
    Duel d;
    Phone& a = d.a;
    Phone& b = *d.b;
    const long long a_before = a.diamonds();
    d.both_in_song();
    b.game().world().room_goto("room_inicio");
    a.end_song(5000);
    ASSERT_TRUE(
        d.step_until([&] { return a.game().world().exists<compete::obj_esperando>(); }, 10 * kFps));
    const int counter_at = a.frame;
    ASSERT_TRUE(d.step_until(
        [&] { return a.game().world().exists<compete::obj_volver_inicio_fixture>(); }, 50 * kFps));
    const int after = a.frame - counter_at;
    EXPECT_GE(after, 46 * kFps);
    EXPECT_LE(after, 46 * kFps + 10) << "one last reading, then the end";
    EXPECT_TRUE(a.said("err_enviando_punt"));
    EXPECT_EQ(a.duel().multiplayer, 0);
    EXPECT_TRUE(d.server().challenges().front().confrontations.front().sender_posted);
    EXPECT_FALSE(a.game().world().exists<compete::obj_elganador>());
    EXPECT_EQ(a.diamonds(), a_before);
}

// The loser asks for a rematch from the result: the same song and difficulty to the same
// rival. Its song waits while the popup syncs; the rival accepts from its invitation and both
// play it.
TEST(Duel, ARematchWaitsForTheRivalAndIsPlayed) {
    Duel d;
    Phone& a = d.a;
    Phone& b = *d.b;
    d.both_in_song();
    a.end_song(5000);
    b.end_song(3000);
    ASSERT_TRUE(d.step_until([&] { return b.game().world().exists<compete::obj_revancha_duelo>(); },
                             40 * kFps));
    d.seconds(3);
    const long long b_before = b.diamonds();
    b.game().world().first<compete::obj_revancha_duelo>()->event_user(10);
    ASSERT_TRUE(d.step_until(
        [&] { return b.game().world().exists<compete::obj_cuadro_desafio_timer>(); }, 2 * kFps));
    const auto sent = d.server().requests_to(FakeServer::api_path("challenge"));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].params["id"], a.id);
    EXPECT_EQ(sent[1].params["songs"], std::to_string(kSong));
    EXPECT_EQ(sent[1].params["difficulties"], "2");
    EXPECT_EQ(sent[1].params["diamonds_min"], "15");
    EXPECT_EQ(sent[1].params["diamonds_max"], "15");
    const int64_t rematch = d.server().challenges().back().id;

    // The popup's syncs come and go; no song starts before A answers.
    const int b_song_before = b.entered_song;
    d.seconds(21);
    EXPECT_EQ(b.room, "room_fixture");
    EXPECT_EQ(b.entered_song, b_song_before);
    EXPECT_GE(b.game().world().first<compete::obj_cuadro_desafio_timer>()->syncs_sent, 2);

    // A's invitation shows over its result, and A accepts the rematch there.
    Ref<social::obj_globo_notificacion_duelo> balloon;
    ASSERT_TRUE(d.step_until(
        [&] {
            balloon = a.game().world().first<social::obj_globo_notificacion_duelo>();
            return balloon && balloon->boton_ok;
        },
        5 * kFps));
    EXPECT_EQ(core::member_of(balloon->desafio, "_id"), Value(rematch));
    balloon->boton_ok->event_user(10);
    ASSERT_TRUE(d.step_until([&] { return b.entered_song != b_song_before; }, 20 * kFps));
    ASSERT_TRUE(d.in_song(a));
    a.end_song(2000);
    b.end_song(6000);
    ASSERT_TRUE(d.both_see_results());
    d.seconds(4);
    EXPECT_EQ(d.server().challenges().back().status, "FINISHED");
    EXPECT_EQ(b.duel().fixture_score_yo, 6000);
    EXPECT_EQ(b.duel().fixture_score_enemigo, 2000);
    EXPECT_EQ(b.diamonds(), b_before + 15);
    EXPECT_TRUE(a.game().world().exists<compete::obj_revancha_duelo>());
}

}  // namespace
}  // namespace lf::test
