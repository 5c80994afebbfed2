// The daily reward panel on a fixed local clock: the claim is offered once a calendar day, 5
// diamonds are saved at once when it is taken, the wait until midnight reads as the panel
// shows it, and a store that only kept the day of the month is still read.
#include <gtest/gtest.h>

#include "core/daily_reward.h"
#include "core/playerprefs.h"
#include "platform/video/offscreen_renderer.h"
#include "tests/game/currency/currency_rig.h"
#include "tests/support/legibility/legibility.h"
#include "ui/daily_reward_panel.h"

namespace lf::test {
namespace {

using core::Currency;
using core::LocalTime;

// Panels are opened at chosen moments of a replaceable local clock, and the tests check what they
// offer, show and store. A panel decides when it is created whether a claim is due, by comparing
// the clock with the date kept in the store. The tests therefore change the time or the store
// first and create a new panel after that. A claim goes through a real tap on the panel's button
// and then reaches the balance and the diamond counter.
struct DailyReward : ::testing::Test {
    // Declared before the game reference, which is bound to the rig's game during construction.
    CurrencyRig rig{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    Game& game = rig.game;
    LocalTime now{2026, 12, 29, 20, 0};

    void SetUp() override {
        // The clock reads the fixture's field on each call, so a test moves time by assigning to
        // now.
        core::local_clock(game).now = [this] { return now; };
        rig.set(Currency::Diamonds, 10);
    }
    Ref<ui::obj_recompensa_menu> panel() {
        return game.world().create<ui::obj_recompensa_menu>(180, 610, -10);
    }
    // Opens a panel and taps its claim button; the panel it leaves.
    Ref<ui::obj_recompensa_menu> claim() {
        auto p = panel();
        EXPECT_TRUE(p->boton) << "the claim is offered";
        // The helper returns a value, which rules out ASSERT; the early return keeps a missing
        // button from being dereferenced.
        if (!p->boton) return p;
        rig.tap(p->boton->x, p->boton->y);
        return p;
    }
};

TEST_F(DailyReward, AClaimGivesFiveDiamondsAtOnceAndTheButtonFoldsAway) {
    auto counter = rig.diamonds();
    auto p = claim();
    EXPECT_EQ(rig.stored(Currency::Diamonds), 15);
    EXPECT_TRUE(p->reclamada);
    EXPECT_EQ(p->text_chico, "Próxima recompensa en ");
    // A claim stores both the day number and the full date.
    EXPECT_EQ(core::playerprefs_get(game, "dia_ultima_recompensa"), Value(29));
    EXPECT_EQ(core::playerprefs_get(game, "fecha_ultima_recompensa"), Value("2026-12-29"));
    EXPECT_EQ(rig.figures(*counter, 120).back(), "0015");
    EXPECT_FALSE(p->boton) << "folded and gone";
    // A second panel has nothing but the store to go by, so it shows that the claim outlasts the
    // panel that took it.
    auto again = panel();
    EXPECT_TRUE(again->reclamada);
    EXPECT_FALSE(again->boton);
}

TEST_F(DailyReward, TheWaitUntilMidnightIsTakenWhenThePanelOpens) {
    struct Case {
        int hour, minute;
        const char* shown;
    };
    // The expected figures are 23 less the hour and 60 less the minute: 9:07 gives 14:53, and a
    // full hour such as 20:00 reads 03:60, not 04:00.
    for (const Case& c : {Case{20, 0, "03:60"}, Case{20, 55, "03:05"}, Case{9, 7, "14:53"}}) {
        SCOPED_TRACE(c.shown);
        now.hour = c.hour;
        now.minute = c.minute;
        auto p = panel();
        EXPECT_EQ(p->resta_horas + ":" + p->resta_minutos, c.shown);
        p->destroy();
    }
}

TEST_F(DailyReward, TheClaimIsOfferedOnceEachCalendarDay) {
    struct Case {
        const char* name;
        LocalTime later;
        bool offered;
    };
    // The last two cases fall on day 29 again, so they pass only if the month and the year are
    // compared as well.
    const std::vector<Case> cases = {
        {"later the same day", {2026, 12, 29, 23, 59}, false},
        {"after midnight", {2026, 12, 30, 0, 0}, true},
        {"a month later on the same day", {2027, 1, 29, 10, 0}, true},
        {"a year later on the same day", {2027, 12, 29, 10, 0}, true},
    };
    // The one claim of this test. The panels in the loop are opened but not tapped, so the stored
    // date stays 2026-12-29 throughout.
    claim();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        now = c.later;
        auto p = panel();
        EXPECT_EQ(p->boton.exists(), c.offered);
        EXPECT_EQ(p->reclamada, !c.offered);
        p->destroy();
        game.step();
    }
}

// A store written before the full date was kept holds the day of the month alone.
TEST_F(DailyReward, AStoreWithOnlyTheDayOfTheMonthIsStillRead) {
    // No claim has been made yet, so the day number stands alone in the store. With the clock on
    // the 29th, a stored 29 blocks the claim, while null, 0 and 28 leave it open.
    const std::vector<std::pair<Value, bool>> cases = {
        {Value(), true}, {Value(0), true}, {Value(28), true}, {Value(29), false}};
    for (const auto& [day, offered] : cases) {
        SCOPED_TRACE(day.dump());
        core::setUserValue(game, "dia_ultima_recompensa", day);
        auto p = panel();
        EXPECT_EQ(p->boton.exists(), offered);
        p->destroy();
        game.step();
    }
    // The loop leaves 29 in the store, so the 28th can be claimed. A month later the day number
    // matches again and would refuse the claim by itself; the full date allows it.
    now.day = 28;
    claim();
    now = {2027, 1, 28, 10, 0};
    EXPECT_TRUE(panel()->boton) << "once claimed, the full date decides";
}

TEST_F(DailyReward, AClaimWithoutACounterStillCredits) {
    claim();
    EXPECT_EQ(rig.stored(Currency::Diamonds), 15);
    game.run_frames(60);
    EXPECT_EQ(rig.stored(Currency::Diamonds), 15) << "credited once";
}

// The panel's texts, and the counter's figure, stand out from the art under them: drawn with and
// without their texts, in the claimable and the claimed look.
TEST(DailyRewardLooks, ThePanelAndTheCounterReadOnTheirArt) {
    // The second argument asks for offscreen rendering, which the pixel reads below depend on.
    CurrencyRig rig("daily-looks", true);
    auto* canvas = dynamic_cast<OffscreenRenderer*>(&rig.game.platform().video());
    ASSERT_NE(canvas, nullptr);
    core::local_clock(rig.game).now = [] { return LocalTime{2026, 12, 29, 9, 7}; };
    rig.set(Currency::Diamonds, 42);
    auto counter = rig.diamonds();
    auto panel = rig.game.world().create<ui::obj_recompensa_menu>(180, 500, -10);
    // Draws one frame with the texts and one without, so the pixels that differ are the glyphs.
    // This holds only if nothing else in the box moves between the two frames, which is why the
    // callers let the animations settle first. The texts are put back before it returns.
    auto read = [&](const std::function<void(bool)>& texts, const Instance& where) {
        rig.game.step();
        const std::vector<Rgba> with = canvas->read_canvas();
        texts(false);
        rig.game.step();
        const std::vector<Rgba> without = canvas->read_canvas();
        texts(true);
        const BoundingBox b = where.bbox();
        return read_text(with, without,
                         {static_cast<int>(b.left), static_cast<int>(b.top),
                          static_cast<int>(b.right), static_cast<int>(b.bottom)},
                         kCanvasWidth);
    };
    const std::string title = panel->text_grande, line = panel->text_chico;
    auto panel_texts = [&](bool on) {
        panel->text_grande = on ? title : "";
        panel->text_chico = on ? line : "";
    };
    rig.game.run_frames(30);
    const TextReading claimable = read(panel_texts, *panel);
    // The pixel minimum keeps a drawing without visible text from passing on its contrast alone.
    EXPECT_GT(claimable.pixels, 300);
    EXPECT_GE(claimable.contrast, 4.5);
    panel->claim();
    rig.game.run_frames(30);
    // Copied after the claim, so that blanking the field can be undone.
    const std::string countdown_h = panel->resta_horas;
    auto claimed_texts = [&](bool on) {
        panel->text_grande = on ? title : "";
        panel->text_chico = on ? "Próxima recompensa en " : "";
        panel->resta_horas = on ? countdown_h : "";
    };
    const TextReading claimed = read(claimed_texts, *panel);
    EXPECT_GT(claimed.pixels, 300);
    EXPECT_GE(claimed.contrast, 4.5);
    // Gives the five icons time to land, so that the figure rests at 42 + 5 = 47 before it is
    // read.
    rig.game.run_frames(120);
    ASSERT_EQ(counter->stringToShow, "0047");
    auto figure = [&](bool on) { counter->stringToShow = on ? "0047" : ""; };
    const TextReading digits = read(figure, *counter);
    EXPECT_GT(digits.pixels, 50);
    EXPECT_GE(digits.contrast, 4.5);
}

}  // namespace
}  // namespace lf::test
