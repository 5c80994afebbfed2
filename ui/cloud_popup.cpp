/*
 * Shows a panel with two texts, up to two buttons and three clouds, and passes the player's answer
 * to an owner. on_create starts the opening tweens and the clouds, but buttons appear only after
 * setConfig has stored the choices and armed alarm 0. OK travels as user event 10 from button to
 * popup to owner, while Cancel arms alarm 1. That alarm runs close() twice: the first run starts
 * the folding and tells the owner, the second destroys the popup, and tween_borro tells the two
 * apart.
 */
#include "ui/cloud_popup.h"

#include "core/translate.h"
#include "core/tween.h"
#include "core/utils.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "ui/use_sprite.h"

namespace lf::ui {

namespace {

constexpr int kButtonsAlarm = 0, kCloseAlarm = 1;
constexpr double kButtonsFrames = 30;

// Text at a fixed scale, whatever the popup's own scale.
void draw_fixed(Instance& self, const std::string& text, double x, double y, double scale,
                double wrap) {
    if (text.empty()) return;
    Renderer& r = self.game().platform().video();
    // The renderer's state is shared, so it is copied here and put back after the text; otherwise
    // later drawing would inherit this font, alignment and alpha.
    const DrawState kept = r.state();
    r.state().colour = kWhite;
    r.state().alpha = self.image_alpha;
    r.state().font = 0;
    r.state().halign = 1;
    r.state().valign = 0;
    // The wrap width counts before scaling, hence the division: 240 at scale 0.4 is passed as 600.
    // A wrap of zero or less becomes -1.
    r.draw_text_ext(text, x, y, {scale, scale, 0, wrap > 0 ? wrap / scale : -1, -1});
    r.state() = kept;
}

}  // namespace

// [SECTION] the popup ----------------------------------------------------------------------

void obj_creanubes::on_create() {
    // A dark panel reaching from above the title to below the Cancel button, so the white
    // texts and both buttons stand on it.
    use_sprite(*this, "spr_nube_popup");
    image_speed = 0;
    x = kCanvasWidth / 2.0;
    image_yscale = 0;
    image_alpha = 0;
    core::create_animation(*this, 0.25, {"image_yscale", 0, 1, "image_alpha", 0, 1});
    core::create_animation(*this, 0.5, {"alphaBackground", 0, 1});
    make_clouds();
}

void obj_creanubes::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    // The tweens in on_create and close() address this member by the same string, so the names
    // must stay equal.
    v.visit("alphaBackground", alphaBackground);
}

void obj_creanubes::make_clouds() {
    World& w = world();
    auto cloud = [&](double cx, double cy, const char* sprite) {
        w.create<obj_encuesta_nube>(cx, cy, depth - 1,
                                    [&](obj_encuesta_nube& n) { use_sprite(n, sprite); });
    };
    // Each cloud starts 80 units outside the room, two on the left and one on the right;
    // animarNube() works out the side from that start.
    cloud(-80, y + 115, "spr_nube");
    cloud(-80, y - 180, "spr_nube2");
    cloud(w.room_width() + 80, y - 164, "spr_nube3");
    for (const auto& n : w.every<obj_encuesta_nube>())
        n->animarNube();
}

void obj_creanubes::setConfig(Ref<Instance> owner, bool hasOk, bool hasCancel,
                              const std::string& titleKey, const std::string& textKey,
                              const std::string& okKey, const std::string& cancelKey) {
    cualGestiono = owner;
    tieneBotonOk = hasOk;
    tieneBotonCancela = hasCancel;
    // An empty title or text key leaves the current text as it is, whereas the button labels below
    // are looked up on every call.
    if (!titleKey.empty()) texto_1 = core::getTranslate(game(), titleKey);
    if (!textKey.empty()) texto_2 = core::getTranslate(game(), textKey);
    textoOk = core::getTranslate(game(), okKey);
    textoCancela = core::getTranslate(game(), cancelKey);
    // The buttons are built 30 frames later from the flags stored above. Calling setConfig again
    // before then restarts the wait.
    alarm[kButtonsAlarm] = kButtonsFrames;
}

void obj_creanubes::on_alarm(int index) {
    if (index == kButtonsAlarm) make_buttons();
    if (index == kCloseAlarm) close();
}

