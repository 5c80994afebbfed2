#include "ui/home_room.h"

#include "core/testing_edit_toggle.h"
#include "engine/game.h"
#include "ui/bar_layout.h"
#include "ui/daily_reward_panel.h"
#include "ui/menu_backdrop.h"
#include "ui/move_view.h"

namespace lf::ui {

namespace {

constexpr double kLogoY = 560;  // the sprite hangs 420 above its origin; clear of the top bar
constexpr int kLogoFrame = 6;   // the title's own frame of the logo
constexpr double kDailyRewardY = 610;

}  // namespace

void obj_logo_inicio::on_create() {
    if (auto logo = game().sprites().find("spr_logo")) sprite_index = *logo;
    image_index = kLogoFrame;
    image_speed = 0;
}

RoomDef home_room(std::function<void(Game&)> on_enter) {
    RoomDef room;
    room.name = kHomeRoom;
    Layer background;
    background.name = "Background";
    background.depth = 10000;
    room.layers.push_back(background);
    // The screen scrolls through view 0, which its main camera moves.
    room.views_enabled = true;
    room.views[0].visible = true;
    room.instances.push_back(place<obj_move_view>(0, 0));
    room.instances.push_back(place<obj_logo_inicio>(kCanvasWidth / 2.0, kLogoY));
    room.instances.push_back(place<obj_recompensa_menu>(kCanvasWidth / 2.0, kDailyRewardY));
    room.instances.push_back(
        place<core::obj_editando>(core::kEditToggleHomeX, core::kEditToggleHomeY));
    add_bars(room);
    room.creation_code = [on_enter = std::move(on_enter)](Game& game) {
        set_menu_backdrop(game);
        if (on_enter) on_enter(game);
    };
    return room;
}

}  // namespace lf::ui
