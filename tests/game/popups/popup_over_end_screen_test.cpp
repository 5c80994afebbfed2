// The leaderboard popup over a real end screen: the end screen's buttons step out of sight
// while it is open and come back to their places when it closes; a screenshot of the open
// popup is kept as an artefact.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/translate.h"
#include "platform/root/platform.h"
#include "play_rig.h"
#include "songs/play/end_buttons.h"
#include "songs/play/position_label.h"
#include "ui/popup_ranking.h"

namespace lf::test {
namespace {

TEST(PopupOverEndScreen, TheButtonsStepAsideForThePopupAndComeBack) {
    PlaySetup setup = with_chart("popup.ini");
    setup.offscreen = true;
    setup.tweens = true;
    PlayRig rig("popup", setup, {{4, 1.0}});
    core::initTranslateSystem(rig.game());
    ASSERT_TRUE(rig.play_to_end(60 * 30));
    Game& game = rig.game();
    World& w = game.world();
    for (int i = 0; i < 600 && !w.exists<songs::obj_continuar>(); ++i)
        rig.frames(1);
    rig.frames(120);  // the end screen has settled
    std::vector<Ref<Instance>> items;
    for (auto& b : w.every<songs::obj_continuar>())
        items.push_back(b);
    for (auto& b : w.every<songs::obj_boton_restart_fin>())
        items.push_back(b);
    for (auto& b : w.every<songs::obj_puesto_fin_cancion>())
        items.push_back(b);
    for (auto& b : w.every<songs::obj_ranking_fin>())
        items.push_back(b);
    ASSERT_EQ(items.size(), 4u);
    std::vector<double> placed;
    for (auto& item : items)
        placed.push_back(item->x);

    ui::openPopupRanking(*items[0], 0, 2);
    for (auto& item : items)
        EXPECT_EQ(item->x, 999) << item->object_name();
    rig.frames(30);  // the band darkens the screen above the popup
    std::filesystem::create_directories(ARTEFACT_DIR);
    const std::string file = std::string(ARTEFACT_DIR) + "/popup-over-end-screen.png";
    std::string error;
    ASSERT_TRUE(game.platform().screenshot(file, error)) << error;
    EXPECT_GT(std::filesystem::file_size(file), 20000u) << "a drawn screen, not a flat one";

    ui::closePopupRanking(game, 1);
    rig.frames(20);
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->x, placed[i]) << items[i]->object_name();
    EXPECT_FALSE(w.exists<ui::obj_ranking_popup>());
    EXPECT_FALSE(w.views[1].visible);
}

}  // namespace
}  // namespace lf::test
