// The play rooms' background: two layers cross-fading for ever, each changing its frame of
// spr_animacion while it is faded out.
#include "core/tween.h"
#include "engine/game.h"
#include "songs/play/play_driver.h"

namespace lf::songs {

namespace {

constexpr double kPassSeconds = 6;
constexpr int kFadeCurve = 2;

// Gives null for an unknown layer or one without a background, so rooms lacking these layers are
// simply skipped. The pointer leads into the world's own layer data and is used at once, not
// stored.
LayerBackground* background(World& w, const char* name) {
    const int index = w.layer_index(name);
    if (index < 0 || !w.layers()[index].background) return nullptr;
    return &*w.layers()[index].background;
}

}  // namespace

void obj_creanotas::start_background_fade() {
    if (auto sprite = game().sprites().find("spr_animacion"))
        cantidad_subimagenes = game().sprites().get(*sprite)->frames;
    core::create_animation(
        *this, kPassSeconds,
        {"alpha_fondo1", 1, 0.1, "alpha_fondo2", 0.1, 1, "yoyo", true, "repeat", -1, "ease",
         kFadeCurve, "onComplete", [](Instance& self) { self.event_user(10); }});
}

void obj_creanotas::apply_background() {
    if (LayerBackground* first = background(world(), "capa_fondo")) first->alpha = alpha_fondo1;
    if (LayerBackground* second = background(world(), "capa_fondo2")) second->alpha = alpha_fondo2;
}

void obj_creanotas::next_background_pass() {
    ++cambia1;
    // The parity of cambia1 has to keep step with the fade: an odd count stands for a pass that
    // took alpha_fondo1 down to 0.1, so capa_fondo changes its frame while faint.
    const bool first_faded = cambia1 % 2 == 1;
    LayerBackground* faded = background(world(), first_faded ? "capa_fondo" : "capa_fondo2");
    if (faded) faded->frame = first_faded ? index_actual1 : index_actual2;
    // The wrap comes before the increment: with 5 frames, 3 becomes 4, and 4 becomes 0 and then 1.
    // Both indices advance on each pass, though only one is shown.
    if (index_actual1 >= cantidad_subimagenes - 1) index_actual1 = 0;
    if (index_actual2 >= cantidad_subimagenes - 1) index_actual2 = 0;
    ++index_actual1;
    ++index_actual2;
}

}  // namespace lf::songs
