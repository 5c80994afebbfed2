// No-miss rounds and the bonus mode on the virtual clock: when rounds start, which note carries
// the diamond, what misses do to the diamond and the round, the multiplier through a bonus,
// which notes are bonus notes, and which diamonds are counted.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "play_rig.h"
#include "songs/play/autoplay.h"
#include "songs/play/bonus_mode.h"
#include "songs/play/diamond.h"
#include "songs/play/lane_button.h"
#include "songs/play/lane_effects.h"
#include "songs/play/long_note.h"
#include "songs/play/no_miss_round.h"
#include "songs/play/note.h"
#include "songs/play/play_display.h"
#include "songs/play/play_globals.h"

namespace lf::test {

namespace {

using songs::obj_nota;
using songs::play_globals;

constexpr int kShortSong = 6;  // 77 s: the first round starts as the clock enters 19 s
constexpr double kFirstRound = 19;
constexpr double kLead = 1.6;

PlaySetup setup_for(const std::string& name, const std::string& difficulty = "normal",
                    bool two_players = false) {
    PlaySetup s = with_chart(name + ".ini", two_players);
    s.song = kShortSong;
    s.difficulty = difficulty;
    s.tweens = true;
    return s;
}

// `count` notes `gap` apart from `first`, cycling through the lanes.
std::vector<TestNote> run_of(int count, double first, double gap, double hold = 0) {
    std::vector<TestNote> notes;
    for (int i = 0; i < count; ++i)
        notes.push_back({1 + i % 4, first + i * gap, hold});
    return notes;
}

std::vector<TestNote> operator+(std::vector<TestNote> a, const std::vector<TestNote>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

bool at_time(const obj_nota& n, double t) {
    return std::abs(n.time_end - t) < 1e-6;
}

// Presses each lane as its notes reach the hit point, player 1 by its digit key and player 2
// by a touch there, and lets by the notes `lets_by` picks.
class Player {
  public:
    explicit Player(std::function<bool(const obj_nota&)> lets_by =
                        [](const obj_nota&) { return false; })
        : lets_by_(std::move(lets_by)) {}

    void frame(PlayRig& rig) {
        Game& game = rig.game();
        for (int key : keys_)
            game.input().key_up(key);
        for (int p : pointers_)
            game.input().pointer_up(p, 0, 0);
        keys_.clear();
        pointers_.clear();
        for (const auto& b : game.world().every<songs::obj_parentboton>())
            if (b->listo && due(game, *b)) press(game, *b);
        rig.frames(1);
    }

  private:
    bool due(Game& game, const songs::obj_parentboton& b) {
        bool due = false;
        game.world().with<obj_nota>([&](obj_nota& n) {
            if (n.boton.id() != b.id() || lets_by_(n)) return;
            const double ahead = n.y + n.velocidad_y / 2;
            if (b.botonp2 ? ahead <= b.punto_sincronizacion_y : ahead >= b.punto_sincronizacion_y)
                due = true;
        });
        return due;
    }

    void press(Game& game, const songs::obj_parentboton& b) {
        if (!b.botonp2) {
            game.input().key_down(b.key2);
            keys_.push_back(b.key2);
            return;
        }
        game.input().pointer_down(b.buttonType, b.x, b.punto_sincronizacion_y);
        pointers_.push_back(b.buttonType);
    }

    std::function<bool(const obj_nota&)> lets_by_;
    std::vector<int> keys_, pointers_;
};

// Frames (played by `player`, or untouched) until `done`, at most `limit`; false if never.
bool run_until(PlayRig& rig, const std::function<bool()>& done, Player* player = nullptr,
               int limit = 60 * 60) {
    for (int i = 0; i < limit && !done(); ++i) {
        if (player)
            player->frame(rig);
        else
            rig.frames(1);
    }
    return done();
}

std::optional<int> background_tint(Game& game) {
    World& w = game.world();
    const auto& effect = w.layers()[w.layer_index("capa_fondo")].effects.colourise;
    return effect ? std::optional<int>(effect->colour) : std::nullopt;
}

int count_notes(Game& game, const std::function<bool(const obj_nota&)>& which) {
    int n = 0;
    game.world().with<obj_nota>([&](obj_nota& note) { n += which(note) ? 1 : 0; });
    return n;
}

int badge_frame(Game& game) {
    for (const auto& b : game.world().every<songs::obj_multiplicador>())
        if (!dynamic_cast<songs::obj_multiplicadorp2*>(b.get()))
            return static_cast<int>(b->image_index);
    return -1;
}

}  // namespace

TEST(NoMissRound, EachMarkStartsOneRoundAsTheClockEntersItsWholeSecond) {
    // 114.5 s of music: marks at 28.625, 57.25 and 85.875 s, so rounds start as the clock
    // enters seconds 28, 57 and 85, ahead of the marks themselves.
    PlaySetup setup = setup_for("marks");
    setup.song = 0;
    PlayRig rig("marks", setup, run_of(200, 2, 0.5));
    songs::set_autoplay(rig.game(), true);
    std::vector<double> starts;
    int rounds = 0;
    double before = 0;
    ASSERT_TRUE(run_until(
        rig,
        [&] {
            const double now = play_globals(rig.game()).time;
            if (rig.driver()->cantidad_diamantes != rounds) {
                rounds = rig.driver()->cantidad_diamantes;
                starts.push_back(now);
                EXPECT_LT(before, std::floor(now + 1e-9)) << "not the second's first frame";
            }
            before = now;
            return now > 100;
        },
        nullptr, 60 * 110));
    const double seconds[] = {28, 57, 85};
    ASSERT_EQ(starts.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::floor(starts[i] + 1e-9), seconds[i]);
    EXPECT_EQ(play_globals(rig.game()).diamantesrecolectados, 3);
}

TEST(NoMissRound, TheDiamondRidesTheRoundsLastNote) {
    struct Case {
        const char* difficulty;
        bool two_players;
        int chart_note;  // of the round, from 1
        int side;
    };
    for (Case c :
         {Case{"normal", false, 12, songs::kPlayer1}, Case{"hard", false, 15, songs::kPlayer1},
          Case{"normal", true, 6, songs::kPlayer2}, Case{"hard", true, 8, songs::kPlayer1}}) {
        const std::string name =
            std::string("carrier") + c.difficulty + (c.two_players ? "2" : "1");
        const double lead = c.two_players ? 0.7 : kLead, gap = 0.3;
        PlayRig rig(name, setup_for(name, c.difficulty, c.two_players),
                    run_of(30, kFirstRound + lead, gap));
        Game& game = rig.game();
        Player player;
        ASSERT_TRUE(run_until(
            rig, [&] { return game.world().exists<songs::obj_diamante>(); }, &player))
            << name;
        obj_nota* note = game.world().first<songs::obj_diamante>()->cual.get();
        ASSERT_TRUE(note) << name;
        EXPECT_NEAR(note->time_end, kFirstRound + lead + (c.chart_note - 1) * gap, 1e-6) << name;
        EXPECT_EQ(note->alreves, c.side) << name;
        const double hit_at = note->time_end;
        ASSERT_TRUE(run_until(
            rig, [&] { return play_globals(game).time > hit_at + 0.5; }, &player));
        // Only the one-player room has a bonus mode; the other only turns purple.
        EXPECT_EQ(background_tint(game), songs::kBonusTint) << name;
        EXPECT_EQ(play_globals(game).modoritmeo, c.two_players ? 0 : 1) << name;
        EXPECT_EQ(game.world().exists<songs::obj_modoritmeo>(), !c.two_players) << name;
        EXPECT_FALSE(game.world().exists<songs::obj_notasespeciales>()) << name;
    }
}

TEST(NoMissRound, AMissLosesTheRidingDiamondAndCancelsTheRoundOnlyAfterTwoSeconds) {
    // Notes a tenth of a second apart: the diamond rides before the first miss, which comes
    // 1.7 s into the round; nothing is hit.
    PlayRig rig("misses", setup_for("misses"), run_of(40, kFirstRound + kLead, 0.1));
    Game& game = rig.game();
    ASSERT_TRUE(run_until(rig, [&] { return game.world().exists<songs::obj_diamante>(); }));
    auto diamond = game.world().first<songs::obj_diamante>();
    ASSERT_TRUE(run_until(rig, [&] { return play_globals(game).miss > 0; }));
    EXPECT_EQ(diamond->desactivado, 1);
    auto banner = game.world().first<songs::obj_notasespeciales>();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->puedoeliminar, 0);
    EXPECT_TRUE(rig.driver()->notasEspecialesActivo);
    EXPECT_EQ(background_tint(game), songs::kRoundTint);

