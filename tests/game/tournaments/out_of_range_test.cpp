// Tournament numbers beyond what the game holds: a song number past int names no song (cut to
// int it would name another), and a prize past int credits the most a claim can.
#include <gtest/gtest.h>

#include <climits>

#include "compete/tournament_buttons.h"
#include "compete/tournament_card.h"
#include "compete/tournament_values.h"
#include "core/currencies.h"
#include "core/user_data.h"
#include "tournament_screen.h"

namespace lf::test {
namespace {

TEST(TournamentOutOfRange, ASongOrPrizeBeyondIntIsNoSongAndTheLargestClaim) {
    OnlineGame g;
    Game& game = g.game();
    ASSERT_TRUE(wait_for_account(g));
    core::setUserValue(game, compete::kWelcomeShownKey, 1);
    TournamentSeed seed;
    seed.started_at = g.server().now() - 7200;
    seed.seconds = 3600;
    seed.song = (std::int64_t{1} << 32) + 2;
    seed.prize_1 = (std::int64_t{1} << 32) + 100;
    const std::int64_t t = g.server().add_tournament(seed);
    g.server().add_tournament_score(t, own_id(game), 1000);
    ASSERT_TRUE(open_tournaments(g, 1));
    game.run_frames(40);
    auto card = card_of(game, t);
    ASSERT_TRUE(card && card->boton_recompensa);
    EXPECT_EQ(card->num_cancion, -1);
    const long long diamonds = core::balance(game, core::Currency::Diamonds);
    const Instance& claim = *card->boton_recompensa;
    const double cx = claim.x, cy = claim.y;
    tap_room(game, claim);
    tap(game, cx - game.world().views[0].camera_x, cy - game.world().views[0].camera_y);
    game.run_frames(10);
    EXPECT_EQ(core::balance(game, core::Currency::Diamonds), diamonds + INT_MAX);
}

}  // namespace
}  // namespace lf::test
