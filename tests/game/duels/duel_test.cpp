// Two phones on one fake server play a duel: A challenges B, B accepts, both play the song
// and post their scores, and each fixture settles the result from the server's readings.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "compete/challenge_send.h"
#include "compete/duel_fixture.h"
#include "compete/duel_result.h"
#include "core/core_globals.h"
#include "core/currencies.h"
#include "core/record_member.h"
#include "core/translate.h"
#include "online_game.h"
#include "platform/root/platform.h"
#include "social/czoapi_challenge.h"
#include "social/czoapi_user.h"
#include "social/private_sync.h"
#include "social/request_errors.h"
#include "social/user_records.h"
#include "songs/play/play_globals.h"

namespace lf::test {
namespace {

constexpr int kSong = 1;
constexpr int kFps = 60;

struct Phone {
    OnlineGame g;
    int64_t id = 0;
    int frame = 0;
    int entered_fixture = -1, entered_song = -1;  // frames of the last entries
    std::string room;

    explicit Phone(const std::string& base = "", bool offscreen = false)
        : g(base, {"push_relay_poll_seconds=0.01", "hardware_keyboard_attached=true"}, offscreen) {}

    Game& game() { return g.game(); }
    core::DuelState& duel() { return core::globals(game()).duel; }
    long long diamonds() { return core::balance(game(), core::Currency::Diamonds); }
    void open() {
        ASSERT_TRUE(g.step_until([&] { return social::own_id(game()).has_value(); }, 600));
        id = *social::own_id(game());
        game().world().room_goto("room_inicio");
        game().run_frames(3);
    }
    void step() {
        game().step();
        ++frame;
        const std::string now = game().world().room_name();
        if (now != room) {
            if (now == "room_fixture") entered_fixture = frame;
            if (now == "room_cancion") entered_song = frame;
            room = now;
        }
    }
    // The song ends now with this score, through the play driver's own end key.
    void end_song(int score) {
        songs::play_globals(game()).puntaje = score;
        game().input().key_down('m');
        step();
        game().input().key_up('m');
    }
    // Whether the game told the player the text of `key`, in whatever form it shows messages.
    bool said(const char* key) {
        const std::string text = core::getTranslate(game(), key);
        for (const auto& l : g.lines)
            if (l.find("scr_mensaje: " + text) != std::string::npos) return true;
        return false;
    }
    void screenshot(const std::string& name) {
        std::filesystem::create_directories(ARTEFACT_DIR);
        std::string error;
        ASSERT_TRUE(game().platform().screenshot(std::string(ARTEFACT_DIR) + "/" + name, error))
            << error;
    }
};

// Both phones step frame by frame; the server's clock follows, a second per 60 frames.
struct Duel {
    Phone a;
    std::unique_ptr<Phone> b;
    int frames = 0;
    bool server_clock = true;  // off: the test sets the server's time itself

    // With pictures, A's screens are drawn so that they can be kept.
    explicit Duel(bool pictures = false) : a("", pictures) {
        a.open();
        // Names are drawn from the wall clock's second: a second apart, they differ.
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        b = std::make_unique<Phone>(a.g.base());
        b->open();
    }
    FakeServer& server() { return a.g.server(); }
    void step() {
        a.step();
        b->step();
        if (++frames % kFps == 0 && server_clock) server().advance(1);
    }
    bool step_until(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i)
            step();
        return done();
    }
    void seconds(double s) {
        for (int i = 0; i < s * kFps; ++i)
            step();
    }
    bool sync(Phone& p) {
        social::czoapi_user_get_private_data(*p.g.caller(),
                                             social::scr_callback_user_get_private_data,
                                             social::scr_callback_error_getPrivateData);
        return step_until([&] { return social::social_tables(p.game()).desafioStruct.is_object(); },
                          120);
    }
    // A challenges B to the song at normal; B accepts as its invitation would; A's popup
    // sync then finds the challenge accepted. Both end in the duel screen.
    void challenge_and_accept() {
        ASSERT_TRUE(compete::send_challenge(*a.g.caller(), Value(b->id), Value(kSong), "normal"));
        ASSERT_TRUE(step_until(
            [&] { return a.game().world().exists<compete::obj_cuadro_desafio_timer>(); }, 120));
        ASSERT_TRUE(sync(*b));
        const Value challenge = social::social_tables(b->game()).desafioStruct["_id"];
        social::czoapi_challenge_accept(*b->g.caller(), challenge, Value(15),
                                        compete::scr_callback_challenge_accept,
                                        social::scr_callback_error);
        ASSERT_TRUE(step_until([&] { return a.entered_fixture >= 0 && b->entered_fixture >= 0; },
                               12 * kFps))
            << "A in " << a.room << ", B in " << b->room;
    }
    bool in_song(Phone& p) {
        return step_until([&] { return p.room == "room_cancion"; }, 10 * kFps);
    }
    void both_in_song() {
        challenge_and_accept();
        ASSERT_TRUE(in_song(a));
        ASSERT_TRUE(in_song(*b));
    }
    int64_t updated_at() { return server().challenges().front().confrontations.front().updated_at; }
};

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
    ASSERT_TRUE(d.step_until(
        [&] {
            return a.game().world().exists<compete::obj_elganador>() &&
                   b.game().world().exists<compete::obj_elganador>();
        },
        40 * kFps));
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
    ASSERT_TRUE(d.step_until(
        [&] {
            return a.game().world().exists<compete::obj_elganador>() &&
                   b.game().world().exists<compete::obj_elganador>();
        },
        40 * kFps));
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
        ASSERT_TRUE(d.step_until(
            [&] {
                return a.game().world().exists<compete::obj_elganador>() &&
                       b.game().world().exists<compete::obj_elganador>();
            },
            40 * kFps));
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

}  // namespace
}  // namespace lf::test
