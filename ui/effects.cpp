/*
 * Makes three decorations that end by different routes. The sparkle lives for one run of its
 * sprite animation, the glint until its tween reaches user event 10, and the flash until its alpha
 * falls below zero. The sparkle and the glint draw on the screen layer, while the flash draws in
 * the room and so has to follow the camera. The free functions create them; the glint also needs
 * animate to give it a target.
 */
#include "ui/effects.h"

#include <vector>

#include "core/tween.h"
#include "core/utils.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "ui/use_sprite.h"

namespace lf::ui {

namespace {

constexpr double kFrameRate = 60;
constexpr double kFlashStart = 0.5, kFlashStep = 0.15;
constexpr int kFlashGrey = 0xE6E6E6;

const SpriteInfo* sprite_info(const Instance& inst) {
    return inst.world().sprites().get(inst.sprite_index);
}

}  // namespace

// [SECTION] the sparkle --------------------------------------------------------------------

void obj_estrella::on_create() {
    use_sprite(*this, "spr_estrella");
    // Half a sprite frame per step, which is 30 frames a second at 60 steps.
    image_speed = 30 / kFrameRate;
    // One sparkle in six also makes a full turn, as irandom includes both ends.
    if (game().rng().irandom(0, 5) == 5)
        core::create_animation(*this, 0.25, {"image_angle", 0, 360});
}

void obj_estrella::on_draw_gui() {
    game().draw_self(*this);
}

// Collects the candidates first, picks one at random, then picks a point on the border of its box.
Ref<obj_estrella> scr_estrella(Game& game) {
    World& w = game.world();
    const View& view = w.views[0];
    std::vector<Instance*> candidates;
    w.with<Instance>([&](Instance& inst) {
        if (inst.sprite_index >= 0 && inst.x < view.camera_w && inst.y < view.camera_h)
            candidates.push_back(&inst);
    });
    // Without this, the pick below would draw from 0 to -1 and index an empty list.
    if (candidates.empty()) return {};
    Rng& rng = game.rng();
    Instance& chosen = *candidates[rng.irandom(0, static_cast<int64_t>(candidates.size()) - 1)];
    const BoundingBox b = chosen.bbox();
    double px, py;
    // Half the time a vertical edge is used, otherwise a horizontal one. For a box from 100 to 300
    // across and 50 to 90 down, the first case gives x 100 or 300 and a whole y from 50 to 90.
    if (rng.irandom(0, 1) == 0) {
        px = rng.irandom(0, 1) == 0 ? b.left : b.right;
        py = rng.irandom(static_cast<int64_t>(b.top), static_cast<int64_t>(b.bottom));
    } else {
        px = rng.irandom(static_cast<int64_t>(b.left), static_cast<int64_t>(b.right));
        py = rng.irandom(0, 1) == 0 ? b.top : b.bottom;
    }
    // A smaller depth lies nearer the front, so the sparkle shows over the chosen instance.
    return w.create<obj_estrella>(px, py, chosen.depth - 1);
}

// [SECTION] the glint ----------------------------------------------------------------------

void obj_destello::on_create() {
    use_sprite(*this, "spr_destello");
    image_speed = 0;
    // Invisible until animate starts the tween, which runs the alpha from 1 down to 0.25.
    image_alpha = 0;
}

void obj_destello::animate(Instance& target) {
    objeto = target.ref();
    depth = target.depth - 1;
    const SpriteInfo* info = sprite_info(target);
    const double w = info ? info->width : 0, ox = info ? info->xorigin : 0;
    // The origin offset is taken out to find the sprite's edges: x 400, width 200 and origin 100
    // give right 500 and left 300.
    const double right = target.x + w - ox, left = right - w;
    const SpriteInfo* own = sprite_info(*this);
    // Starts one glint width beyond the right edge, so a glint 60 wide begins at 560 in that
    // example.
    x = right + (own ? own->width : 0);
    core::create_animation(*this, 0.5,
                           {"image_alpha", 1, 0.25, "x", x, left, "ease", 2, "onComplete",
                            core::TweenScript(core::scr_user10)});
}

void obj_destello::on_user_event(int index) {
    if (index == 10) destroy();
}

// The mask follows the target's present position, but the sweep's ends stay where animate set
// them. Once the target is gone nothing is drawn, while the tween still runs to its end.
void obj_destello::on_draw_gui() {
    Instance* target = objeto.get();
    if (!target) return;
    SpriteDraw mask{target->sprite_index, target->image_index, target->x, target->y};
    SpriteDraw glint{sprite_index, image_index, x,           y,          image_xscale,
                     image_yscale, image_angle, image_blend, image_alpha};
    game().platform().video().draw_sprite_masked(mask, glint);
}

Ref<obj_destello> fxDestello(Instance& target) {
    auto glint = target.world().create<obj_destello>(target.x, target.y, target.depth - 1);
    // Without animate the glint would keep alpha 0 and have no target.
    if (glint) glint->animate(target);
    return glint;
}

// [SECTION] the flash ----------------------------------------------------------------------

void obj_flash::on_create() {
    use_sprite(*this, "Screen_Flash_spr");
    image_speed = 0;
    image_alpha = kFlashStart;
}

// From 0.5 the steps leave 0.35, 0.20 and 0.05; the fourth goes below zero and destroys it.
void obj_flash::on_step() {
    image_alpha -= kFlashStep;
    if (image_alpha < 0) destroy();
}

void obj_flash::on_draw() {
    if (sprite_index < 0) return;
    const View& v = world().views[0];
    // With views on, the room's origin may be scrolled away, so the flash starts at the camera's
    // corner.
    const double left = world().views_enabled ? v.camera_x : 0;
    const double top = world().views_enabled ? v.camera_y : 0;
    game().platform().video().draw_sprite_ext(
        {sprite_index, 0, left, top, 1000, 1000, 0, kFlashGrey, image_alpha});
}

Ref<obj_flash> scr_flash(Game& game) {
    return game.world().create<obj_flash>(0, 0);
}

}  // namespace lf::ui
