#pragma once
// Duel scores the server did not take, kept in the user values until they are posted:
// "scores-pendientes" lists duel ids, "scores-pendientes_<duel>" that duel's confrontation
// ids (each followed by "_"), and "scores-pendientes_<duel>_<confrontation>" the score.
// The online screen's reload button sends them again, one a click.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/value.h"

namespace lf {
class Game;
class Instance;
}  // namespace lf

namespace lf::compete {

inline constexpr const char* kPendingScoresKey = "scores-pendientes";

struct PendingScore {
    std::string duel, confrontation;
    int score = 0;
};

// The re-sending in flight: `pendientes` duels sent, `actual` replies received.
struct PendingResend {
    int pendientes = 0, actual = 0;
    std::optional<PendingScore> sending;
};
PendingResend& pending_resend(Game& game);

// Keeps a score the server did not take; a duel or confrontation already listed is not
// listed twice.
void store_pending_score(Game& game, const Value& duel, const Value& confrontation, int score);
// The score is on the server: its entries go, and the duel leaves the list once it has none.
void clear_pending_score(Game& game, const Value& duel, const Value& confrontation);
// The first pending score; listed duels without a confrontation are dropped on the way.
std::optional<PendingScore> first_pending_score(Game& game);

// The reload button's click: sends the first pending score, raised to 2, as `reload`, and
// true; its success (or the server's refusal of it) runs reload's click (user event 10)
// again. False when nothing is pending, and the click goes on as usual.
bool resend_first_pending_score(Instance& reload);

void scr_callback_confrontation_send_score_pendientes(Instance& self, const Value& reply);
void scr_callback_error_pendientes(Instance& self, int code, const std::string& title,
                                   const std::string& detail);

}  // namespace lf::compete
