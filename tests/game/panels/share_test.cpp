// Sharing and the link panels as the player taps them: the share sheet, the first share's
// reward of 5 stars once per install, and the question before a page opens.
#include <functional>
#include <limits>

#include "core/translate.h"
#include "platform/root/platform.h"
#include "platform/video/offscreen_renderer.h"
#include "tests/game/panels/panels_rig.h"
#include "ui/link_panel.h"
#include "ui/message_box.h"
#include "ui/share.h"

namespace lf::test {
namespace {

using Share = PanelsRig;

TEST_F(Share, TheFirstShareGivesFiveStarsOnceAndEveryTapIsCounted) {
    // Starting from 2 tells an added reward from one that overwrites: 2 + 5 gives 7.
    store("estrellas", 2);
    auto panel = game.world().create<ui::obj_botoncompartir>(180, 400, 0);
    tap(*panel);
    EXPECT_EQ(stored("estrellas"), 7);
    EXPECT_EQ(stored("ya_comparti_juego"), 1);
    EXPECT_EQ(panel->texto_panel, core::getTranslate(game, "ya_compartido"));
    // The first share reports twice, once bare and once with the running count as item_id. A later
    // share adds just the counted event, which makes 3 after the second tap.
    EXPECT_EQ(events(), (std::vector<std::string>{"share", R"(share {"item_id":"1"})"}));
    const auto& shared = game.platform().device().shared();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_NE(shared[0].find("https://lanefall.example/store"), std::string::npos)
        << "the store page goes with the text: " << shared[0];

    tap(*panel);
    EXPECT_EQ(stored("estrellas"), 7);
    EXPECT_EQ(events().back(), R"(share {"item_id":"2"})");
    EXPECT_EQ(events().size(), 3u);

    // A fresh panel has no memory of the earlier taps, so its text and the missing reward must
    // come from the stored flag.
    panel->destroy();
    auto again = game.world().create<ui::obj_botoncompartir>(180, 400, 0);
    EXPECT_EQ(again->texto_panel, core::getTranslate(game, "ya_compartido"));
    tap(*again);
    EXPECT_EQ(stored("estrellas"), 7) << "once per install";
    EXPECT_EQ(stored("cantidad_compartidas"), 3);
    EXPECT_EQ(game.platform().device().shared().size(), 3u);
}

TEST_F(Share, TheShareCountHoldsAtTheTopOfItsRange) {
    constexpr int top = std::numeric_limits<int>::max();
    // Marked as already shared, which keeps the first share's reward and extra event out of this
    // test.
    store("ya_comparti_juego", 1);
    store("cantidad_compartidas", top);
    auto panel = game.world().create<ui::obj_botoncompartir>(180, 400, 0);
    tap(*panel);
    // One more would overflow an int, so the count stays at 2147483647 and the event reports that
    // same number.
    EXPECT_EQ(stored("cantidad_compartidas"), top);
    EXPECT_EQ(events().back(), R"(share {"item_id":"2147483647"})");
}

// The reward corner of the panel shows the stars the first share grants, never a diamond.
TEST_F(Share, ThePanelShowsTheStarsItGrantsUntilTheFirstShare) {
    // Reading single pixels needs the offscreen renderer; with another one the cast gives null and
    // the test stops here.
    auto* canvas = dynamic_cast<OffscreenRenderer*>(&game.platform().video());
    ASSERT_NE(canvas, nullptr);
    auto panel = game.world().create<ui::obj_botoncompartir>(180, 400, 0);
    struct Corner {
        int star = 0, diamond = 0;
    };
    // Steps a frame first so the pixels show the panel's present state, then sorts the 45 by 32
    // pixels of the reward corner by colour.
    auto read_corner = [&] {
        game.step();
        Corner c;
        for (int y = 370; y < 402; ++y)
            for (int x = 255; x < 300; ++x) {
                const Rgba p = canvas->read_pixel(x, y);
                // Star yellow is strong in red and green and weak in blue: (250, 200, 60) counts.
                // The diamond's cyan needs red below 130, so no pixel counts as both.
                if (p.r > 200 && p.g > 160 && p.b < 130) ++c.star;
                if (p.r < 130 && p.g > 170 && p.b > 160) ++c.diamond;
            }
        return c;
    };
    const Corner before = read_corner();
    // A loose floor out of 1440 pixels, so small changes to the drawing do not break the test,
    // while the diamond must be wholly absent.
    EXPECT_GT(before.star, 40) << "the granted stars are drawn";
    EXPECT_EQ(before.diamond, 0) << "no diamond where the text promises stars";
    tap(*panel);
    EXPECT_EQ(read_corner().star, 0) << "once shared the reward is gone";
}

TEST_F(Share, TheSmallButtonsShareWithoutAReward) {
    store("estrellas", 2);
    World& w = game.world();
    auto mini = w.create<ui::obj_mini_compartir>(300, 30, 0);
    // Creating a second one while the first lives yields an empty Ref.
    EXPECT_FALSE(w.create<ui::obj_mini_compartir>(300, 30, 0)) << "one for the whole run";
    EXPECT_TRUE(mini->persistent);
    EXPECT_TRUE(mini->arriba);
    auto entry = w.create<ui::obj_compartir_despleg>(180, 500, 0);
    frames(2);
    tap(*mini);
    tap(*entry);
    EXPECT_EQ(game.platform().device().shared().size(), 2u);
    EXPECT_EQ(stored("estrellas"), 2);
    // Unlike the large panel, these two report no share event, and the stars stay at 2.
    EXPECT_TRUE(events().empty());
}

TEST_F(Share, ALinkPanelAsksAndOpensItsPageOnlyOnOk) {
    struct Case {
        const char* name;
        // A function, so each panel is made when its turn comes. All three stand at the same spot,
        // and the previous one is destroyed first so that a tap meets one panel.
        std::function<Ref<ui::obj_parent_botones>()> make;
        const char* confirm;
        const char* page;
    };
    World& w = game.world();
    const Case cases[] = {
        {"instagram",
         [&] { return Ref<ui::obj_parent_botones>(w.create<ui::obj_instagram>(180, 300, 0)); },
         "confirm_website", "https://lanefall.example/social"},
        {"czs", [&] { return Ref<ui::obj_parent_botones>(w.create<ui::obj_CZS>(180, 300, 0)); },
         "confirm_website", "https://lanefall.example/games"},
        {"whatsapp",
         [&] { return Ref<ui::obj_parent_botones>(w.create<ui::obj_whatsapp>(180, 300, 0)); },
         "confirm_grup_wsp", "https://lanefall.example/players"},
    };
    // A live view of the device's list: its size is taken before each tap and compared afterwards.
    const auto& opened = game.platform().device().opened_urls();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto panel = c.make();
        // Refusing comes first: No must leave the list as it was, and the same panel must then ask
        // again and open its page on OK.
        for (bool ok : {false, true}) {
            const size_t before = opened.size();
            tap(*panel);
            auto box = w.first<ui::obj_scr_mensaje>();
            ASSERT_TRUE(box);
            EXPECT_EQ(box->txt, core::getTranslate(game, c.confirm));
            // The box's buttons are not there at once; the frames let them appear before one is
            // tapped.
            frames(20);
            Ref<Instance> button = ok ? box->boton_ok : box->boton_no;
            ASSERT_TRUE(button);
            tap(*button);
            frames(30);
            EXPECT_FALSE(box.exists());
            ASSERT_EQ(opened.size(), before + (ok ? 1 : 0));
            if (ok) {
                EXPECT_EQ(opened.back(), c.page);
            }
        }
        panel->destroy();
    }
}

}  // namespace
}  // namespace lf::test
