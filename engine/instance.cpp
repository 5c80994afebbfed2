#include "engine/instance.h"

namespace lf {

void Instance::visit_fields(FieldVisitor& v) {
    v.visit("x", x) && v.visit("y", y) && v.visit("xstart", xstart) && v.visit("ystart", ystart) &&
        v.visit("depth", depth) && v.visit("visible", visible) &&
        v.visit("persistent", persistent) && v.visit("sprite_index", sprite_index) &&
        v.visit("image_index", image_index) && v.visit("image_speed", image_speed) &&
        v.visit("image_xscale", image_xscale) && v.visit("image_yscale", image_yscale) &&
        v.visit("image_angle", image_angle) && v.visit("image_blend", image_blend) &&
        v.visit("image_alpha", image_alpha);
}

std::optional<double> Instance::get_field(std::string_view name) {
    FieldFinder finder(name);
    visit_fields(finder);
    if (!finder.found) return std::nullopt;
    return finder.found->get();
}

bool Instance::set_field(std::string_view name, double value) {
    FieldFinder finder(name);
    visit_fields(finder);
    if (!finder.found) return false;
    finder.found->set(value);
    return true;
}

}  // namespace lf
