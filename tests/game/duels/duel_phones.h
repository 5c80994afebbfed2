#pragma once
// Two phones on one fake server, stepped frame by frame on the virtual clock, for duel tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "compete/challenge_send.h"
#include "compete/duel_result.h"
#include "core/core_globals.h"
#include "core/currencies.h"
#include "core/translate.h"
#include "online_game.h"
#include "platform/root/platform.h"
#include "social/czoapi_challenge.h"
#include "social/czoapi_user.h"
#include "social/private_sync.h"
#include "social/request_errors.h"
#include "social/user_records.h"
#include "songs/play/play_globals.h"
#include "ui/loading.h"

namespace lf::test {

constexpr int kSong = 1;
constexpr int kFps = 60;

struct Phone {
    OnlineGame g;
    int64_t id = 0;
    int frame = 0;
    int entered_fixture = -1, entered_song = -1;  // frames of the last entries
    std::string room;

    explicit Phone(const std::string& base = "", bool offscreen = false,
                   std::vector<std::string> more = {})
        : g(base, settings(std::move(more)), offscreen) {}
    static std::vector<std::string> settings(std::vector<std::string> more) {
        more.insert(more.begin(),
                    {"push_relay_poll_seconds=0.01", "hardware_keyboard_attached=true"});
        return more;
    }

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
    // Both phones show their result panels within `seconds`.
    bool both_see_results(int seconds = 40) {
        return step_until(
            [&] {
                return a.game().world().exists<compete::obj_elganador>() &&
                       b->game().world().exists<compete::obj_elganador>();
            },
            seconds * kFps);
    }
    int64_t updated_at() { return server().challenges().front().confrontations.front().updated_at; }
};

// One phone with a rival that exists only on the server, for the duel screen's own roads.
struct SoloPhone {
    Phone p;
    int64_t rival = 0;
    // `serve` readies the server before the phone first reaches the home room.
    explicit SoloPhone(std::vector<std::string> more = {},
                       const std::function<void(FakeServer&)>& serve = {})
        : p("", false, std::move(more)) {
        if (serve) serve(p.g.server());
        p.open();
        rival = p.g.server().add_user("rival", "rival-token");
    }
    Game& game() { return p.game(); }
    FakeServer& server() { return p.g.server(); }
    Confrontation confrontation(int64_t challenge) {
        for (const Challenge& c : server().challenges())
            if (c.id == challenge) return c.confrontations.front();
        return {};
    }
    bool logged(const std::string& text) {
        return std::any_of(p.g.lines.begin(), p.g.lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    int holds() {
        auto loader = game().world().first<ui::obj_cargando>();
        return loader ? loader->cantidad_objetos_cargando : 0;
    }
    bool step_until(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i)
            p.step();
        return done();
    }
    // A sync, sent and applied (its reply lands in the frame after the request).
    bool sync() {
        const std::string path = FakeServer::api_path("user/private");
        const auto asked = server().requests_to(path).size();
        social::czoapi_user_get_private_data(*p.g.caller(),
                                             social::scr_callback_user_get_private_data,
                                             social::scr_callback_error_getPrivateData);
        if (!step_until([&] { return server().requests_to(path).size() > asked; }, 120))
            return false;
        p.step();
        p.step();
        return true;
    }
};

}  // namespace lf::test
