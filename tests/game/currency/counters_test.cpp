// The currencies' scripts against the top bar's counters on the virtual clock: a change is
// saved at once while the counter steps its old figure as the icons leave or land, a spend the
// balance cannot cover is refused, and a gain always reaches the balance, with or without
// a counter to fly to.
#include <gtest/gtest.h>

#include "tests/game/currency/currency_rig.h"

namespace lf::test {
namespace {

using core::Currency;

// Each test sets a balance through the rig, calls one of the currency scripts and compares two
// things that move at different times: the stored balance, which changes within the call, and the
// counter's figure, which follows over later frames. Time passes only through game steps, so frame
// numbers are exact. The empty sender class gives the gift test an instance to call from.
class obj_gift_sender : public Instance {
  public:
    LF_OBJECT(obj_gift_sender)
};

// With an interval of 15 the icons leave on frames 2, 17 and 32. The first lands on 33 and shows
// 11. The spawner is done at 47, so the landing on 48 takes the counter straight to the balance of
// 13 instead of 12, and the third landing changes nothing.
TEST(CurrencyCounters, AGainIsSavedAtOnceAndTheCounterCountsUpAsIconsLand) {
    CurrencyRig rig("gain");
    rig.set(Currency::Diamonds, 10);
    auto counter = rig.diamonds();
    ASSERT_EQ(counter->stringToShow, "0010");
    ASSERT_TRUE(core::scr_crea_diamantes(rig.game, 3, 15, 180, 500, counter->x, counter->y));
    EXPECT_EQ(core::balance(rig.game, Currency::Diamonds), 13);
    EXPECT_EQ(rig.stored(Currency::Diamonds), 13) << "saved before any icon flew";
    // The first icon leaves on the second frame and lands 31 frames later; the spawner lets the
    // counter go idle 15 frames after the last icon left, just before the second one lands.
    std::vector<std::string> seen{counter->stringToShow};
    std::vector<int> at;
    // 120 frames run well past the last landing, so the checks after the loop see the settled
    // state.
    for (int frame = 1; frame <= 120; ++frame) {
        rig.game.step();
        if (counter->stringToShow != seen.back()) {
            seen.push_back(counter->stringToShow);
            at.push_back(frame);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0010", "0011", "0013"}));
    EXPECT_EQ(at, (std::vector<int>{33, 48}));
    EXPECT_FALSE(counter->animating);
    EXPECT_FALSE(rig.game.world().exists<core::CurrencyIcon>());
    EXPECT_FALSE(rig.game.world().exists<core::CurrencySpawner>());
}

// The last argument of -1 turns the call into a spend, and the flight runs from the counter to the
// touched point. The balance goes from 12 to 8 at once, while the figure drops by one for each of
// the four departures.
TEST(CurrencyCounters, ASpendCountsDownAsEachIconLeavesAndFliesToTheTouch) {
    CurrencyRig rig("spend");
    rig.set(Currency::Diamonds, 12);
    auto counter = rig.diamonds();
    ASSERT_TRUE(core::scr_crea_diamantes(rig.game, 4, 15, counter->x, counter->y, 90, 600, -1));
    EXPECT_EQ(rig.stored(Currency::Diamonds), 8);
    EXPECT_EQ(rig.figures(*counter, 120),
              (std::vector<std::string>{"0012", "0011", "0010", "0009", "0008"}));
    EXPECT_FALSE(counter->animating);
}

TEST(CurrencyCounters, IconsFlyFromTheirStartToTheTarget) {
    CurrencyRig rig("flight");
    rig.set(Currency::Stars, 0);
    auto counter = rig.stars();
    ASSERT_TRUE(core::scr_crea_estrellas(rig.game, 1, 15, 100, 700, counter->x, counter->y));
    // The icon appears on the second frame, so three frames are enough to get hold of it.
    rig.game.run_frames(3);
    auto icon = rig.game.world().first<core::obj_estrellitas_voladoras>();
    ASSERT_TRUE(icon);
    rig.game.run_frames(14);  // the first stage: halfway in x, two thirds of the way in y
    // The expected x is half the counter's own x, 160 for a counter at 320, so the start at 100
    // doesn't enter into it. The expected y has a third of the drop left: 40 + 660 / 3 = 260.
    EXPECT_NEAR(icon->x, counter->x / 2, 1);
    EXPECT_NEAR(icon->y, counter->y + (700 - counter->y) / 3, 1);
    rig.game.run_frames(15);
    EXPECT_NEAR(icon->x, counter->x, 1);
    EXPECT_NEAR(icon->y, counter->y, 1);
}

// An interval of -1 must neither stall the spawner nor leave the counter animating; both icons
// still arrive and the figure ends at 2.
TEST(CurrencyCounters, AnIntervalBelowOneFrameStillEndsTheFlight) {
    CurrencyRig rig("no-interval");
    rig.set(Currency::Stars, 0);
    auto counter = rig.stars();
    ASSERT_TRUE(core::scr_crea_estrellas(rig.game, 2, -1, 0, 0, counter->x, counter->y));
    EXPECT_EQ(rig.figures(*counter, 100).back(), "0002");
    EXPECT_FALSE(counter->animating);
    EXPECT_FALSE(rig.game.world().exists<core::CurrencySpawner>());
}

// A refused spend returns false and leaves no trace in the store, the counter or the world. The
// second call tests the boundary: 3 out of 2 is refused, 2 out of 2 goes through and leaves 0.
TEST(CurrencyCounters, ASpendBeyondTheBalanceChangesNothing) {
    CurrencyRig rig("refused");
    rig.set(Currency::Stars, 2);
    auto counter = rig.stars();
    EXPECT_FALSE(core::scr_crea_estrellas(rig.game, 3, 15, counter->x, counter->y, 0, 0, -1));
    EXPECT_EQ(rig.stored(Currency::Stars), 2);
    EXPECT_FALSE(counter->animating);
    EXPECT_FALSE(rig.game.world().exists<core::CurrencySpawner>());
    EXPECT_TRUE(core::scr_crea_estrellas(rig.game, 2, 15, counter->x, counter->y, 0, 0, -1))
        << "the whole balance may be spent";
    EXPECT_EQ(rig.stored(Currency::Stars), 0);
}

// The star counter is there to show that a diamond gain isn't sent to the other currency's
// counter. The call still returns true and 4 + 3 = 7 is stored.
TEST(CurrencyCounters, AGainWithoutItsCounterIsCreditedWithoutIcons) {
    CurrencyRig rig("no-counter");
    rig.set(Currency::Diamonds, 4);
    rig.set(Currency::Stars, 1);
    rig.stars();  // only the other currency's counter
    EXPECT_TRUE(core::scr_crea_diamantes(rig.game, 3, 15, 0, 0, 0, 0));
    EXPECT_EQ(rig.stored(Currency::Diamonds), 7);
    EXPECT_FALSE(rig.game.world().exists<core::CurrencySpawner>());
}

TEST(CurrencyCounters, TheFigureHasFourDigitsBelowAHundredAndThePlainNumberFromThere) {
    CurrencyRig rig("figures");
    auto counter = rig.diamonds();
    const std::vector<std::pair<long long, std::string>> cases = {
        {0, "0000"}, {9, "0009"}, {99, "0099"}, {100, "100"}, {250, "250"}, {1234, "1234"}};
    for (const auto& [amount, figure] : cases) {
        rig.set(Currency::Diamonds, amount);
        // rig.set writes the stored value alone; this event makes the counter take its figure from
        // it again.
        counter->event_user(10);
        EXPECT_EQ(counter->stringToShow, figure) << amount;
    }
}

// Text in place of a number counts as 0, so a gain of 2 stores 2. A huge number is cut to
// 1000000000000 before the gain is added, which gives the 1000000000002 expected below.
TEST(CurrencyCounters, AStoredBalanceIsReadLeniently) {
    CurrencyRig rig("garbled");
    core::setUserValue(rig.game, "diamantes", Value("lots"));
    auto counter = rig.diamonds();
    EXPECT_EQ(counter->stringToShow, "0000");
    EXPECT_TRUE(core::scr_crea_diamantes(rig.game, 2, 15, 0, 0, 0, 0));
    EXPECT_EQ(rig.stored(Currency::Diamonds), 2);
    core::setUserValue(rig.game, "diamantes", Value(1e300));
    EXPECT_TRUE(core::scr_crea_diamantes(rig.game, 2, 15, 0, 0, 0, 0));
    EXPECT_EQ(rig.stored(Currency::Diamonds), 1000000000002LL)
        << "read within a million millions, so the sum cannot overflow";
}

TEST(CurrencyCounters, ARoomStartPutsAnAnimatingCounterBackToTheBalance) {
    CurrencyRig rig("room-start");
    rig.set(Currency::Stars, 5);
    auto counter = rig.stars();
    // A counter that isn't persistent would go away with room_a, and there would be nothing left
    // to check in room_b.
    counter->persistent = true;
    ASSERT_TRUE(core::scr_crea_estrellas(rig.game, 3, 15, 0, 0, counter->x, counter->y));
    // After five frames the first icon is in the air but far from landing, so the room changes in
    // the middle of the animation. The counter must then show 5 + 3 = 8 without waiting for icons
    // that no longer exist.
    rig.game.run_frames(5);
    ASSERT_TRUE(counter->animating);
    rig.game.world().room_goto("room_b");
    rig.game.step();
    EXPECT_FALSE(counter->animating);
    EXPECT_EQ(counter->stringToShow, "0008");
    EXPECT_FALSE(rig.game.world().exists<core::CurrencyIcon>()) << "the flight ended with its room";
}

// The sign of the amount is dropped: -5 takes 5 from 7. The returned instance lives until the
// figure changes on the third frame, and an uncovered deduction returns an empty reference.
TEST(CurrencyCounters, TheDiamondDeductionIsTakenAtOnceAndShownThreeFramesLater) {
    CurrencyRig rig("deduction");
    rig.set(Currency::Diamonds, 7);
    auto counter = rig.diamonds();
    auto pending = core::scrDescontarDiamantes(*counter, -5);
    ASSERT_TRUE(pending);
    EXPECT_EQ(rig.stored(Currency::Diamonds), 2) << "the absolute amount, at once";
    rig.game.run_frames(2);
    EXPECT_EQ(counter->stringToShow, "0007");
    rig.game.step();
    EXPECT_EQ(counter->stringToShow, "0002");
    EXPECT_FALSE(pending.exists());
    EXPECT_FALSE(core::scrDescontarDiamantes(*counter, 3)) << "2 do not cover 3";
    EXPECT_EQ(rig.stored(Currency::Diamonds), 2);
}

// Gifts: both currencies fly from the caller while the star counter shows; otherwise, or for
// the diamonds when only their counter is missing, they are credited without icons.
TEST(CurrencyCounters, AGiftFliesToTheShownCountersOrIsCreditedDirectly) {
    // The wanted balances include the starting 1 star and 5 diamonds, so gifts of 2 and 3 end at 3
    // and 8. The icon columns hold the highest number in the air at once, and direct_line tells
    // whether the log names the route without counters.
    struct Case {
        const char* name;
        bool star_counter, star_shown, diamond_counter;
        int stars, diamonds;
        long long want_stars, want_diamonds;
        int star_icons, diamond_icons;
        bool direct_line;
    };
    const std::vector<Case> cases = {
        {"both counters", true, true, true, 2, 3, 3, 8, 2, 3, false},
        {"star counter hidden", true, false, true, 2, 3, 3, 8, 0, 0, true},
        {"no counters", false, false, false, 2, 3, 3, 8, 0, 0, true},
        {"no diamond counter", true, true, false, 0, 3, 1, 8, 0, 0, false},
        {"nothing below one", true, true, true, -4, 0, 1, 5, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The index comes from the element's address, so c must stay a reference into the vector;
        // a copy would give a meaningless distance.
        CurrencyRig rig(std::string("gift-") + std::to_string(&c - cases.data()));
        rig.set(Currency::Stars, 1);
        rig.set(Currency::Diamonds, 5);
        if (c.star_counter) rig.stars()->mostrar = c.star_shown;
        if (c.diamond_counter) rig.diamonds();
        auto giver = rig.game.world().create<obj_gift_sender>(100, 300);
        core::scr_estrellas_y_diamantes(*giver, c.stars, c.diamonds);
        EXPECT_EQ(rig.stored(Currency::Stars), c.want_stars);
        EXPECT_EQ(rig.stored(Currency::Diamonds), c.want_diamonds);
        int stars = 0, diamonds = 0;
        // Icons disappear as they land, so a count at the end would be 0. The highest count over
        // the frames equals the gift as long as all its icons are in flight together.
        for (int i = 0; i < 90; ++i) {
            rig.game.step();
            stars = std::max(stars, rig.game.world().count<core::obj_estrellitas_voladoras>());
            diamonds = std::max(diamonds, rig.game.world().count<core::obj_diamantes_voladores>());
        }
        EXPECT_EQ(stars, c.star_icons);
        EXPECT_EQ(diamonds, c.diamond_icons);
        // Diamonds credited for want of their own counter don't log this line; it belongs to the
        // cases where the star counter is hidden or absent.
        EXPECT_EQ(rig.logged("Se triggereo la recompensa sin obj_interfaz"), c.direct_line);
    }
}

}  // namespace
}  // namespace lf::test
