/*
 * Makes up the computer's score in a duel and then settles the winner. botduelo_gen_puntaje takes
 * the player's score from the duel state and the reference pair from the quick duel globals, and
 * opponent_score picks the range to draw from. botduelo_gen_ganador compares the two stored
 * scores, so it has to run after that. A pair whose first number is 0 stands for no reference,
 * which is also what botduelo_get_puntajes returns when it finds none.
 */
#include "compete/bot_opponent.h"

#include <algorithm>
#include <cmath>

#include "compete/reference_scores.h"
#include "core/analytics.h"
#include "core/core_globals.h"
#include "core/playerprefs.h"
#include "core/record_member.h"
#include "engine/game.h"
#include "platform/json_text.h"

namespace lf::compete {

namespace {

constexpr int kWinCount = 4;

// Rounds down, also below zero: 2.9 gives 2 and -0.5 gives -1, where a bare cast would give 0.
std::int64_t whole(double v) {
    return static_cast<std::int64_t>(std::floor(v));
}

// Above the best score the computer settles for 80 % to 97 % of the best.
std::int64_t share_of(Rng& rng, std::int64_t score) {
    return whole(static_cast<double>(score) * rng.random_range(80, 97) / 100);
}

// Between the 100th place and the best: 6 in 11 for the player, else at least the own score.
std::int64_t contested(Rng& rng, std::int64_t own, std::int64_t best) {
    if (rng.irandom(0, 10) < 6) return share_of(rng, own);
    const double p = static_cast<double>(own);
    // Even the smallest share of 103 % would pass the best here. With an own score of 10000 and a
    // best of 10200 the result is 10200.
    if (best < 1.03 * p) return best;
    // The draw of 103 % to 120 % repeated until not above the best: each fitting share is as
    // likely, so the draw is made among those alone.
    std::int64_t top = 120;
    // For an own score of 10000 and a best of 11000, top falls from 120 to 110 and the draw gives
    // 10300 to 11000. Stopping at 103 keeps the range from becoming empty.
    while (top > 103 && whole(p * top / 100) > best)
        --top;
    return whole(p * rng.irandom(103, top) / 100);
}

std::int64_t at_most_hundredth(Rng& rng, std::int64_t own) {
    if (own < limite_minimo) return rng.irandom(limite_minimo + 1, 20000);
    // Three quarters of a low score could fall under limite_minimo, so the larger of the two is
    // the floor, and the 1 added below puts the draw strictly above it.
    const double floor_score = std::max<double>(limite_minimo, 0.75 * own);
    return rng.irandom(whole(floor_score) + 1, whole(factor_ajustable * own));
}

std::int64_t without_pair(Rng& rng, std::int64_t own) {
    if (own < limite_minimo) return rng.irandom(limite_minimo, 20000);
    // Both ends round inwards to stay within 75 % and 125 %: 10001 would give 7501 to 12501.
    return rng.irandom(static_cast<std::int64_t>(std::ceil(0.75 * own)), whole(1.25 * own));
}

std::string text_of(const Value& v) {
    return v.is_string() ? v.get<std::string>() : "";
}

std::int64_t whole_member(const Value& v) {
    return v.is_number() ? whole(v.get<double>()) : 0;
}

}  // namespace

QuickDuelGlobals& quick_duel_globals(Game& game) {
    return game.state<QuickDuelGlobals>();
}

ReferencePair botduelo_get_puntajes(Game& game, std::int64_t song) {
    const Value stored = core::playerprefs_get(game, kReferenceScoresKey, "{}");
    const std::string text = stored.is_string() ? stored.get<std::string>() : "{}";
    // Text nested too deeply is never parsed and counts as an empty table. Malformed text gives a
    // discarded value instead of throwing.
    const Value table =
        json_nesting_within(text) ? Value::parse(text, nullptr, false) : Value::object();
    const Value pair = core::member_of(table, std::to_string(song));
    // Anything but an array of exactly two counts as no pair; a member that is not a number
    // becomes 0.
    if (!pair.is_array() || pair.size() != 2) return {0, 0};
    return {whole_member(pair[0]), whole_member(pair[1])};
}

std::int64_t opponent_score(Rng& rng, std::int64_t own, const ReferencePair& pair) {
    const auto [hundredth, best] = pair;
    // With the pair 5000 and 9000, an own score of 5000 goes to at_most_hundredth, 7000 and 9000
    // are contested, and 9500 meets a share of the best, 7200 to 8730.
    if (hundredth == 0) return without_pair(rng, own);
    if (own <= hundredth) return at_most_hundredth(rng, own);
    return own > best ? share_of(rng, best) : contested(rng, own, best);
}

// The player's score and top_puntajes must be in place before this call. The duel is marked
// finished only once the new score is stored.
void botduelo_gen_puntaje(Game& game) {
    core::DuelState& duel = core::globals(game).duel;
    duel.fixture_score_enemigo = 0;
    duel.fixture_score_enemigo = static_cast<int>(
        opponent_score(game.rng(), duel.fixture_score_yo, quick_duel_globals(game).top_puntajes));
    duel.fixture_finalizado = 1;
}

// Each call sends an analytics event, so call it once for a duel. contando is set only on a win.
BotDuelResult botduelo_gen_ganador(Game& game) {
    const core::DuelState& duel = core::globals(game).duel;
    BotDuelResult result;
    result.cuantos = duel.fixture_cuantos_diamantes;
    // A tie is not a win for the player.
    result.gano_local_user = duel.fixture_score_yo > duel.fixture_score_enemigo;
    if (result.gano_local_user) {
        result.usuario_ganador = text_of(core::member_of(core::globals(game).userData, "username"));
        result.contando = kWinCount;
        core::scr_analytics_event(game, "bsolo_ganado");
    } else {
        result.usuario_ganador = text_of(duel.fixture_amigo_nombre);
        core::scr_analytics_event(game, "bsolo_perdido");
    }
    return result;
}

}  // namespace lf::compete