    ASSERT_TRUE(run_until(rig, [&] { return !rig.driver()->notasEspecialesActivo; }));
    EXPECT_GE(play_globals(game).time, kFirstRound + 2);
    EXPECT_EQ(banner->puedoeliminar, 1);
    EXPECT_TRUE(banner->unauna);
    EXPECT_FALSE(background_tint(game));
    rig.frames(120);
    EXPECT_FALSE(game.world().exists<songs::obj_diamante>());
    EXPECT_FALSE(game.world().exists<songs::obj_notasespeciales>());
    EXPECT_EQ(play_globals(game).diamantesrecolectados, 0);
    EXPECT_EQ(play_globals(game).modoritmeo, 0);
}

TEST(NoMissRound, ACancelledRoundTurnsItsNotesBackWithAVanish) {
    PlayRig rig("cancel", setup_for("cancel"), run_of(12, kFirstRound + kLead, 0.25, 30));
    Game& game = rig.game();
    auto special = [](const obj_nota& n) { return n.especial == 1; };
    int before = 0;
    ASSERT_TRUE(run_until(rig, [&] {
        if (rig.driver()->notasEspecialesActivo) before = count_notes(game, special);
        return play_globals(game).miss > 0 && !rig.driver()->notasEspecialesActivo;
    }));
    ASSERT_GT(before, 0);
    EXPECT_EQ(game.world().count<songs::obj_efectodesaparece>(), before);
    EXPECT_EQ(count_notes(game, special), 0);
    game.world().with<obj_nota>([](obj_nota& n) {
        EXPECT_EQ(n.image_index, n.anterior);
        if (songs::obj_dura* tail = n.palito.get()) {
            EXPECT_EQ(tail->image_index, tail->numero);
        }
    });
}

TEST(BonusMode, TheMultiplierDoublesThroughTheBonusAndFallsBackAfterIt) {
    struct Case {
        const char* name;
        std::vector<TestNote> chart;
        double let_by;  // the time of a note left to pass, or 0
        std::vector<int> during;
        int entry_badge, after;
    };
    const double first = kFirstRound + kLead;
    // A chord of three opens the round, its third note let by: missed 118 frames after its
    // spawn, before the banner's 2 s and before the diamond comes, so the diamond's hit is the
    // 9th in a row, at x1.
    const auto after_a_miss =
        std::vector<TestNote>{{1, first}, {2, first + 0.01}, {3, first + 0.02}} +
        run_of(30, first + 1.9, 0.3);
    // Ten notes before the round: the diamond's hit is the 22nd in a row, at x3.
    const auto unbroken = run_of(10, first - 3, 0.3) + run_of(30, first, 0.3);
    for (const Case& c : {Case{"from1", after_a_miss, first + 0.02, {2, 4, 8}, 1, 4},
                          Case{"from3", unbroken, 0, {6, 8}, 4, 4}}) {
        PlayRig rig(c.name, setup_for(c.name), c.chart);
        Game& game = rig.game();
        Player player([&](const obj_nota& n) { return c.let_by > 0 && at_time(n, c.let_by); });
        ASSERT_TRUE(run_until(
            rig, [&] { return play_globals(game).modoritmeo == 1; }, &player))
            << c.name;
        EXPECT_EQ(badge_frame(game), c.entry_badge) << c.name;
        std::vector<int> seen;
        ASSERT_TRUE(run_until(
            rig,
            [&] {
                const int m = play_globals(game).multiplicador;
                if (play_globals(game).modoritmeo == 1 && (seen.empty() || seen.back() != m))
                    seen.push_back(m);
                return play_globals(game).modoritmeo == 0;
            },
            &player))
            << c.name;
        EXPECT_EQ(seen, c.during) << c.name;
        EXPECT_EQ(play_globals(game).multiplicador, c.after) << c.name;
        EXPECT_EQ(badge_frame(game), 3) << c.name;  // x4
        EXPECT_FALSE(game.world().exists<songs::obj_modoritmeo>()) << c.name;
    }
}

TEST(BonusMode, NotesOnScreenAtTheDiamondsHitComeFirstThenTheNextSpawned) {
    // Notes 0.3 s apart: five follow the diamond's note on screen when it is hit.
    const double first = kFirstRound + kLead;
    PlayRig rig("count", setup_for("count"), run_of(30, first, 0.3));
    Game& game = rig.game();
    Player player;
    ASSERT_TRUE(run_until(
        rig, [&] { return play_globals(game).modoritmeo == 1; }, &player));
    auto bonus = [](const obj_nota& n) { return n.image_index == songs::kBonusFrame; };
    EXPECT_EQ(count_notes(game, bonus), 5);
    EXPECT_EQ(rig.driver()->convertidasModoRitmeo, 5);
    // The round's 12 notes end at first + 3.3 s; the five on screen then, and seven more.
    const double last = first + 3.3 + 12 * 0.3;
    ASSERT_TRUE(run_until(
        rig,
        [&] {
            return game.world().exists<obj_nota>() &&
                   at_time(*game.world().every<obj_nota>().back(), last + 0.3);
        },
        &player));
    game.world().with<obj_nota>([&](obj_nota& n) {
        const bool is_bonus = n.time_end < last + 0.15;
        EXPECT_EQ(n.especial, is_bonus ? 1 : 0) << n.time_end;
        EXPECT_EQ(n.ultima_especial, at_time(n, last)) << n.time_end;
    });
    ASSERT_TRUE(run_until(
        rig, [&] { return play_globals(game).modoritmeo == 0; }, &player));
    EXPECT_EQ(count_notes(game, [](const obj_nota& n) { return n.especial == 1; }), 0);
    EXPECT_FALSE(background_tint(game));
}

TEST(BonusMode, AMissInTheBonusClosesAnOldBannerButCancelsNothing) {
    const double first = kFirstRound + kLead;
    PlayRig rig("inbonus", setup_for("inbonus"), run_of(40, first, 0.3));
    Game& game = rig.game();
    double let_by = 0;
    Player player([&](const obj_nota& n) { return at_time(n, let_by); });
    ASSERT_TRUE(run_until(
        rig, [&] { return play_globals(game).modoritmeo == 1; }, &player));
    songs::activar_no_falles(*rig.driver());  // a round that starts while the bonus runs
    const double started = play_globals(game).time;
    // A note hit 2.4 s on, while the bonus runs and before the new round's diamond comes.
    let_by = first + std::ceil((started + 2.4 - first) / 0.3) * 0.3;
    ASSERT_TRUE(run_until(
        rig, [&] { return play_globals(game).miss > 0; }, &player));
    auto banner = game.world().first<songs::obj_notasespeciales>();
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->unauna);
    EXPECT_EQ(play_globals(game).modoritmeo, 1);
    EXPECT_EQ(play_globals(game).multiplicador, 1);
    EXPECT_TRUE(rig.driver()->notasEspecialesActivo);
    EXPECT_EQ(background_tint(game), songs::kRoundTint);
    EXPECT_GT(count_notes(game, [](const obj_nota& n) { return n.especial == 1; }), 0);
    EXPECT_FALSE(game.world().exists<songs::obj_efectodesaparece>());
}