void obj_creanubes::make_buttons() {
    World& w = world();
    // The tag carries only the button's type into the lambda, so both kinds share one recipe.
    auto make = [&](auto tag, double dy, const std::string& label) {
        using T = typename decltype(tag)::type;
        auto b = w.create<T>(x, y + dy, depth - 5);
        if (!b) return;
        configureButton(*b, *this, label);
        b->image_xscale = b->image_yscale = 0;
        core::create_animation(*b, 0.5, {"image_xscale", 0, 1, "image_yscale", 0, 1});
    };
    if (tieneBotonCancela) make(std::type_identity<obj_boton_no>{}, 240, textoCancela);
    if (tieneBotonOk) make(std::type_identity<obj_boton_ok>{}, 159, textoOk);
}

void obj_creanubes::on_user_event(int index) {
    if (index != 10) return;
    // With a live owner the popup stays open after OK until the owner arms alarm 1. Without one it
    // arms that alarm itself.
    if (Instance* owner = cualGestiono.get())
        owner->event_user(10);
    else
        alarm[kCloseAlarm] = 1;
}

void obj_creanubes::close() {
    // Second run: the folding has been started before, so only the removal is left.
    if (tween_borro == 1) {
        destroy();
        return;
    }
    // Set before the owner is told, so that during event 11 the popup already counts as closing.
    tween_borro = 1;
    core::create_animation(*this, 0.4,
                           {"image_xscale", core::undefined, 0, "image_yscale", core::undefined, 0,
                            "alphaBackground", core::undefined, 0});
    if (Instance* owner = cualGestiono.get()) owner->event_user(11);
    for (const auto& n : world().every<obj_encuesta_nube>())
        n->desaparecer();
    for (const auto& b : world().every<obj_boton_cloud>())
        b->alarm[9] = 1;
    // Leaves 30 frames for the 0.4 second tween before the second run. Being last, it also
    // overrides whatever the owner put in this alarm during event 11.
    alarm[kCloseAlarm] = 30;
}

void obj_creanubes::on_draw_gui() {
    Game& g = game();
    if (auto bg = g.sprites().find("spr_encuesta_background"))
        g.platform().video().draw_sprite_ext({*bg, 0, world().room_width() / 2,
                                              world().room_height() / 2, 1, 1, 0, kWhite,
                                              alphaBackground});
    g.draw_self(*this);
    // The texts keep a fixed scale and would not shrink with the panel, so they vanish as soon as
    // closing begins.
    if (tween_borro == 0) draw_texts();
}

void obj_creanubes::draw_texts() {
    draw_fixed(*this, texto_1, x, y + 25, 0.7, -1);
    draw_fixed(*this, texto_2, x, y + 50, 0.4, 0.6 * sprite_width());
}

// [SECTION] its buttons --------------------------------------------------------------------

void obj_boton_cloud::on_create() {
    obj_parent_botones::on_create();
    click_gui = 1;
    boton_confirmatorio = true;
}

void obj_boton_ok::on_create() {
    obj_boton_cloud::on_create();
    use_sprite(*this, "spr_boton_verde");
}

void obj_boton_ok::on_click() {
    if (auto* popup = cualGestiono.get()) popup->event_user(10);
}

void obj_boton_no::on_create() {
    obj_boton_cloud::on_create();
    use_sprite(*this, "spr_boton_rojo");
}

void obj_boton_no::on_click() {
    if (!cualGestiono.exists()) return;
    for (const auto& p : world().every<obj_creanubes>())
        p->alarm[kCloseAlarm] = 1;
}

void configureButton(obj_boton_cloud& button, obj_creanubes& popup, const std::string& label) {
    // Replaces the whole TextParams, so fields not named here return to their defaults.
    button.textParams = TextParams{._text = label,
                                   ._xx = 0,
                                   ._yy = 0,
                                   ._colorText = kWhite,
                                   ._font = 2,
                                   ._xscale = 0.46,
                                   ._yscale = 0.46};
    button.activeText();
    button.cualGestiono = popup.ref<obj_creanubes>();
}

// [SECTION] the clouds ---------------------------------------------------------------------

void obj_encuesta_nube::on_create() {
    image_speed = 0;
    image_alpha = 0;
}

void obj_encuesta_nube::animarNube() {
    // In a room 360 wide, a cloud created at -80 glides to 0 and one created at 440 glides to 360.
    const double to = xstart < world().room_width() / 2 ? 0 : world().room_width();
    core::create_animation(*this, 1,
                           {"x", core::undefined, to, "image_alpha", 0, 1, "delay", 0.15});
}

void obj_encuesta_nube::desaparecer() {
    // Heads for xstart, the place of creation, so each cloud leaves by the side it came from.
    core::create_animation(*this, 0.15,
                           {"x", core::undefined, xstart, "image_alpha", core::undefined, 0});
}

void obj_encuesta_nube::on_draw_gui() {
    game().draw_self(*this);
}

}  // namespace lf::ui
