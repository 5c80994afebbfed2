// The duel fixture's reading of the sync: the rival's score is the sum of its confrontation
// scores, held within int so that a huge one reads as the highest, never as the lowest.
#include <gtest/gtest.h>

#include <climits>

#include "compete/duel_fixture.h"
#include "core/core_globals.h"
#include "tests/support/phone/phone.h"

namespace lf::compete {
namespace {

Value sync_with_rival_scores(const Value& scores) {
    Value confrontations = Value::array();
    for (const Value& s : scores)
        confrontations.push_back(
            {{"sender_score", 900}, {"recipient_score", s}, {"updated_at", 0}});
    const Value challenge = {
        {"id", 3}, {"sender", {{"id", 5}}}, {"confrontations", std::move(confrontations)}};
    return {{"actual_date", 0}, {"user", {{"challenges", Value::array({challenge})}}}};
}

TEST(DuelReading, TheRivalsScoreIsHeldWithinInt) {
    test::PhoneOptions options;
    options.rooms = {"room_fixture"};
    test::Phone phone("duel-reading", options);
    Game& game = phone.game();
    const std::pair<Value, int> cases[] = {
        {Value{700, 50}, 750},
        {Value{3e9}, INT_MAX},
        {Value{1e308, 1e308}, INT_MAX},
        {Value{-3e9, 10}, INT_MIN},
    };
    for (const auto& [scores, expected] : cases) {
        SCOPED_TRACE(scores.dump());
        core::globals(game).userData = {{"id_usuario", 5}};
        core::DuelState& duel = core::globals(game).duel;
        duel.desafioId = 3;
        duel.fixture_score_enemigo = 0;
        auto fixture = game.world().create<obj_crea_botones_fixture>(0, 0, 0);
        fixture->read_duel(sync_with_rival_scores(scores));
        EXPECT_EQ(duel.fixture_score_enemigo, expected);
        fixture->destroy();
    }
}

}  // namespace
}  // namespace lf::compete
