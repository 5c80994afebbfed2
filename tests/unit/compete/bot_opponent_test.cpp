// The computer opponent's score against the player's, drawn from many seeds for each kind of
// own score and reference pair, and the winner named from the two scores.
#include <gtest/gtest.h>

#include <string>

#include "compete/bot_opponent.h"
#include "compete/reference_scores.h"
#include "core/core_globals.h"
#include "core/playerprefs.h"
#include "core/print.h"
#include "engine/random.h"
#include "tests/support/phone/phone.h"

namespace lf::test {
namespace {

// Draws the computer's score for fixed seeds and checks the range, the spread and the share of
// player wins, then runs a duel from score to winner through shared game state. The first tests
// call opponent_score directly and need no phone. The fixture's tests go through player prefs for
// the reference pairs and through DuelState for the scores, where botduelo_gen_puntaje must run
// before botduelo_gen_ganador compares them. Seeds are fixed, so a failure repeats on the next
// run.
constexpr int kSeeds = 3000;
// The first number is the 100th place's score, the second the best score.
constexpr compete::ReferencePair kSong1{31485, 73108};
constexpr compete::ReferencePair kNoPair{0, 0};

struct Spread {
    // Each starts at the far end of the range, so the first draw replaces both.
    std::int64_t low = INT64_MAX, high = INT64_MIN;
    int below_own = 0;  // draws the player wins
};

Spread draw(std::int64_t own, const compete::ReferencePair& pair) {
    Spread s;
    for (int seed = 0; seed < kSeeds; ++seed) {
        // A new generator for every seed makes each draw independent of the ones before it.
        Rng rng(static_cast<std::uint64_t>(seed));
        const std::int64_t v = compete::opponent_score(rng, own, pair);
        s.low = std::min(s.low, v);
        s.high = std::max(s.high, v);
        // Adds 1 for a score strictly below the player's own, so a tie does not count as a win.
        s.below_own += v < own;
    }
    return s;
}

TEST(BotOpponent, TheScoreStaysWithinItsBoundsForEveryKindOfOwnScore) {
    // Bounds are worked out from the pair or the own score: 80 % and 97 % of 73108 are 58486.4 and
    // 70914.76, giving 58486 and 70914. Wins of kSeeds to kSeeds mean the player wins every draw,
    // 1450 to 1850 means roughly half of them, and 1 to kSeeds - 1 only asks that both outcomes
    // occur.
    const struct {
        const char* what;
        std::int64_t own;
        compete::ReferencePair pair;
        std::int64_t low, high;
        int wins_at_least, wins_at_most;  // of kSeeds
    } cases[] = {
        {"above the best: 80 % to 97 % of the best", 80000, kSong1, 58486, 70914, kSeeds, kSeeds},
        {"above the best of equal numbers", 24140, {24139, 24139}, 19311, 23414, kSeeds, kSeeds},
        {"between: own share or 103 % to 120 %", 50000, kSong1, 40000, 60000, 1450, 1850},
        {"equal to the best: own share or the best", 73108, kSong1, 58486, 73108, 1450, 1850},
        {"near the best: 103 % and 104 % only", 70000, kSong1, 56000, 72800, 1450, 1850},
        {"equal to the 100th place is not above it", 31485, kSong1, 23614, 35892, 1, kSeeds - 1},
        {"weak: 12001 to 20000", 5000, kSong1, 12001, 20000, 0, 0},
        {"weak just under the floor", 11999, kSong1, 12001, 20000, 0, 0},
        {"no pair, weak: 12000 to 20000", 5000, kNoPair, 12000, 20000, 0, 0},
        {"no pair, nothing scored", 0, kNoPair, 12000, 20000, 0, 0},
        {"no pair: 75 % to 125 %", 40000, kNoPair, 30000, 50000, 1, kSeeds - 1},
        {"a first number of 0 is no pair", 40000, {0, 99999}, 30000, 50000, 1, kSeeds - 1},
    };
    for (const auto& c : cases) {
        const Spread s = draw(c.own, c.pair);
        EXPECT_GE(s.low, c.low) << c.what;
        EXPECT_LE(s.high, c.high) << c.what;
        // The draws spread over most of the range, not one end of it.
        EXPECT_LT(s.low, c.low + (c.high - c.low) / 10 + 1) << c.what;
        // For the range 12001 to 20000 a tenth is 799, so the lowest draw must be under 12801 and
        // the highest over 19200.
        EXPECT_GT(s.high, c.high - (c.high - c.low) / 10 - 1) << c.what;
        EXPECT_GE(s.below_own, c.wins_at_least) << c.what;
        EXPECT_LE(s.below_own, c.wins_at_most) << c.what;
    }
}

// With the best within 3 % of the own score the computer's higher draw is the best itself;
// just past 3 % only the shares that stay under the best come.
TEST(BotOpponent, TheHigherDrawNeverPassesTheBest) {
    // 71000 and 70980 times 1.03 are 73130 and 73109.4, both past the best of 73108. For the other
    // two only larger shares would pass it: 66000 times 1.11 is 73260, and 60930 times 1.20 is
    // 73116.
    for (const std::int64_t own : {71000, 70980, 66000, 60930}) {
        for (int seed = 0; seed < 500; ++seed) {
            Rng rng(static_cast<std::uint64_t>(seed));
            const std::int64_t v = compete::opponent_score(rng, own, kSong1);
            // Lower draws are the player's wins and have no cap to check.
            if (v >= own) {
                EXPECT_LE(v, kSong1[1]) << own;
                if (kSong1[1] < 1.03 * own) {
                    EXPECT_EQ(v, kSong1[1]) << own;
                }
            }
        }
    }
}

struct BotDuel : ::testing::Test {
    // The members below are initialised before this body runs, so game is ready here although it
    // is declared further down.
    BotDuel() {
        core::install_print(game);
        core::playerprefs_system_init(game);
    }
    Phone phone{"bot-opponent"};
    Game& game = phone.game();
    // A reference into the game's globals: what a test writes here is what the duel functions
    // read.
    core::DuelState& duel = core::globals(game).duel;
    // Counts over the phone's whole life, not since the last call.
    int events(const std::string& name) {
        int n = 0;
        for (const auto& e : game.platform().services().analytics().events())
            n += e.name == name;
        return n;
    }
};

TEST_F(BotDuel, PairsComeFromTheStoredTableAndASongWithoutOneHasNone) {
    compete::botduelo_solo_init_pp(game);
    const Value table = compete::builtin_reference_scores();
    // Takes whichever song comes first in the built-in table, so the test does not depend on a
    // particular song being listed.
    const auto first = table.begin();
    const std::int64_t song = std::stoll(first.key());
    EXPECT_EQ(
        compete::botduelo_get_puntajes(game, song),
        (compete::ReferencePair{(*first)[0].get<std::int64_t>(), (*first)[1].get<std::int64_t>()}));
    EXPECT_EQ(compete::botduelo_get_puntajes(game, 999), kNoPair);
    // Covers an empty table, broken JSON, a pair with one number and a pair that is a text. Each
    // reads as no pair instead of failing.
    for (const char* stored : {"{}", "not json", "{\"3\": [1]}", "{\"3\": \"x\"}", "[[[["}) {
        core::playerprefs_set(game, compete::kReferenceScoresKey, stored);
        EXPECT_EQ(compete::botduelo_get_puntajes(game, 3), kNoPair) << stored;
    }
    // The key still holds the last text of the loop, and a second init must not replace it.
    compete::botduelo_solo_init_pp(game);
    EXPECT_EQ(core::playerprefs_get(game, compete::kReferenceScoresKey), "[[[[")
        << "a stored table stays, whatever it holds";
}

TEST_F(BotDuel, OnlyAStrictWinIsThePlayersAndPaysTheRequirement) {
    core::globals(game).userData["username"] = "Me";
    duel.fixture_amigo_nombre = "Rodrigo";
    duel.fixture_cuantos_diamantes = 2;
    compete::quick_duel_globals(game).top_puntajes = kSong1;
    // 80000 is above the best of 73108, so the opponent gets at most 70914 and the player wins
    // whatever is drawn.
    duel.fixture_score_yo = 80000;
    compete::botduelo_gen_puntaje(game);
    EXPECT_EQ(duel.fixture_finalizado, 1);
    EXPECT_LT(duel.fixture_score_enemigo, 80000);
    compete::BotDuelResult won = compete::botduelo_gen_ganador(game);
    EXPECT_TRUE(won.gano_local_user);
    EXPECT_EQ(won.usuario_ganador, "Me");
    EXPECT_EQ(won.contando, 4);
    EXPECT_EQ(won.cuantos, 2);

    duel.fixture_score_enemigo = duel.fixture_score_yo;  // a tie
    compete::BotDuelResult tie = compete::botduelo_gen_ganador(game);
    EXPECT_FALSE(tie.gano_local_user);
    EXPECT_EQ(tie.usuario_ganador, "Rodrigo");
    // Checked after both rounds: one win and one tie give one event each, so a tie is logged as
    // lost.
    EXPECT_EQ(events("bsolo_ganado"), 1);
    EXPECT_EQ(events("bsolo_perdido"), 1);
}

}  // namespace
}  // namespace lf::test
