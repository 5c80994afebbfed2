// The shop and the daily reward as a returning player reaches them from the title screen, kept
// as screenshots: the shop open over the home room, and the daily reward panel before and after
// its claim.
#include <gtest/gtest.h>

#include "core/daily_reward.h"
#include "core/record_member.h"
#include "core/user_data.h"
#include "tests/game/home/home_launch.h"
#include "ui/currency_counters.h"
#include "ui/daily_reward_panel.h"
#include "ui/loading.h"
#include "ui/shop.h"
#include "ui/shop_buttons.h"

namespace lf::test {
namespace {

// Real launches are driven from the title screen to the home room, where the shop or the daily
// reward is used by touch and the result is saved as an image. The shared helper brings the room
// to a known, settled state before a test touches anything. Its assertions end only the helper, so
// each test checks again for the object it needs.
struct CurrencyScreens : HomeTest {
    // The home room, its loader gone, with the bar's currency elements.
    void reach_home(HomeLaunch& launch) {
        Game& g = launch.game;
        // Set before the home room is reached, because the reward panel takes its time and its
        // offer when it is created.
        core::local_clock(g).now = [] { return core::LocalTime{2026, 12, 29, 20, 55}; };
        ASSERT_TRUE(launch.tap_play());
        ASSERT_TRUE(launch.run_until_room("room_inicio"));
        for (int i = 0; i < 300 && g.world().exists<ui::obj_cargando>(); ++i)
            g.step();
        World& w = g.world();
        // Each element is added only if the room didn't bring its own, which avoids a second copy
        // of the same counter or button.
        if (!w.exists<ui::obj_diamantes>()) w.create<ui::obj_diamantes>(110, 40, -450);
        if (!w.exists<ui::obj_estrellitas>()) w.create<ui::obj_estrellitas>(232, 40, -450);
        if (!w.exists<ui::obj_shop_add_more>()) w.create<ui::obj_shop_add_more>(338, 40, -500);
        if (!w.exists<ui::obj_boton_shop>()) w.create<ui::obj_boton_shop>(300, 790, -400);
        g.run_frames(150);  // the bars have popped in
    }
    void tap(Game& g, double x, double y) {
        g.input().pointer_down(0, x, y);
        g.step();
        g.input().pointer_up(0, x, y);
        g.step();
    }
    void keep(Game& g, const std::string& name) {
        std::filesystem::create_directories(ARTEFACT_DIR);
        std::string error;
        const std::string file = std::string(ARTEFACT_DIR) + "/" + name;
        ASSERT_TRUE(g.platform().screenshot(file, error)) << error;
        // A minimum file size catches a blank image, which compresses to very little.
        EXPECT_GT(std::filesystem::file_size(file), 20000u) << "a drawn screen, not a flat one";
    }
};

TEST_F(CurrencyScreens, TheShopOpensOverTheHomeRoom) {
    played_once();
    HomeLaunch launch(save, online(), true);
    Game& g = launch.game;
    reach_home(launch);
    auto button = g.world().first<ui::obj_boton_shop>();
    ASSERT_TRUE(button);
    tap(g, button->x, button->y);
    g.run_frames(60);
    auto shop = g.world().first<ui::obj_shop_menu>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->botones.size(), 2u);
    keep(g, "shop.png");
}

TEST_F(CurrencyScreens, TheDailyRewardIsClaimedOnTheHomeRoom) {
    played_once();
    HomeLaunch launch(save, online(), true);
    Game& g = launch.game;
    reach_home(launch);
    auto panel = g.world().first<ui::obj_recompensa_menu>();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->boton);
    keep(g, "daily-reward.png");
    const double before = core::number_or_zero(core::getUserValue(g, "diamantes"));
    // The panel's button has room coordinates while the pointer works in screen coordinates, so
    // its position is converted before the tap.
    const auto [bx, by] = g.world().room_to_screen(panel->boton->x, panel->boton->y);
    tap(g, bx, by);
    // Compared with the balance before the tap, since the starting amount comes from the saved
    // game. The 5 diamonds must be there as soon as the tap is over.
    EXPECT_EQ(core::number_or_zero(core::getUserValue(g, "diamantes")), before + 5);
    g.run_frames(40);
    EXPECT_FALSE(panel->boton);
    keep(g, "daily-reward-claimed.png");
}

}  // namespace
}  // namespace lf::test
