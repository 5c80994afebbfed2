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
#include "online_game.h"
#include "platform/root/platform.h"
#include "social/czoapi_challenge.h"
#include "social/czoapi_user.h"
#include "social/private_sync.h"
#include "social/request_errors.h"
#include "social/user_records.h"
#include "songs/play/play_globals.h"
#include "ui/message_box.h"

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
    std::string last_box() {
        std::string text;
        for (auto& b : game().world().every<ui::obj_scr_mensaje>())
            text = b->txt;
        return text;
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
    Phone a{"", true};  // A's screens are kept as pictures
    std::unique_ptr<Phone> b;
    int frames = 0;

    Duel() {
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
        if (++frames % kFps == 0) server().advance(1);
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
            << "A in " << a.room << ", B in " << b->room << ": " << b->last_box() << " / "
            << a.last_box() << tail(*b);
    }
    static std::string tail(Phone& p) {
        std::string out;
        for (const auto& l : p.g.lines)
            if (l.find("chart") != std::string::npos || l.find("song") != std::string::npos)
                out += "\n" + l;
        return out;
    }
    bool in_song(Phone& p) {
        return step_until([&] { return p.room == "room_cancion"; }, 10 * kFps);
    }
};

TEST(Duel, TheWinnerIsCreditedTheWagerOnceAndTheLoserIsOfferedARematch) {
    Duel d;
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

}  // namespace
}  // namespace lf::test
