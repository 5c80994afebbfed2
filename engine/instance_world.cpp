// An instance's calls into the world and the game that hold it: its life, its user events, its
// default draw and its sprite's size. Apart from instance.cpp, which the world's header sits on.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <typeinfo>

#include "engine/game.h"
#include "engine/instance.h"
#include "engine/world.h"

namespace lf {

Game& Instance::game() const {
    return world_->game();
}

void Instance::on_draw() {
    game().draw_self(*this);
}

void Instance::destroy() {
    if (world_) world_->destroy(*this);
}

bool Instance::singleton() {
    for (const auto& other : world_->every<Instance>()) {
        Instance* p = other.get();
        if (p == this || typeid(*p) != typeid(*this)) continue;
        game().log(
            LogLevel::Warning,
            std::string("Se ejecutó un singleton que devolvió true, no debería: ") + object_name());
        world_->remove(*this);
        return true;
    }
    persistent = true;
    return false;
}

void Instance::event_user(int index) {
    if (!alive_ || index < 0 || index >= kUserEventCount) return;
    world_->invoke(*this, "user event", [&] { on_user_event(index); });
}

double Instance::sprite_width() const {
    const SpriteInfo* info = world_ ? world_->sprites().get(sprite_index) : nullptr;
    return info ? info->width * std::abs(image_xscale) : 0;
}

double Instance::sprite_height() const {
    const SpriteInfo* info = world_ ? world_->sprites().get(sprite_index) : nullptr;
    return info ? info->height * std::abs(image_yscale) : 0;
}

BoundingBox Instance::bbox() const {
    const SpriteInfo* info = world_ ? world_->sprites().get(sprite_index) : nullptr;
    if (!info) return {x, y, x, y};
    const double l = -info->xorigin * image_xscale,
                 r = (info->width - info->xorigin) * image_xscale;
    const double t = -info->yorigin * image_yscale,
                 b = (info->height - info->yorigin) * image_yscale;
    const double a = image_angle * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    BoundingBox box{1e300, 1e300, -1e300, -1e300};
    // Angles turn counter-clockwise on a screen whose y grows downwards.
    for (double cx : {l, r}) {
        for (double cy : {t, b}) {
            double px = x + cx * c + cy * s, py = y - cx * s + cy * c;
            box.left = std::min(box.left, px), box.right = std::max(box.right, px);
            box.top = std::min(box.top, py), box.bottom = std::max(box.bottom, py);
        }
    }
    return box;
}

}  // namespace lf
