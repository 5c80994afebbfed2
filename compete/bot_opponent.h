#pragma once
// The computer opponent of a quick duel: it never plays. When the player's song is over, its
// score comes in one step from the player's own score and the song's reference pair (the
// 100th place and the best score), and the higher score wins; a tie goes to the opponent.
#include <array>
#include <cstdint>
#include <string>

#include "platform/value.h"

namespace lf {
class Game;
class Rng;
}  // namespace lf

namespace lf::compete {

inline constexpr std::int64_t limite_minimo = 12000;
inline constexpr double factor_ajustable = 1.14;

// [score of the 100th place, best score]; a first number of 0: no pair is known.
using ReferencePair = std::array<std::int64_t, 2>;

struct QuickDuelGlobals {
    ReferencePair top_puntajes{0, 0};  // the pair of the quick duel's song
};
QuickDuelGlobals& quick_duel_globals(Game& game);

// The stored pair of `song`, or [0, 0] when the song has none.
ReferencePair botduelo_get_puntajes(Game& game, std::int64_t song);
// The opponent's score against the own score `own`.
std::int64_t opponent_score(Rng& rng, std::int64_t own, const ReferencePair& pair);
// Sets fixture_score_enemigo from fixture_score_yo and top_puntajes; the duel is then finished.
void botduelo_gen_puntaje(Game& game);

// What the result panel shows of a quick duel.
struct BotDuelResult {
    bool gano_local_user = false;
    std::string usuario_ganador;  // the player's name on a win, else the opponent's handle
    int contando = 0;  // 4 on a win: above any payment, so it is paid without counting up
    int cuantos = 0;   // the diamonds a win pays: the star requirement
};
// Names the winner and sends "bsolo_ganado" or "bsolo_perdido".
BotDuelResult botduelo_gen_ganador(Game& game);

}  // namespace lf::compete