TEST(BonusMode, ASecondDiamondInTheBonusStaysAtEightAndIsNotCountedWhileTheCounterShows) {
    // A second round starts the moment the first one's diamond rides, so both diamonds are
    // hit 1.2 s apart; the first counter is still showing when the second arrives.
    const double first = kFirstRound + kLead;
    PlayRig rig("twice", setup_for("twice"), run_of(60, first, 0.1));
    Game& game = rig.game();
    Player player;
    ASSERT_TRUE(run_until(
        rig, [&] { return game.world().exists<songs::obj_diamante>(); }, &player));
    songs::activar_no_falles(*rig.driver());
    ASSERT_TRUE(run_until(
        rig, [&] { return play_globals(game).modoritmeo == 1; }, &player));
    ASSERT_TRUE(run_until(
        rig, [&] { return game.world().count<songs::obj_diamante>() == 2; }, &player));
    auto second = game.world().every<songs::obj_diamante>().back();
    const double second_time = second->cual->time_end;
    ASSERT_TRUE(run_until(
        rig, [&] { return !second || second->desactivado == 1; }, &player));
    EXPECT_EQ(play_globals(game).multiplicador, 8);
    EXPECT_EQ(badge_frame(game), 5);
    EXPECT_EQ(game.world().count<songs::obj_modoritmeo>(), 1);
    EXPECT_EQ(rig.driver()->convertidasModoRitmeo, 12);  // counted afresh from the notes on screen
    const int marked = count_notes(game, [](const obj_nota& n) { return n.ultima_especial; });
    EXPECT_EQ(marked, 1);
    game.world().with<obj_nota>([&](obj_nota& n) {
        if (n.ultima_especial) {
            EXPECT_NEAR(n.time_end, second_time + 1.2, 1e-6);
        }
    });
    rig.frames(180);
    EXPECT_EQ(play_globals(game).diamantesrecolectados, 1);
    EXPECT_FALSE(game.world().exists<songs::obj_diamante>());
}

}  // namespace lf::test
