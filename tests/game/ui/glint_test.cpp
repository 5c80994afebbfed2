// The glint on the offscreen canvas: it lights the target's pixels and nothing around them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/anim_controller.h"
#include "core/tween.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "platform/video/offscreen_renderer.h"
#include "ui/effects.h"
#include "ui/ui_setup.h"

namespace lf::test {
namespace {

// Draws itself in the GUI pass alone: on_draw is empty, so the sprite never appears in the world
// pass as well.
class obj_target : public Instance {
  public:
    LF_OBJECT(obj_target)
    void on_create() override { sprite_index = *game().sprites().find("spr_boton_start"); }
    void on_draw() override {}
    void on_draw_gui() override { game().draw_self(*this); }
    bool on_screen_layer() const override { return true; }
};

TEST(Glint, ShowsOnlyWhereTheTargetIsOpaque) {
    const auto save =
        std::filesystem::temp_directory_path() / ("lf-glint-" + std::to_string(::getpid()));
    // The name carries the process id, so runs side by side don't share a folder; one left under a
    // reused id is cleared first.
    std::filesystem::remove_all(save);
    Game game;
    PlatformSetup setup;
    setup.save_dir = save;
    setup.data_dir = LANEFALL_SOURCE_DATA_DIR;
    setup.offscreen = true;
    std::string error;
    auto p = Platform::open(game.platform_host(), setup, error);
    ASSERT_TRUE(p) << error;
    game.attach_platform(std::move(p));
    // The cast gives null for another renderer, and read_pixel needs the offscreen one, which is
    // why setup.offscreen is set above.
    auto* canvas = dynamic_cast<OffscreenRenderer*>(&game.platform().video());
    ASSERT_NE(canvas, nullptr);
    RoomDef room;
    room.name = "room_a";
    game.rooms().add(room);
    ui::register_ui(game);
    game.start("room_a");
    core::create_anim_controller(game);

    auto target = game.world().create<obj_target>(180, 400, 10);
    auto glint = ui::fxDestello(*target);
    game.run_frames(15);
    // Freezes the glint where 15 frames have brought it. Both readings then come from the same
    // column, and a glint that moved on could not be mistaken for one that was hidden.
    core::instance_animation(*glint)->anim_paused = true;
    const int column = static_cast<int>(glint->x) + 24;  // the glint's middle
    // Row 400 is the y the target was created at; the other row lies 6 px above its top edge.
    const int inside = 400, above = static_cast<int>(target->bbox().top) - 6;
    game.step();
    const Rgba lit_in = canvas->read_pixel(column, inside);
    const Rgba lit_out = canvas->read_pixel(column, above);
    // The second frame differs from the first by the glint alone, so a changed pixel is its light.
    glint->visible = false;
    game.step();
    EXPECT_NE(canvas->read_pixel(column, inside), lit_in) << "the glint lights the target";
    EXPECT_EQ(canvas->read_pixel(column, above), lit_out) << "and nothing outside it";
    std::filesystem::remove_all(save);
}

}  // namespace
}  // namespace lf::test
