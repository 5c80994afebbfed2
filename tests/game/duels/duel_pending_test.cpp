// A duel score the server did not take waits in the user values until the online screen's
// reload sends it again.
#include "compete/duel_pending.h"
#include "compete/duel_fixture.h"
#include "core/playerprefs.h"
#include "core/user_data.h"
#include "duel_phones.h"
#include "tests/support/fake_server/fake_server.h"

namespace lf::test {
namespace {

// Stands in for the reload button: counts the clicks that the re-sending runs again.
class obj_reload_probe : public Instance {
  public:
    LF_OBJECT(obj_reload_probe)
    void on_create() override { persistent = true; }
    void on_user_event(int index) override {
        if (index == 10) ++clicks;
    }
    int clicks = 0;
};

Ref<obj_reload_probe> probe_in(Game& game) {
    if (auto r = game.world().first<obj_reload_probe>()) return r;
    return game.world().create<obj_reload_probe>(0, 0);
}

std::string stored(Game& game, const std::string& key) {
    const Value v = core::getUserValue(game, key, "");
    return v.is_string() ? v.get<std::string>() : v.dump();
}

// The own post fails in the duel screen: the score is kept; the reload's re-send posts it,
// clears the entries and runs the click again, which then finds nothing left.
TEST(PendingScores, AFailedPostIsKeptAndTheReloadPostsIt) {
    SoloPhone t;
    Game& g = t.game();
    const Challenge c = t.server().add_challenge(t.rival, t.p.id, kSong);
    const std::string duel = std::to_string(c.id);
    const std::string fid = std::to_string(c.confrontations.front().id);
    social::czoapi_user_get_private_data(*t.p.g.caller(),
                                         social::scr_callback_user_get_private_data,
                                         social::scr_callback_error_getPrivateData);
    ASSERT_TRUE(
        t.step_until([&] { return social::social_tables(g).desafioStruct.is_object(); }, 120));
    core::DuelState& d = t.p.duel();
    d.multiplayer = 1;
    d.fixture_canciones_terminadas = 1;  // back from the song
    songs::play_globals(g).puntaje = 4321;
    t.server().fail_next("confrontation", 1);
    g.world().room_goto("room_fixture");
    ASSERT_TRUE(t.step_until([&] { return !stored(g, "scores-pendientes").empty(); }, 8 * kFps));
    EXPECT_EQ(stored(g, "scores-pendientes"), duel + "_");
    EXPECT_EQ(stored(g, "scores-pendientes_" + duel), fid + "_");
    EXPECT_EQ(core::getUserValue(g, "scores-pendientes_" + duel + "_" + fid), Value(4321));
    EXPECT_TRUE(t.logged("Mostrando Toast: " + core::getTranslate(g, "err_punt_contrinc")));
    EXPECT_FALSE(t.confrontation(c.id).recipient_posted);

    // Any other failed request there tells the player and leaves, holding on to the overlay.
    const int holds = t.holds(), failed_at = t.p.frame;
    social::scr_callback_error(*t.p.g.caller(), 500, "Internal Server Error", "");
    EXPECT_TRUE(t.logged(core::getTranslate(g, "err_prob_internet_b")));
    EXPECT_EQ(t.holds(), holds);
    ASSERT_TRUE(t.step_until([&] { return t.p.room == "room_online"; }, 3 * kFps + 2));
    EXPECT_GE(t.p.frame - failed_at, 3 * kFps);

    // The online screen's reload sends it as the screen opens, before its sync.
    ASSERT_TRUE(t.step_until([&] { return t.confrontation(c.id).recipient_posted; }, 2 * kFps));
    auto probe = probe_in(g);
    EXPECT_EQ(t.confrontation(c.id).recipient_score, 4321);
    EXPECT_EQ(stored(g, "scores-pendientes"), "");
    EXPECT_FALSE(core::playerprefs_has(g, "scores-pendientes_" + duel));
    EXPECT_FALSE(core::playerprefs_has(g, "scores-pendientes_" + duel + "_" + fid));
    EXPECT_FALSE(compete::resend_first_pending_score(*probe));
}

// What the reload finds in the store, and what it makes of it.
TEST(PendingScores, TheReloadSendsTheFirstScoreItCanAndNeverStallsOnADeadEntry) {
    SoloPhone t;
    Game& g = t.game();
    struct Case {
        const char* what;
        int stored_score;
        int fault;        // status of the post's failure; 0: none
        bool junk_first;  // a listed duel without confrontations stands before it
        int posted;       // the score the server holds after; -1: none
        bool kept;        // the entry is still pending after
        bool clicked;     // the reload's click ran again
    };
    const Case cases[] = {
        {"a score is sent as it is", 5000, 0, false, 5000, false, true},
        {"below 2 it is sent as 2", 1, 0, false, 2, false, true},
        {"a duel with nothing listed is skipped", 3000, 0, true, 3000, false, true},
        {"a refusal drops the entry", 3000, 409, false, -1, false, true},
        {"a failed connection keeps it", 3000, 500, false, -1, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const Challenge c = t.server().add_challenge(t.rival, t.p.id, kSong);
        const std::string duel = std::to_string(c.id);
        const std::string fid = std::to_string(c.confrontations.front().id);
        core::setUserValue(g, "scores-pendientes", k.junk_first ? " 999_ " + duel + "_" : "");
        compete::store_pending_score(g, Value(c.id), Value(c.confrontations.front().id),
                                     k.stored_score);
        if (k.fault) t.server().fail_next("confrontation", 1, k.fault);
        auto probe = probe_in(g);
        probe->clicks = 0;
        ASSERT_TRUE(compete::resend_first_pending_score(*probe));
        t.step_until([&] { return probe->clicks > 0; }, kFps);
        const Confrontation f = t.confrontation(c.id);
        EXPECT_EQ(f.recipient_posted ? f.recipient_score : -1, k.posted);
        EXPECT_EQ(stored(g, "scores-pendientes").find(duel + "_") != std::string::npos, k.kept);
        EXPECT_EQ(core::playerprefs_has(g, "scores-pendientes_" + duel + "_" + fid), k.kept);
        EXPECT_EQ(stored(g, "scores-pendientes").find("999"), std::string::npos);
        EXPECT_EQ(probe->clicks > 0, k.clicked);
        if (!k.clicked) {
            EXPECT_TRUE(t.p.said("err_no_online"));
            EXPECT_EQ(g.world().room_name(), "room_inicio");
        }
        core::setUserValue(g, "scores-pendientes", "");
    }
}

}  // namespace
}  // namespace lf::test
