#pragma once
// A game on its own fake server with its account made, and the tournaments screen's helpers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "compete/tournament_buttons.h"
#include "compete/tournament_card.h"
#include "compete/tournament_values.h"
#include "core/core_globals.h"
#include "core/record_member.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "tests/game/api/online_game.h"

namespace lf::test {

inline std::int64_t own_id(Game& game) {
    const Value id = core::member_of(core::globals(game).userData, "id_usuario");
    return id.is_number_integer() ? id.get<std::int64_t>() : -1;
}

// Waits for the game's account; the test fails without one.
inline bool wait_for_account(OnlineGame& g) {
    return g.step_until([&] { return own_id(g.game()) >= 0; }, 600);
}

// Goes to room_torneos and waits until `cards` cards have had their first tick.
inline bool open_tournaments(OnlineGame& g, std::size_t cards) {
    Game& game = g.game();
    game.world().room_goto("room_torneos");
    return g.step_until(
        [&] {
            if (game.world().room_name() != "room_torneos") return false;
            auto list = game.world().every<compete::obj_torneo>();
            if (list.size() != cards) return false;
            for (auto& c : list)
                if (c->datos_cargados == 0) return false;
            return true;
        },
        600);
}

// The cards in creation order whose tournament id is `id`.
inline Ref<compete::obj_torneo> card_of(Game& game, std::int64_t id) {
    for (auto& c : game.world().every<compete::obj_torneo>())
        if (c->id_torneo == std::to_string(id)) return c;
    return {};
}

inline void tap(Game& game, double x, double y) {
    game.input().pointer_down(0, x, y);
    game.step();
    game.input().pointer_up(0, x, y);
    game.step();
}

// Taps a room instance where view 0 shows it.
inline void tap_room(Game& game, const Instance& inst) {
    const View& v = game.world().views[0];
    tap(game, inst.x - v.camera_x, inst.y - v.camera_y);
}

// A game with its account, the welcome already seen, and tournaments of its own server.
template <bool Offscreen>
struct TournamentGame : ::testing::Test {
    OnlineGame g{"", {}, Offscreen};
    Game& game = g.game();
    FakeServer& server = g.server();
    std::int64_t me = -1;

    void SetUp() override {
        ASSERT_TRUE(wait_for_account(g));
        me = own_id(game);
        core::setUserValue(game, compete::kWelcomeShownKey, 1);
    }
    std::int64_t add(std::int64_t started_ago, std::int64_t seconds, std::int64_t song = 3) {
        TournamentSeed seed;
        seed.started_at = server.now() - started_ago;
        seed.seconds = seconds;
        seed.song = song;
        seed.prize_1 = 50;
        seed.prize_2 = 30;
        seed.prize_3 = 10;
        return server.add_tournament(seed);
    }
    // Rivals scoring 1000, 999, ... with the player at `place` (none: not scored).
    void field(std::int64_t t, int entrants, std::optional<int> place) {
        for (int i = 1; i <= entrants; ++i) {
            const bool mine = place && i == *place;
            const std::int64_t who =
                mine ? me : server.add_user("r" + std::to_string(t) + "x" + std::to_string(i), "");
            server.add_tournament_score(t, who, 100000 - i);
        }
    }
};

}  // namespace lf::test
